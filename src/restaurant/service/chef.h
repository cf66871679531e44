#pragma once

#include "components/characters/character.h"

namespace nuffo {

class HubGame;

// The chef behind the counter. He can be poked, or picked up and put down to some work, and his bubble leads the
// player to whatever wants doing.
class Chef : public GameObject {
public:
    Chef(Group& parent, HubGame& hub);

    Character& body() const { return body_; }
    // Changes the bubble when something new wants doing.
    void update_hint();

private:
    std::vector<ChefHint> chores() const;
    void follow_hint();
    void await_tap();
    void await_drag();
    void pick_up(Vec2 finger);
    void carry(Vec2 finger);
    void put_down();
    void land();

    HubGame& hub_;
    Character& body_ = add<Character>();
    Vec2 grip_;
    ChefHint latest_command_ = ChefHint::todo;
    std::vector<ChefHint> prev_commands_;
};

}  // namespace nuffo
