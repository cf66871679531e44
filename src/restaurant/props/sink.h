#pragma once

#include "restaurant/props/kit/prop.h"

namespace nuffo {

// The kitchen sink, between a pot plant that hops and a stool. A tap turns the water on or off; the scroller sets how
// loud it runs.
class Sink : public Prop {
public:
    Sink(Group& parent, Vec2 at);

    void play_water_sprite(bool on);

private:
    void hop_plant(PropPiece& plant);

    Picture& basin_ = front.add_picture("images/main_scene_bar/sink.png", {70, 85});
    Sprite& water_ = front.add<Sprite>(
        Sheet::grid("images/main_scene_bar/sink_water/sink_water_UntitledSheet.png", {30, 25}, 1, 6), Vec2{0, -16});
    Sound running_;
};

inline Sink& new_sink(const Site& site) { return site.group.add<Sink>(site.at); }

}  // namespace nuffo
