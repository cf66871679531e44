/*
 * Shows the promoted apps' pictures full screen, one page each, and moves between them by arrow or
 * swipe. The position is current_, the middle page, plus offset_, how far that page is shifted
 * sideways; drag, snap and move change these two, and place_pages lays out the pages and dots from
 * them. snap and move share one transition name, so a new touch can stop either. enabled_ holds
 * back touches until the opening fade ends, during a download press and once closing begins.
 */
#include "services/crosspromo_carousel.h"

#include <cmath>
#include <numbers>

#include "components/parental_gate.h"
#include "foundation/layout.h"
#include "foundation/ui_effects.h"

namespace nuffo {
namespace {

constexpr Millis kFade = 200ms;
constexpr Millis kPageMove = 500ms;
constexpr Vec2 kDownloadSize{180, 56};
constexpr double kDotStep = 15;

std::string picture(std::string_view name) { return "images/cross_icon/" + std::string(name); }

BounceSteps press() { return {{80ms, 0.9}, {70ms, 1.1}, {60ms, 1}}; }

// Within 30 degrees of the horizontal, the bound left out.
bool is_horizontal(Vec2 travel) {
    // Only the slope counts, not the direction: travel of {100, 50} gives about 26.6 degrees and
    // passes, {-100, 60} gives about 31 and fails.
    const double angle = std::atan2(std::abs(travel.y), std::abs(travel.x)) * 180 / std::numbers::pi;
    return angle < 30;
}

}  // namespace

// list_ is a const copy, so the entry references that the download buttons keep stay valid when
// the promotion list is read again while the carousel is open.
CrosspromoCarousel::CrosspromoCarousel(Group& parent, Crosspromo& promo, const std::string& sku)
    : GameObject(parent),
      promo_(promo),
      list_(promo.shown_list()),
      back_(add_group()),
      middle_(add<Container>(screen().size(), screen().centre())),
      front_(add_group()) {
    context().block_keys(*this);
    on_key("promotion carousel", [this](const KeyEvent& key) {
        if (!key.is_back()) return false;
        if (key.down) close();
        return true;
    });
    const Rect area = screen();
    const double inset = get_safe_offset(engine());
    on_touch(back_.add_rect(area.size(), area.centre(), kBlack), [](const Touch&) {});

    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (list_[i].app_sku == sku) current_ = i;
        add_page(list_[i]);
    }
    if (list_.size() > 1) {
        on_touch(middle_, [this](const Touch& touch) { touch_pages(touch); });
        for (const int direction : {1, -1}) {
            Picture& arrow =
                front_.add_picture(picture("xp_arrow.png"), {30, 35},
                                   {direction > 0 ? area.left + 20 + inset : area.right - 20 - inset, area.centre().y});
            // Direction 1 is the left arrow, the same picture mirrored; press_at_once reads the
            // negative scale to keep it mirrored in the bounce.
            if (direction > 0) arrow.scale.x = -1;
            on_touch(arrow, [this, &arrow, direction](const Touch& touch) {
                press_at_once(arrow, touch, enabled_ && !arrows_disabled_, [this, direction] { move(direction); });
            });
        }
        Group& dots = front_.add_group({area.centre().x, area.bottom - 10});
        const double count = static_cast<double>(list_.size());
        for (std::size_t i = 0; i < list_.size(); ++i) {
            // Centres the row: three dots stand at -15, 0 and 15, four at -22.5, -7.5, 7.5 and
            // 22.5.
            const Vec2 at{(static_cast<double>(i + 1) - count / 2 - 0.5) * kDotStep, 0};
            dots_.emplace_back(&dots.add_picture(picture("xp_spot_empty.png"), {10, 10}, at),
                               &dots.add_picture(picture("xp_spot_full.png"), {10, 10}, at));
        }
    }
    front_.add_picture(picture("xp_ad_sticker.png"), {45, 31}, {area.left + inset + 4, area.bottom - 3}, {0, 1});
    Picture& closer = front_.add_picture(picture("xp_cancel.png"), {40, 40}, {area.right - 25 - inset, area.top + 25});
    on_touch(closer,
             [this, &closer](const Touch& touch) { press_at_once(closer, touch, enabled_, [this] { close(); }); });
    place_pages();
    alpha = 0.01;
    animate("fade").to({.alpha = 1}, kFade, Ease::in_sine).then([this] { enabled_ = true; });
}

void CrosspromoCarousel::add_page(const PromoEntry& entry) {
    // Each page shows only its own part of the screen, however wide its picture.
    Group& page = middle_.add<Container>(screen().size());
    const Path documents = engine().folders().documents;
    page.add_picture((documents / entry.creative.display_name).string(), entry.creative.size);
    const Rect area = screen();
    // The factor 0.55 is half of the bounce's largest scale, 1.1, so the button at its widest
    // still ends 5 short of the screen's edges. The centre is subtracted because the page's own
    // origin lies there.
    const Vec2 at =
        Vec2{area.right - kDownloadSize.x * 0.55 - 5, area.bottom - kDownloadSize.y * 0.55 - 5} - area.centre();
    Picture& button = page.add_picture(picture("xp_download_now_red.png"), kDownloadSize, at);
    bounce(button, {{750ms, 1.1}, {750ms, 1}}, {.loop = true, .name = "bounce_download"});
    on_touch(button, [this, &button, &entry](const Touch& touch) { touch_download(button, entry, touch); });
    pages_.push_back(&page);
}

std::size_t CrosspromoCarousel::neighbour(int step) const {
    const auto count = static_cast<long>(pages_.size());
    // C++ keeps the sign of a remainder, so count is added before the second one: from page 0 of
    // 3, step -1 gives -1, then 2.
    return static_cast<std::size_t>(((static_cast<long>(current_) + step) % count + count) % count);
}

void CrosspromoCarousel::place_pages() {
    const double width = screen().width();
    for (Group* page : pages_) page->visible = false;
    const auto show = [&](std::size_t index, double x) {
        pages_[index]->visible = true;
        pages_[index]->position.x = x;
    };
    // With a width of 400 and offset_ at 30, the page before stands at -370 and the page after at
    // 430.
    if (pages_.size() > 1) {
        // Two pages share one neighbour, which stands on the side that the middle page has left open.
        if (pages_.size() > 2 || offset_ > 0) show(neighbour(-1), offset_ - width);
        if (pages_.size() > 2 || offset_ <= 0) show(neighbour(1), offset_ + width);
    }
    show(current_, offset_);
    set_dots();
}

void CrosspromoCarousel::set_dots() {
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        dots_[i].first->visible = i != current_;
        dots_[i].second->visible = i == current_;
    }
}

void CrosspromoCarousel::touch_pages(const Touch& touch) {
    if (!enabled_) return;
    const double width = screen().width();
    if (touch.began()) {
        middle_.take_focus();
        cancel_transition("snap_middle");
        // The touch may have stopped a move before its last step, which is where the arrows are
        // otherwise freed.
        arrows_disabled_ = false;
        start_time_ = engine().now();
        last_x_ = touch.position.x;
        return;
    }
    if (!middle_.has_focus()) return;
    if (touch.moved()) {
        offset_ += touch.position.x - last_x_;
        last_x_ = touch.position.x;
        // The page nearest the middle is the middle page.
        for (; offset_ > width / 2; offset_ -= width) current_ = neighbour(-1);
        // Page and offset_ change together, so nothing jumps on screen: with a width of 400, an
        // offset_ of -210 becomes 190, which is where the page after already stood.
        for (; offset_ < -width / 2; offset_ += width) current_ = neighbour(1);
        return place_pages();
    }
    if (!touch.released()) return;
    middle_.release_focus();
    const Vec2 travel = touch.travel();
    const bool quick = engine().now() - start_time_ < 250ms;
    // A flick of 60 to the right with offset_ at 60 goes on to the page before. If the touch
    // caught a page still shifted to the left, offset_ may remain negative, and the page snaps
    // back instead.
    if (quick && std::abs(travel.x) > 15 && std::abs(travel.x) < width / 2 && is_horizontal(travel) &&
        (travel.x > 0) == (offset_ > 0) && offset_ != 0) {
        return move(travel.x > 0 ? 1 : -1);
    }
    snap();
}

void CrosspromoCarousel::snap() {
    const double from = offset_;
    // Takes longer from further out: 100 ms plus one for each unit, so 290 ms from an offset_ of
    // 190 or -190.
    sequence("snap_middle").over(Millis(std::abs(from) + 100), Ease::in_out_sine, [this, from](double share) {
        offset_ = from * (1 - share);
        place_pages();
    });
}

void CrosspromoCarousel::press_at_once(Node& button, const Touch& touch, bool takes, const Callback& action) {
    if (touch.began()) {
        if (takes) button.take_focus();
        return;
    }
    if (!button.has_focus() || !touch.released()) return;
    button.release_focus();
    if (!takes) return;
    if (touch.has_position && !button.bounds().contains(touch.position)) return;
    // Unlike the download button, the arrows and the close button do not wait for their bounce: what they do sets
    // off with it.
    sounds().button_sound();
    bounce(button, press(), {.flipped = button.scale.x < 0 ? -1.0 : 1.0});
    action();
}

void CrosspromoCarousel::move(int direction) {
    arrows_disabled_ = true;
    cancel_transition("snap_middle");
    const double from = offset_;
    const double to = direction * screen().width();
    sequence("snap_middle")
        .over(kPageMove, Ease::in_out_sine,
              [this, from, to](double share) {
                  offset_ = from + (to - from) * share;
                  place_pages();
              })
        .then([this, direction] {
            // With offset_ at a full width the neighbour already fills the screen; making it
            // current_ with offset_ at 0 keeps the same view.
            current_ = neighbour(-direction);
            offset_ = 0;
            place_pages();
            arrows_disabled_ = false;
        });
}

void CrosspromoCarousel::touch_download(Node& button, const PromoEntry& entry, const Touch& touch) {
    if (!enabled_) return;
    if (touch.began()) button.take_focus();
    if (!button.has_focus() || !touch.released()) return;
    button.release_focus();
    if (touch.has_position && !button.bounds().contains(touch.position)) return;
    enabled_ = false;
    sounds().button_sound();
    stop_bounce(button, {1, 1}, "bounce_download");
    bounce(button, press(), {.callback = [this, &button, &entry] {
               bounce(button, {{750ms, 1.1}, {750ms, 1}}, {.loop = true, .name = "bounce_download"});
               enabled_ = true;
               // Logged before the gate, so it counts taps, including those on an entry with no
               // url.
               analytics().log_event("crosspromo_creative_touched", {{"app_name", entry.app_name}});
               if (entry.app_url.empty()) return;
               show_parental_gate(*this, [this, url = entry.app_url] { engine().open_url(url); });
           }});
}

void CrosspromoCarousel::close() {
    enabled_ = false;
    // The back key can close during the opening fade; that fade has to be stopped, or its end
    // would set enabled_ again.
    cancel_transition("fade");
    animate("fade").to({.alpha = 0}, kFade, Ease::in_sine).then([this] { destroy(); });
}

void CrosspromoCarousel::on_destroy() {
    context().adverts->check_show_banner("crosspromo", "close");
    if (CrosspromoButton* button = promo_.button()) button->change_icon_soon();
    engine().events().emit(CrosspromoOpenEvent{false});
}

}  // namespace nuffo
