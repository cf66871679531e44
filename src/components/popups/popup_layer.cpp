/*
 * Swaps popups and their veil in and out, and guards input around each change. `show_popup` shuts
 * input off, drops the old popup and builds the new one; `present` lets input back in when the
 * popup has grown to full size.
 */
#include "components/popups/popup_layer.h"

#include "components/popups/popup.h"

namespace nuffo {
namespace {

constexpr Millis kOpeningTime = 150ms;

}  // namespace

PopupLayer::PopupLayer(Group& parent) : GameObject(parent, parent.from_screen(kContentCentre)) {
    blocker_.visible = false;
    on_touch(blocker_, [](const Touch&) {});
    enable(true);
    // The handler holds the layer weakly, so that it does nothing once the layer has gone.
    context().popups_take_back_key = [layer = Weak(*this)] { return layer && layer->on_back_button_pressed(); };
}

void PopupLayer::hide_popup() {
    clear_popup();
    darkness_.destroy();
    enable(true);
}

void PopupLayer::clear_popup() {
    enable(false);
    popup_.destroy();
}

void PopupLayer::present(Popup& popup) {
    popup_ = popup;
    show_darkness();
    animate(popup, "popup").from({.scale = 0.5}, kOpeningTime, Ease::out_sine).then([this] { enable(true); });
}

// A tap on the veil counts only a moment after it has darkened, so that the tap that opened the popup cannot close it.
void PopupLayer::show_darkness() {
    // Replacing a popup keeps the veil, which darkens on from its present alpha; `hide_popup` is
    // what removes it.
    if (!darkness_) {
        darkness_ = background_.add_rect(screen().size(), {}, kBlack);
        darkness_->alpha = 0.1;
        on_touch(*darkness_, [this](const Touch& touch) {
            if (touch.began() && darkness_closes_ && popup_) popup_->close();
        });
    }
    darkness_closes_ = false;
    cancel_transition("show_darkness");
    animate(*darkness_, "show_darkness").to({.alpha = 0.6}, kOpeningTime, Ease::out_sine).wait(150ms).then([this] {
        darkness_closes_ = true;
    });
}

bool PopupLayer::on_back_button_pressed() {
    // While input is held off the key is swallowed; with no popup up it is left to others.
    if (!is_enabled()) return true;
    if (!popup_) return false;
    popup_->on_back_button_pressed();
    return true;
}

}  // namespace nuffo
