/*
 * Plays the restaurant from any state by looking at what is on the screen and in the saved data,
 * and acting on that. Getting back to the restaurant is a loop of single steps, each taking the
 * first obstacle it recognises, until a step finds none. Serving a meal starts and resumes from
 * there: it picks a guest who is furthest on and does only the stages that guest still lacks. Both
 * loops are bounded and throw when they run out, so a stuck game fails the test instead of hanging
 * it.
 */
#include "support/player.h"

#include <stdexcept>

#include "engine/scenes/scenes.h"
#include "support/cook.h"
#include "support/waiter.h"

namespace nuffo {
namespace {

bool tap_if_seen(Game& game, std::string_view name) {
    const auto shown = game.find(name);
    if (shown) game.tap(shown->bounds.centre());
    return shown.has_value();
}

bool is_open_for_service(Game& game) {
    return game.scene() == "scene_main" && !game.engine().scenes().fading() && game.sees("buttons/home.png");
}

// Returns false when there is nothing left to do.
bool step_towards_restaurant(Game& game) {
    if (tap_if_seen(game, "xpcache/close.png")) return true;
    // The `||` stops at the first button found, so one step makes at most one tap here and the
    // next step looks at the screen anew.
    if (tap_if_seen(game, "No") || tap_if_seen(game, "popup_button_thick.png") || tap_if_seen(game, "popup_x.png")) {
        return true;
    }
    if (game.scene() == "scene_menu") {
        // The sound button goes before play, since a game without sound is sent back out of the
        // restaurant further down.
        if (!tap_if_seen(game, "sound_off_unactive.png")) tap_if_seen(game, "play_unactive.png");
    } else if (game.scene() == "scene_map_new") {
        if (!tap_if_seen(game, "effects/shine.png")) game.back();
        game.wait(2s);
    } else if (game.scene() != "scene_main") {
        game.back();
    } else if (!is_open_for_service(game)) {
        skip_intro(game);
    } else if (game.sees("buttons/x.png")) {
        game.tap("buttons/x.png");
    } else if (game.sees("ui/tray.png")) {
        game.tap(game.centre_of("ui/tray.png") - Vec2{0, 10});
    } else if (!game.context().session.sound) {
        game.back();  // the cook goes by ear
    } else {
        return false;
    }
    return true;
}

// How far the visit has come; nothing when the guest is past serving.
std::optional<int> progress_of(const SeatRecord& guest, CharacterId id, const GameData& saved) {
    // A higher number means further on. A guest who is done counts only while money or dirt is
    // left at the seat.
    if (guest.is_done) return guest.money_left > 0 || guest.dirt_alpha > 0 ? std::optional(4) : std::nullopt;
    if (guest.is_eating) return 3;
    if (guest.has_cooked) return 2;
    if (!guest.has_ordered) return 0;
    // Enough to get to the paper.
    constexpr double kTimeToSpare = 20;
    const auto open = [&](const OrderRecord& order) {
        return order.character_id == id && order.remaining_time > kTimeToSpare;
    };
    // An order with 15 left on its time gives nothing, so that guest is passed over rather than
    // lost halfway through the cooking.
    return std::ranges::any_of(saved.taken_orders_array, open) ? std::optional(1) : std::nullopt;
}

// Of those who are furthest on, any one.
std::optional<CharacterId> next_guest(Game& game) {
    GameData now = game.context().session.game_data;
    std::vector<CharacterId> candidates;
    int furthest = 0;
    for (int number = 1; number <= kTableCount * kSeatsPerTable; ++number) {
        const SeatRecord* guest = now.guest({number});
        const auto progress = guest ? progress_of(*guest, {number}, now) : std::nullopt;
        if (!progress || *progress < furthest) continue;
        // `exchange` hands back the old best, so a better guest empties the list and an equal one
        // joins it. Progress of 0, 2, 2, 1 leaves the second and third guests.
        if (std::exchange(furthest, *progress) < *progress) candidates.clear();
        candidates.push_back({number});
    }
    if (candidates.empty()) return std::nullopt;
    // The seed is the engine's clock, so the same moment with the same candidates gives the same
    // choice.
    return Random(static_cast<std::uint64_t>(game.engine().now().count())).pick(candidates);
}

// Guests come and go only out of sight.
CharacterId wait_for_a_guest(Game& game) {
    for (int round = 0; round < 20; ++round) {
        if (const auto guest = next_guest(game)) return *guest;
        // Even rounds go to the last table and odd ones to the first, so that each end is out of
        // sight in turn.
        scroll_to_table(game, round % 2 ? 1 : kTableCount);
        game.wait(5s);
    }
    throw std::runtime_error("No guest comes");
}

}  // namespace

void return_to_restaurant(Game& game) {
    for (int step = 0; step < 30; ++step) {
        // The wait comes first, so that the tap of the step before can take effect before the
        // screen is read again.
        game.wait(1s);
        if (!step_towards_restaurant(game)) return;
    }
    throw std::runtime_error("No way leads from " + game.scene() + " to the restaurant");
}

OrderId serve_a_meal(Game& game) {
    return_to_restaurant(game);
    const CharacterId id = wait_for_a_guest(game);
    // Looked up afresh at each use, as the game changes its records while it runs and the guest
    // may be gone.
    const auto guest = [&]() -> const SeatRecord* { return game.context().session.game_data.guest(id); };
    // Kept now, because the record may no longer be there when the dish is returned.
    const OrderId dish = guest()->minigame_id;

    if (!guest()->has_ordered) take_order(game, id);
    if (!guest()->has_cooked) {
        open_paper(game, dish);
        cook(game, dish);
        return_to_restaurant(game);
        // The paper may have been that of another guest with the same wish.
        if (!guest() || !guest()->has_cooked) return serve_a_meal(game);
    }
    if (!guest()->is_eating && !guest()->is_done) serve(game, id);
    if (!guest()->is_done || guest()->money_left > 0) {
        collect(game, id);
        return_to_restaurant(game);
    }
    if (guest() && guest()->dirt_alpha > 0) wipe(game, id);
    return dish;
}

Session full_house(int unlocked_levels) {
    Session session;
    session.game_data.unlocked_levels = unlocked_levels;
    session.game_data.tables_array.resize(kTableCount);
    int number = 0;
    for (TableRecord& table : session.game_data.tables_array) {
        for (auto& seat : table.characters) {
            ++number;
            // Numbers run on across tables, so each seat has its own food, hat and uuid. Number 7
            // gets variant 7 % 5 + 1 = 3, and the `+ 1` keeps animals and variants from being 0.
            seat = SeatRecord{.animal_id = number % kAnimalCount + 1,
                              .hat_id = number,
                              .minigame_id = {static_cast<Food>(number), number % 5 + 1},
                              .time_to_finish = 120,
                              .uuid = std::to_string(number)};
        }
    }
    return session;
}

}  // namespace nuffo
