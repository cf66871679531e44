#pragma once

#include "foundation/game_object.h"

namespace nuffo {

class MoreGames;
class ScrollView;

// The full-screen grid of the maker's games that the title's more-games button opens. A tap on a game leads,
// past the parental gate, to its store page. It waits with turning dots while a list or its icons come in.
class GamesGrid : public GameObject {
public:
    GamesGrid(Group& parent, MoreGames& games);

    // Asks for what is missing, and builds from what there is.
    void generate();
    // Builds the cells from the games' list; `from_resources` for the list that ships with the game.
    void build(bool from_resources);
    void show_loading();

    bool enabled() const { return enabled_; }

private:
    struct Layout {
        int columns = 6;
        double cell_width = 0;
        double cell_height = 0;
        double scale = 1;
        Vec2 first{};
    };

    void on_destroy() override;
    void touch_cell(Group& cell, std::size_t index, const Touch& touch);
    void close();

    MoreGames& games_;
    Layout layout_;
    Group& back_;
    Group& middle_;
    Group& front_;
    ScrollView* list_ = nullptr;
    Group* cells_ = nullptr;
    Weak<Node> loading_;
    bool enabled_ = false;
    bool game_selected_ = false;
};

}  // namespace nuffo
