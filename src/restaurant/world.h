#pragma once

#include <array>
#include <span>

#include "foundation/game_object.h"
#include "restaurant/props/kit/prop_host.h"

namespace nuffo {

class GuestTable;
class HubGame;
class MainCounter;
class Seat;
class Sink;

// The strip that the scroller moves: garden, terrace, dining room, counter and deck, with all that stands there.
class Restaurant : public GameObject, public PropHost {
public:
    // The left edge of the wall between the dining room and the deck.
    static constexpr double kVipWallX = 4065;

    Restaurant(Group& parent, HubGame& hub);

    GuestTable& table(int number) const { return *tables_.at(number - 1); }
    // All fourteen, in the order of their ids.
    std::span<Seat* const> seats() const { return seats_; }
    Seat& seat(CharacterId id) const { return *seats_.at(id.number - 1); }
    MainCounter& counter() const { return *counter_; }
    Sink& sink() const { return *sink_; }
    const Node& fireplace() const { return *fireplace_; }

    Group& layer(WorldLayer which) override { return *layers_.at(static_cast<std::size_t>(which)); }
    Group& overlay() override;
    void take_over_drag(const Touch& touch) override;
    void next_wallpaper() override { set_inside_wall_color(*game_data().decoration.wallpaper + 1); }
    void raise_counter() override;
    void raise_table(int number) override;
    Character* guest(CharacterId id) override;

private:
    Picture& add_wall(std::string_view pattern, double left, Vec2 size, Vec2 tile_share);
    void add_backdrops();
    void add_furnishings();
    void spawn_tables();
    void set_inside_wall_color(int number);

    HubGame& hub_;
    std::array<Group*, static_cast<std::size_t>(WorldLayer::front0) + 1> layers_{};
    std::vector<GuestTable*> tables_;
    std::vector<Seat*> seats_;
    Picture* wall_in_ = nullptr;
    MainCounter* counter_ = nullptr;
    Sink* sink_ = nullptr;
    const Node* fireplace_ = nullptr;
};

}  // namespace nuffo
