/*
 * Moves one wide strip sideways by its x, through drags, flicks, jumps and timed glides. World
 * positions become strip offsets, which are clamped so that the view stays within the world, and
 * glides tell the renderer their end in advance. Dragging and the opening pan share the slide
 * transition, so a new touch takes over from a pan.
 */
#include "restaurant/scroller.h"

#include "engine/render/renderer.h"

#include "restaurant/hub.h"
#include "restaurant/hud.h"
#include "restaurant/places.h"

namespace nuffo {
namespace {

constexpr std::string_view kSlide = "slide_out";
constexpr std::string_view kSettle = "slide_out1";

constexpr double kLongWay = 290;
constexpr double kOvershoot = 25;
constexpr Millis kLongestFlick = 140ms;
constexpr Millis kFlickReach = 1000ms;  // it glides as far as the finger would have got in this time
constexpr double kBarHeight = 50;

}  // namespace

Scroller::Scroller(Group& parent, HubGame& hub) : GameObject(parent), hub_(hub) {
    on_touch(strip_, [this](const Touch& event) { return touch(event); });
}

// Needs a world at least as wide as the screen, since std::clamp's lower bound may not exceed its
// upper.
double Scroller::clamped(double offset) const { return std::clamp(offset, screen().width() - kWorldWidth, 0.0); }

Tween Scroller::slide_to(double world_x, Millis time, Ease ease) {
    cancel_transition(kSlide);
    return glide(kSlide, offset_for(world_x), time, ease);
}

// Where the strip stops is known from the start, so what it will show there is read ahead at once.
Tween Scroller::glide(std::string_view name, double offset, Millis time, Ease ease) {
    engine().renderer().expect_move(strip_, {offset, strip_.position.y});
    return animate(strip_, name).to({.x = offset}, time, ease);
}

void Scroller::show_table(int table) {
    const double table_x = table_place(table).x;
    // Compares the table's offset with the present one: on a screen 1000 wide, a table at 1500
    // needs -1000, so from -800 the way is 200, a short one.
    if (std::abs(std::abs(screen().width() / 2 - table_x) - std::abs(offset())) <= kLongWay) {
        slide_to(table_x, 300ms);
        return;
    }
    cancel_set_position();
    const double target = offset_for(table_x);
    // Overshoots in the direction of travel: from -1000 to -400 it first goes to -375, then
    // settles back. At the world's ends the clamp shortens the swing.
    const double beyond = clamped(target + (offset() < target ? kOvershoot : -kOvershoot));
    glide(kSlide, beyond, 1000ms, Ease::in_sine).then([this, target] {
        glide(kSettle, target, 1000ms, Ease::out_elastic);
    });
}

void Scroller::cancel_set_position() {
    cancel_transition(kSlide);
    cancel_transition(kSettle);
    engine().renderer().expect_move(strip_, strip_.position);
}

void Scroller::play_enter_cinematics(double world_x) {
    hub_.ui.visible = false;
    black_bars_ = hub_.above_ui.add_group();
    for (const double edge : {screen().top, screen().bottom}) {
        black_bars_->add_rect({screen().width(), kBarHeight}, {kContentCentre.x, edge}, kBlack);
    }
    slide_to(world_x, 10s, Ease::in_out_sine).then([this] { end_cinematics(); });
}

void Scroller::cancel_enter_cinematics() {
    cancel_set_position();
    end_cinematics();
}

// Also runs at the start of every accepted touch, so there may be no bars to remove.
void Scroller::end_cinematics() {
    black_bars_.destroy();
    hub_.ui.visible = true;
}

bool Scroller::touch(const Touch& touch) {
    if (!enabled) return false;
    const double finger = from_screen(touch.position).x;
    if (touch.began()) {
        strip_.take_focus();
        cancel_transition(kSlide);
        engine().renderer().expect_move(strip_, strip_.position);
        end_cinematics();
        // The finger's distance from the strip's x stays constant through a drag: gripped at 300
        // with the strip at -500 it is 800, so a finger at 250 puts the strip at -550.
        grab_ = {.offset = finger - offset(), .finger_x = touch.position.x, .time = touch.time};
    } else if (strip_.has_focus() && touch.moved()) {
        hub_.hud().put_todo_away();
        set_offset(clamped(finger - grab_.offset));
        grab_.travel = grab_.finger_x - touch.position.x;
    } else if (strip_.has_focus()) {
        strip_.release_focus();
        fling(touch.time - grab_.time);
    }
    return true;
}

void Scroller::fling(Millis duration) {
    // Slower drags just stop, and a zero duration must not reach the division below. A flick of 60
    // to the left in 100 ms glides 600 further, if the world's end allows.
    if (duration <= 0ms || duration >= kLongestFlick) return;
    glide(kSlide, clamped(offset() - grab_.travel * (kFlickReach / duration)), 5s, Ease::out_quart);
}

}  // namespace nuffo
