#pragma once

#include <optional>
#include <string>

#include "foundation/game_object.h"

namespace nuffo {

// The button that starts a machine. When its turn has come it bounces and blinks, and it takes one press.
class StartButton : public GameObject {
public:
    // The light around it while the machine works.
    struct Glow {
        std::string picture = "images/main_scene/lights/glow_1.png";
        Vec2 size{75, 75};
        Vec2 offset{};
        Vec2 scale{0.8, 0.8};
        Blend blend = Blend::normal;
        double alpha = 1;
    };
    struct Params {
        std::string off{};
        std::string on{};
        Vec2 size{};
        Vec2 at{};
        std::optional<Glow> glow{};
    };

    StartButton(Group& parent, const Params& params);

    // The press lights the button, which stays lit until `switch_off`.
    void start_hint(Callback on_press);
    void switch_off() { show_working(false); }

private:
    void blink();
    void stop_hint();
    void show_lit(bool lit);
    void show_working(bool working);

    Picture& button_off_;
    Picture& button_on_;
    Group& glow_ = add_group();
};

}  // namespace nuffo
