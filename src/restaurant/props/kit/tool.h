#pragma once

#include "engine/particles/particles.h"
#include "foundation/game_object.h"

namespace nuffo {

// Something that the child picks up and carries about. It keeps the finger however far that goes, flies home when it
// is let go, and takes no touches on the way. Each kind of tool fills in the steps that it needs.
class Tool : public GameObject {
public:
    struct Handling {
        Millis time_across = 800ms / 3.0;
        Millis time_down = 1600ms / 3.0;
        bool knocks = true;                         // is heard when it falls home
        std::optional<double> banner_offset = 0.0;  // without one it may be carried under the banner
    };

    Tool(Group& parent, Vec2 home, const Handling& handling);

protected:
    virtual void picked_up() {}
    virtual void carried() {}
    virtual void let_go() { fly_home(); }
    virtual void landed() {}

    // Falls home with a bounce, or glides up to it.
    void fly_home() { fly_home(position.y <= home_.y); }
    void fly_home(bool falls);
    // Ends a flight: the tool can be picked up again.
    void land();

    const Vec2 home_;

private:
    void listen();
    void touch(const Touch& touch);

    Handling handling_;
    Vec2 grip_{};
};

// A tool that tips over and pours, with a sound, for as long as it is held.
class PouringTool : public Tool {
public:
    struct Pour {
        std::string_view sound;
        double tilt = -120;
        const ParticlePreset* stream = nullptr;  // falls from the mouth, in the group that holds the tool
        Vec2 mouth{};                            // from the tool's position, once it is tipped
        bool emits_over_world = false;           // the stream's emitter stands over the world, not in the group
    };

    PouringTool(Group& parent, Vec2 home, const Handling& handling, const Pour& pour)
        : Tool(parent, home, handling), pour_(pour) {}

protected:
    void picked_up() override;
    void carried() override;
    void let_go() override;

    // Held, and fully tipped.
    bool pouring() const { return pouring_; }
    Vec2 mouth() const { return position + pour_.mouth; }

private:
    Emitter& place_stream();

    Pour pour_;
    Sound sound_;
    bool pouring_ = false;
    Handle keeping_to_mouth_;
};

}  // namespace nuffo
