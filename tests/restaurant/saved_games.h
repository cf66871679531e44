#pragma once

#include <initializer_list>

#include "support/waiter.h"

namespace nuffo {

// How far a guest's visit has come.
enum class Stage { waiting, ordered, cooked, eating, paying, dirty };

inline constexpr OrderId kBurger{Food::kBurgers, 2};
inline constexpr OrderId kTea{Food::kTea, 1};

struct SavedGuest {
    CharacterId id;
    Stage stage = Stage::waiting;
    OrderId wish = kBurger;
    double time_left = 120;
};

// A save with these guests, and with four more at the far end of the deck, so that the room does not fill itself.
inline Session saved_game(std::initializer_list<SavedGuest> guests, int unlocked_levels = 1) {
    Session session;
    GameData& game = session.game_data;
    game.unlocked_levels = unlocked_levels;
    game.tables_array.resize(kTableCount, {.table_decoration = 1});
    std::vector<SavedGuest> all(guests);
    for (int number = 11; number <= 14; ++number)
        all.push_back({{number}, Stage::ordered, {Food::kCakes, number - 10}});

    for (const auto& [id, stage, wish, time_left] : all) {
        SeatRecord& seat = game.tables_array[id.table() - 1].characters[id.seat() - 1].emplace(SeatRecord{
            .animal_id = id.number % kAnimalCount + 1,
            .hat_id = id.number,
            .necklace_id = 1,
            .minigame_id = wish,
            .time_to_finish = 120,
            .uuid = "guest " + std::to_string(id.number),
            .has_ordered = stage >= Stage::ordered,
            .has_cooked = stage >= Stage::cooked,
            .is_eating = stage == Stage::eating,
            .is_done = stage >= Stage::paying,
            .dirt_alpha = stage == Stage::dirty ? 1.0 : 0.0,
            .money_left = stage == Stage::paying ? 7 : 0,
        });
        if (!id.is_vip() && (stage == Stage::ordered || stage == Stage::cooked)) {
            game.taken_orders_array.push_back({id, wish, 120, time_left, stage == Stage::cooked, seat.uuid});
        }
    }
    return session;
}

// The record in the save file; nothing for a free seat.
inline std::optional<SeatRecord> saved_seat(Game& game, CharacterId id) {
    return game.saved().game_data.tables_array.at(id.table() - 1).characters.at(id.seat() - 1);
}

// Enters as from the title or the map later in a run, with these flags set.
inline void revisit(
    Game& game, const std::function<void(Flags&)>& set_flags = [](Flags&) {}) {
    game.start();
    game.context().flags.app_reopened = false;
    set_flags(game.context().flags);
    game.enter("scene_main");
}

}  // namespace nuffo
