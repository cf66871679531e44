#pragma once

#include <optional>
#include <string>

#include "minigames/frame/minigame.h"
#include "minigames/kit/piece.h"

namespace nuffo {

class Liquid;

// A game whose last step is to fill a cup from a vessel. Held high enough, the vessel tilts and pours real liquid;
// what falls into the cup raises the drink, and the rest is lost. The vessel flies home on every release, and once
// it is home with the cup full its station leaves and the decorating begins.
class PouringGame : public Minigame {
public:
    using Minigame::Minigame;

protected:
    struct Pour {
        std::string particle{};
        double line = 0;  // it pours while its centre is above this
        Millis tilt_time{};
        std::optional<Millis> upright_time{};  // without one it stays tilted below the line
        // Where the three liquids start, from the vessel's centre: the stream that counts, finer spray, and puffs.
        Vec2 stream{};
        Vec2 spray{};
        Vec2 puff{};
        Millis life{};
        bool cup_swallows_spray = false;
        Vec2 stars{};  // where the full cup is celebrated, from the dish's origin
    };

    // Makes the liquids. The vessel stands in the station's front layer.
    void set_up_pouring(Station& station, Piece& vessel, const Pour& pour);
    // To be called when the cup has landed: its front picture and the vessel come before the liquid, and the
    // outline of that name starts to hold it.
    void add_bounds(Picture& cup_front, std::string_view outline);
    // The drink is ready: celebrates that, and lets the player take the vessel.
    void offer_vessel();
    bool spilling() const { return spilling_; }

    // The centre of the box, in the dish, in which liquid counts as poured.
    virtual Vec2 catch_box() const = 0;
    // One drop of the stream was caught. False when the cup has no room for it.
    virtual bool raise_food() = 0;

    // Before and after a move is judged against the line.
    virtual void on_aim() {}
    virtual void on_moved() {}
    virtual void on_tilt() {}
    virtual void on_flow() {}
    virtual void on_flow_stopped() {}
    // The liquid is gone and the cup's front picture is back on top of the dish.
    virtual void on_poured() {}

private:
    void move_vessel();
    void start_spill();
    void stop_spill();
    void tick();
    void emit();
    void catch_liquid();
    void fly_home();
    void finish();

    Pour pour_;
    Station* station_ = nullptr;
    Piece* vessel_ = nullptr;
    Picture* cup_front_ = nullptr;
    Weak<Liquid> stream_;
    Weak<Liquid> spray_;
    Weak<Liquid> puffs_;
    Sound spill_sound_;
    int ticks_flowing_ = 0;
    bool spilling_ = false;  // the vessel is above the line
    bool flowing_ = false;   // and has tilted
    bool cup_filled_ = false;
};

}  // namespace nuffo
