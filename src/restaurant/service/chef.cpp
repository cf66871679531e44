/*
 * Stands the chef at a random spot, keeps a chore in his bubble, and lets the player tap him or
 * carry him about. One touch handler serves at a time: await_tap puts in the one for taps, and a
 * drag past the threshold swaps it for that of await_drag, from which a touch runs through
 * pick_up, carry and put_down. Put down at the sink or the till, he keeps the drag handler;
 * elsewhere land brings the tap handler back. The bubble comes from the game records by way of
 * chores and update_hint, and follow_hint acts on it.
 */
#include "restaurant/service/chef.h"

#include <span>

#include "foundation/layout.h"
#include "restaurant/hub.h"
#include "restaurant/hud.h"
#include "restaurant/props/kit/press.h"
#include "restaurant/props/sink.h"
#include "restaurant/scroller.h"
#include "restaurant/service/records.h"
#include "restaurant/world.h"

namespace nuffo {
namespace {

constexpr double kScale = 0.7;

// He faces the middle of the counter, where his tether is fixed.
constexpr Vec2 kTetherAnchor{5, -100};
constexpr double kTetherLength = 100;
constexpr Vec2 kStartSpots[] = {{0, -49}, {-55, -20}, {30, -5}};
// In the vertical layout he keeps to this, and out of the first spot: further up, an advert would cover him.
constexpr Rect kVerticalReach{-50, -30, 80, 0};

constexpr Vec2 kAtSink{-97.7, -92.9};
constexpr Vec2 kAtTill{81.2, -29};
constexpr double kBackOfFloor = -110;
constexpr Millis kDropTime = 1600ms / 3.0;

constexpr bool is_near_sink(Vec2 at) { return at.x < -55 && at.y < -52; }
constexpr bool is_near_till(Vec2 at) { return at.x > 42 && at.y > -85; }
// The picture is mirrored by the sign of scale.x: 1 to the left of x = 5, -1 from there on.
constexpr double facing(Vec2 at) { return at.x < kTetherAnchor.x ? 1 : -1; }

bool has_payment(const SeatRecord& guest) { return guest.money_left != 0; }
bool has_dirt(const SeatRecord& guest) { return guest.dirt_alpha != 0; }

}  // namespace

Chef::Chef(Group& parent, HubGame& hub) : GameObject(parent), hub_(hub) {
    body_.make_chef();
    body_.add_shadow();
    body_.position = random().pick(std::span(kStartSpots).subspan(settings().is_vertical_ui() ? 1 : 0));
    body_.scale = Vec2{facing(body_.position), 1} * kScale;
    body_.bubble_touch_callback = [this](Character&) { follow_hint(); };
    await_tap();
}

std::vector<ChefHint> Chef::chores() const {
    std::vector<ChefHint> chores;
    for (int table = 1; table <= kTableCount; ++table) {
        if (any_guest_at(game_data(), table, has_payment)) chores.push_back(ChefHint::money);
        if (any_guest_at(game_data(), table, has_dirt)) chores.push_back(ChefHint::dirt);
    }
    if (std::ranges::any_of(game_data().taken_orders_array, is_live)) chores.push_back(ChefHint::todo);
    return chores;
}

void Chef::update_hint() {
    const std::vector<ChefHint> commands = chores();
    if (commands.empty()) body_.remove_bubble();
    // Without a bubble nothing counts as announced, so the first chore is news again, as after
    // pick_up has removed the bubble.
    if (!body_.bubble()) prev_commands_.clear();

    const auto news = std::ranges::mismatch(commands, prev_commands_).in1;
    if (news == commands.end()) return;
    latest_command_ = *news;
    prev_commands_ = commands;
    body_.add_bubble(latest_command_);
}

void Chef::follow_hint() {
    hub_.scroller().cancel_enter_cinematics();
    if (latest_command_ == ChefHint::todo) return hub_.hud().todo_btn.tap();
    // Searched from the last table back, so with money at tables 1 and 3 the view goes to 3. If
    // the chore is gone by now, nothing is shown.
    for (int table = kTableCount; table >= 1; --table) {
        if (any_guest_at(game_data(), table, latest_command_ == ChefHint::dirt ? has_dirt : has_payment)) {
            return hub_.scroller().show_table(table);
        }
    }
}

void Chef::await_tap() {
    on_touch(body_, [this](const Touch& touch) {
        if (touch.began()) return body_.take_focus();
        if (!body_.has_focus()) return;
        if (touch.released()) {
            body_.play(random().chance(0.5) ? "standing_push" : "standing_smile");
            body_.release_focus();
        } else if (length(touch.travel()) > kDragThreshold) {
            // The drag handler has to be in place before the touch is handed over, or the tap
            // handler would get it again.
            await_drag();
            body_.hand_over(touch, body_);
        }
    });
}

void Chef::await_drag() {
    on_touch(body_, [this](const Touch& touch) {
        const Vec2 finger = from_screen(touch.position);
        if (touch.began()) return pick_up(finger);
        if (body_.has_focus()) touch.moved() ? carry(finger) : put_down();
    });
}

void Chef::pick_up(Vec2 finger) {
    body_.take_focus();
    body_.remove_bubble();
    // Keeps the point where he was gripped under the finger, so that he does not jump to it on the
    // first move.
    grip_ = finger - body_.position;
    animate(body_).to({.scale_y = 0.75}, 300ms, Ease::out_sine);
    body_.start_hanging(true);
    check_object_position(body_, -10);
}

void Chef::carry(Vec2 finger) {
    Vec2 wanted = finger - grip_;
    if (settings().is_vertical_ui()) {
        wanted = {std::clamp(wanted.x, kVerticalReach.left, kVerticalReach.right),
                  std::clamp(wanted.y, kVerticalReach.top, kVerticalReach.bottom)};
    }
    const Vec2 pull = wanted - kTetherAnchor;
    // Keeps his direction from the anchor but limits the distance to between 1 and 100: a pull of
    // (0, 150) becomes (0, 100) and puts him at (5, 0).
    body_.position = kTetherAnchor + rotated({std::clamp(length(pull), 1.0, kTetherLength), 0}, angle_of(pull));
    check_object_position(body_, 25);
    // Sets x alone, because pick_up may still be animating scale.y.
    body_.scale.x = facing(body_.position) * kScale;
}

void Chef::put_down() {
    body_.release_focus();
    body_.start_hanging(false);
    animate(body_).to({.scale_y = kScale}, 300ms, Ease::out_sine);
    if (!settings().is_vertical_ui() && is_near_sink(body_.position)) {
        body_.position = kAtSink;
        body_.start_washing(true);
        hub_.world().sink().play_water_sprite(true);
    } else if (is_near_till(body_.position)) {
        // He snaps to the working spot, and await_tap is not called: the next touch lifts him
        // straight off his work.
        body_.position = kAtTill;
        body_.start_counting_money(true);
    } else {
        land();
    }
}

// Let go at y = -150 he falls to -110, at -70 he sinks 4 to -66, and from -30 down he already
// stands on the floor and takes taps at once.
void Chef::land() {
    const double y = body_.position.y;
    const bool long_drop = y < kBackOfFloor;
    Picture& shadow = *body_.shadow();
    shadow.visible = true;
    sequence().over(long_drop ? 500ms : 200ms, Ease::linear, [&shadow](double share) { shadow.color.a = share; });
    if (y >= kVerticalReach.top) return await_tap();

    // No touch may reach him while he falls, since a pick-up would fight the animation over his
    // position; await_tap restores it at the end.
    body_.remove_touch();
    animate(body_).to({.y = long_drop ? kBackOfFloor : y + 4}, kDropTime, Ease::out_bounce).then([this] {
        await_tap();
    });
}

}  // namespace nuffo
