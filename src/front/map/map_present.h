#pragma once

#include "front/map/map_figure.h"

namespace nuffo {

class MapContent;

// One level on the path, numbered as the player sees it. A locked level shows its present under a padlock. A
// level that has just been reached shows it in a glow, and a tap on it plays the ceremony that ends the visit.
class MapPresent : public GameObject {
public:
    MapPresent(Group& parent, MapContent& map, int id);

private:
    void add_dial(double progress);
    void add_lock();
    void offer_level_up();
    void set_unlock_flags();

    void touch(const Touch& touch);
    void tap();
    void play_ceremony();

    MapContent& map_;
    int id_;
    Group& back_ = add_group();
    MapFigure& present_;
    Node* lock_ = nullptr;
    Node* shine_ = nullptr;  // only after a level-up
    bool busy_ = false;
};

}  // namespace nuffo
