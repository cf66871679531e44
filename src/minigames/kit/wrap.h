#pragma once

#include <optional>
#include <string>

#include "minigames/frame/minigame.h"
#include "minigames/kit/piece.h"

namespace nuffo {

// A taco or a roll that falls onto the cutting board while a knife flies in. The player saws it through and drags
// the halves onto the plate, which ends the game. Its pictures are the game's "preparation/knife.png" and the
// variant's "bg.png", "fg.png" and "cutted.png"; the knife sinks between the first two.
class Wrap : public Station {
public:
    // The picture of the halves, here and on the plate.
    static constexpr Vec2 kHalvesSize{135, 110};

    struct Params {
        const Node* cutting_board = nullptr;
        Dish* dish = nullptr;
        Picture* content = nullptr;  // the dish's own halves, hidden until these take their place
        Millis delay{};              // before it falls
        double knife_offset = 0;     // the knife rests this much lower
        Vec2 chips_at{};
        std::string chip_folder{};
        double chip_scale = 1;
        std::optional<Vec2> steam_at{};  // it steams until it is cut
        double core = 0;                 // the side of the square in which the halves stay where they are dropped
        bool halves_watched = true;      // by the chef
    };

    Wrap(Group& parent, const Params& params);

private:
    void on_destroy() override { flight_sound_.stop(); }

    void knife_in();
    void knife_out();
    void touch_knife(const Touch& touch);
    void saw_to(double x);
    void drop_knife();
    void cut();
    void release_halves();
    void serve();

    const Params params_;
    Minigame& game_ = Minigame::of(*this);
    Picture& whole_back_;
    Picture& knife_;
    Picture& whole_front_;
    Piece& halves_;
    Sound flight_sound_;
    Sound cut_sound_;
    double grab_offset_ = 0;
    double last_x_ = 0;
    double cumulated_distance_ = 0;
    int moves_ = 0;
    int cut_sounds_ = 0;
};

}  // namespace nuffo
