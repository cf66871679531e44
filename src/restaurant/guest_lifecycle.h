#pragma once

#include "components/characters/character.h"

namespace nuffo {

class HubGame;
class Seat;

// Animates the chef and the guests, and lets guests come and go, always where the player cannot see it.
class GuestLifecycle : public GameObject {
public:
    GuestLifecycle(Group& parent, HubGame& hub);

    // Seats a few more guests if a visit would begin with hardly any.
    void fill_empty_room();
    // Fills every free seat on the deck.
    void add_random_vip_guest();

private:
    void tick();
    // Returns whether the player can see the character.
    bool advance(Character& character, double step);
    void look_after_unseen(Seat& seat);
    void send_away(Seat& seat);
    void add_new_random_guests();
    void add_dining_guests(int count);
    // The free seats of those tables that are out of view; the tables are in random order.
    std::vector<Seat*> free_unseen_seats(int first_table, int last_table);
    int count_guests(bool with_vips) const;
    bool is_on_screen(const Character& character) const;

    HubGame& hub_;
    CharacterClock clock_;
};

}  // namespace nuffo
