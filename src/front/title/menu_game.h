#pragma once

#include "foundation/game_object.h"

namespace nuffo {

// All that the title shows: the picture, the play button, the switches, and the strip for grown-ups.
class MenuGame : public GameObject {
public:
    explicit MenuGame(Group& parent);

    void start_consent();

private:
    void add_crosspromo_strip();
    void add_play_button();
    void add_switch(const std::string& name, double y, bool state, void (Sounds::*store)(bool));
    void add_version_text();
    void ask_age();

    void start_game();
    void offer_privacy_policy();

    Group& back_ = add_group();
    Group& front_ = add_group();
    Group& crosspromo_ = add_group();
    Group& ui_ = add_group();
    Node* play_button_ = nullptr;
    bool touch_enabled_ = true;
};

}  // namespace nuffo
