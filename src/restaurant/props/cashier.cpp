/*
 * Builds the cash register and runs its ring as three animations started together by one press.
 * The drawer's animation is also the lock: while it runs, further presses do nothing. The receipt
 * flies on for longer than the drawer moves, so a new ring may find it in the air and has to bring
 * it home first.
 */
#include "restaurant/props/catalogue.h"

namespace nuffo {
namespace {

constexpr Vec2 kDrawerHome{-18, 20};
constexpr Vec2 kReceiptHome{10, 0};
constexpr Vec2 kDisplay{0, -35};
constexpr Millis kPrintTime = 500ms;

// The cash register. A tap rings it: it rattles, its drawer opens, and a receipt flies out.
class Cashier : public Prop {
public:
    Cashier(Group& parent, Vec2 at) : Prop(parent, at) {
        // The receipt is rolled up only until the first ring of a visit.
        receipt_.scale.x = 0.0001;
        for (Picture* glow : {&ringing_glow_, &closing_glow_}) {
            glow->set_scale(0.3);
            glow->visible = false;
        }
        on_press(*this, {.began = [this](const Touch&) { ring(); },
                         .captures = false,
                         .hand_over_log = "counter send focus to market"});
    }

private:
    void ring() {
        // The drawer is busy for 200 + 300 + 400 = 900ms, which also outlasts the 350ms rattle, so
        // two rattles never overlap.
        if (has_transition("drawer")) return;
        play_sound("cashier");
        open_drawer();
        shake();
        print_receipt();
    }

    void open_drawer() {
        // A fade left from the last ring would go on dimming the glow, and a finished one has left
        // its alpha at 0.
        cancel_transition("fade_glow");
        closing_glow_.alpha = 1;
        show_glow(ringing_glow_);
        // The wait is what remains of kPrintTime after the slide, 500 - 200 = 300ms, so the drawer
        // turns back just as the receipt is fully printed.
        animate(drawer_, "drawer")
            .to({.x = -45}, 200ms, Ease::in_sine)
            .wait(kPrintTime - 200ms)
            .then([this] { show_glow(closing_glow_); })
            .to({.x = kDrawerHome.x}, 400ms, Ease::out_sine)
            .then([this] { animate(closing_glow_, "fade_glow").to({.alpha = 0}, 200ms, Ease::out_sine); });
    }

    void shake() {
        const Tween rattle = animate();
        for (const double angle : {2.0, -2.0, 1.0, -1.0, 0.5, -0.5, 0.0}) rattle.to({.rotation = angle}, 50ms);
    }

    void print_receipt() {
        // The paper takes 2000ms in all, but a ring is accepted again after 900ms.
        cancel_transition("paper");
        receipt_.position = kReceiptHome;
        receipt_.rotation = 0;
        animate(receipt_).to({.alpha = 1}, 100ms, Ease::in_sine);
        animate(receipt_, "paper")
            .to({.scale_x = 1}, kPrintTime, Ease::in_sine)
            .to({.x = -80, .rotation = 360}, 1000ms, Ease::out_sine)
            .to({.y = kReceiptHome.y + 30, .rotation = 450, .alpha = 0}, 500ms, Ease::out_sine)
            .set({.position = kReceiptHome, .rotation = 0});
    }

    // Compares addresses, so pass one of the two glow members; the other one is hidden.
    void show_glow(const Picture& glow) {
        ringing_glow_.visible = &glow == &ringing_glow_;
        closing_glow_.visible = &glow == &closing_glow_;
    }

    Picture& drawer_ = back.add_picture("images/main_scene/cashier_drawer.png", {35, 40}, kDrawerHome);
    Picture& body_ = front.add_picture("images/main_scene/cashier_bg.png", {75, 100});
    // Added between body_ and face_, so the paper comes out from behind the face. Its anchor is
    // the right edge, so it unrolls to the left.
    Picture& receipt_ = front.add_picture("images/main_scene/cashier_paper.png", {23, 15}, kReceiptHome, kCentreRight);
    Picture& face_ = front.add_picture("images/main_scene/cashier_fg.png", {75, 100});
    Picture& ringing_glow_ = add_glow(front, "images/main_scene/lights/glow_1.png", {75, 75}, kDisplay);
    Picture& closing_glow_ = add_glow(front, "images/main_scene/lights/glow_2.png", {75, 75}, kDisplay);
};

}  // namespace

Node& new_cashier(const Site& site) { return site.group.add<Cashier>(site.at); }

}  // namespace nuffo
