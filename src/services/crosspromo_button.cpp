/*
 * Shows the promoted apps' icons one at a time, each for its own display time, and opens the
 * carousel on a tap. Showing goes through the settings, then load_icons, then change_icon, which
 * sets the timer for its own next call. That timer is stopped when a tap opens the carousel, and
 * change_icon_soon starts it again. The pictures and the promotion list are indexed alike, so both
 * must be renewed together.
 */
#include "foundation/context.h"
#include "foundation/ui_effects.h"
#include "services/crosspromo.h"

namespace nuffo {

CrosspromoButton::CrosspromoButton(Group& parent, Crosspromo& promo, Vec2 at)
    : GameObject(parent, at),
      promo_(promo),
      frame_(add_picture("images/cross_icon/icon_frame.png", {40, 40})),
      icons_(add_group()) {
    visible = false;
    listen<RemoteConfigEvent>("promotion icon", [this](const RemoteConfigEvent&) { on_remote_config(); });
}

void CrosspromoButton::show_if_allowed(bool no_bounce) {
    can_be_visible_ = false;
    if (!settings().show_ads && !settings().force_show_crosspromo_icon) return;
    if (settings().show_crosspromo_icon != true) {
        can_be_visible_ = true;
        return;
    }
    load_icons();
    show(no_bounce);
}

void CrosspromoButton::load_icons() {
    // With icons already built, only a flag is set; the next change_icon rereads the list and
    // rebuilds them, so the icon on show isn't removed at once.
    if (icons_loaded_) {
        reload_on_change_ = true;
        return;
    }
    icons_loaded_ = true;
    icons_.clear();
    pictures_.clear();
    const Path documents = engine().folders().documents;
    for (const PromoEntry& entry : promo_.shown_list()) {
        Picture& icon = icons_.add_picture((documents / entry.icon.display_name).string(), entry.icon.size, {0, -1});
        icon.visible = false;
        on_touch(icon, [this, &icon, sku = entry.app_sku](const Touch& touch) { touch_icon(icon, sku, touch); });
        pictures_.push_back(&icon);
    }
    if (const auto last = promo_.take_last_icon_id()) icon_id_ = last;
    change_icon();
}

void CrosspromoButton::change_icon() {
    if (reload_on_change_) {
        promo_.reload_shown_list();
        // Both flags must be reset before load_icons: a set icons_loaded_ would make it return
        // without building, and a set reload_on_change_ would make its own call to change_icon
        // come back here without end.
        reload_on_change_ = false;
        icons_loaded_ = false;
        return load_icons();
    }
    const auto& list = promo_.shown_list();
    if (pictures_.empty() || list.size() != pictures_.size()) return;
    // Counted from 1, with none as 0: of three icons, none gives 1, 2 gives 3 and 3 goes round to
    // 1.
    icon_id_ = icon_id_.value_or(0) % static_cast<int>(pictures_.size()) + 1;
    for (std::size_t i = 0; i < pictures_.size(); ++i) pictures_[i]->visible = static_cast<int>(i) + 1 == *icon_id_;
    cancel_timer("auto_icon_change");
    if (pictures_.size() > 1) {
        after("auto_icon_change", list[*icon_id_ - 1].display_time, [this] { change_icon(); });
    }
}

void CrosspromoButton::change_icon_soon() {
    cancel_timer("auto_icon_change");
    after("auto_icon_change", 250ms, [this] { change_icon(); });
}

void CrosspromoButton::show(bool no_bounce) {
    if (visible) return;
    visible = true;
    if (no_bounce) return;
    set_scale(0.01);
    bounce(*this, {{150ms, 1.1}, {70ms, 0.9}, {60ms, 1}});
}

void CrosspromoButton::on_remote_config() {
    const bool allowed = settings().show_crosspromo_icon == true;
    if (allowed && !visible && can_be_visible_) {
        show_if_allowed(false);
    } else if (!allowed && visible) {
        stop_bounce(*this);
        animate(kBounce).to({.scale = 0.01}, 150ms).then([this] {
            visible = false;
            // Back to full size while hidden, because show with no_bounce leaves the scale as it
            // is.
            set_scale(1);
        });
    }
}

void CrosspromoButton::touch_icon(Node& icon, const std::string& sku, const Touch& touch) {
    if (!enabled_) return;
    if (touch.began()) icon.take_focus();
    if (!icon.has_focus() || !touch.released()) return;
    icon.release_focus();
    if (touch.has_position && !icon.bounds().contains(touch.position)) return;
    enabled_ = false;
    sounds().button_sound();
    bounce(*this, {{80ms, 0.9}, {70ms, 1.1}, {60ms, 1}}, {.callback = [this, sku] {
        enabled_ = true;
        cancel_timer("auto_icon_change");
        promo_.open_carousel(sku);
    }});
}

void CrosspromoButton::on_destroy() { promo_.forget_button(icon_id_); }

}  // namespace nuffo
