/*
 * Puts up a cluster of three balloons that sway and can be popped independently. The sway turns a
 * group holding the string, the rag and the full balloon, while a pop scales the full one alone,
 * so a popped balloon goes on swaying.
 */
#include <fmt/format.h>

#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"

namespace nuffo {
namespace {

constexpr Vec2 kKnot{0, -32};
constexpr Vec2 kSparkPoint{0, -52.7};

// A balloon that sways on its string about the prop's origin. A tap pops it, and it blows itself up again.
class Balloon : public Prop {
public:
    Balloon(Group& parent, Vec2 at, int colour) : Prop(parent, at), colour_(colour) {
        back.add_picture("images/main_scene/balloons_chalkboard/main_scene_baloon_base.png", {10, 10}, {0, 8},
                         kBottomCentre);
        swing();
        on_tap(full_, [this] { pop(); });
    }

private:
    Picture& add_part(std::string_view part, Vec2 size, Vec2 foot) {
        return swaying_.add_picture(
            fmt::format("images/main_scene/balloons_chalkboard/main_scene_baloon_{}{}.png", part, colour_), size, foot,
            kBottomCentre);
    }

    // Starts itself again after each swing to both sides, with a new time and angle, so the
    // balloons do not move in step.
    void swing() {
        const Millis time(random().integer(1500, 2500));
        const double angle = random().integer(5, 10);
        animate(swaying_)
            .to({.rotation = angle}, time, Ease::in_sine)
            .to({.rotation = -angle}, time, Ease::in_sine)
            .then([this] { swing(); });
    }

    void pop() {
        // Turns the point by the present sway, so the sparks fly from where the balloon is and not
        // from above its foot.
        shoot_sparks(front, rotated(kSparkPoint, swaying_.rotation));
        play_sound(fmt::format("balloon_pop_0{}", random().integer(1, 4)));
        // A tap during the refill abandons it and pops the balloon from its present size.
        cancel_transition("pop");
        // The sound of blowing comes 400 ms after the shrinking ends, 100 ms before the balloon
        // starts to grow.
        animate(full_, "pop")
            .to({.scale = 0.001}, 100ms, Ease::out_sine)
            .then([this] { after(400ms, [this] { play_sound("balloon_blow"); }); })
            .wait(500ms)
            .to({.scale = 1}, 1600ms, Ease::out_back);
    }

    // Must stay above the parts: their initialisers call add_part, which reads the colour and the
    // swaying group.
    const int colour_;
    Group& swaying_ = front.add_group();
    Picture& string_ = add_part("string", {10, 33}, {});
    // Added before the full balloon, which covers it until a pop.
    Picture& rag_ = add_part("empty_", {15, 10}, kKnot);
    Picture& full_ = add_part("full_", {60, 60}, kKnot);
};

}  // namespace

Node& new_balloons_group(const Site& site) {
    Group& cluster = site.group.add_group(site.at);
    cluster.add<Balloon>(Vec2{35.5, 28.4}, 2);
    cluster.add<Balloon>(Vec2{5.3, 39.5}, 3);
    cluster.add<Balloon>(Vec2{61.7, 38.6}, 1);
    return cluster;
}

}  // namespace nuffo
