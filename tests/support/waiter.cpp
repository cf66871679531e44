#include "support/waiter.h"

#include <stdexcept>

#include "engine/scenes/scenes.h"
#include "restaurant/places.h"
#include "restaurant/props/kit/press.h"

namespace nuffo {
namespace {

constexpr double kTableY = 135;

void await(Game& game, const std::string& what, const std::function<bool()>& done, Millis patience = 10s) {
    if (!game.wait_until(done, patience)) throw std::runtime_error("The waiter waited in vain for " + what);
}

double side_of(CharacterId guest) { return guest.seat() == 1 ? 1 : -1; }

SeatRecord saved_guest(Game& game, CharacterId guest) {
    Session saved = game.saved();
    if (const SeatRecord* record = saved.game_data.guest(guest)) return *record;
    throw std::runtime_error("Nobody sits on seat " + std::to_string(guest.number));
}

// Hardly anything but the world takes touches up here.
Vec2 under_ceiling(Game& game, double x) { return {x, game.engine().screen().area.top + 3}; }

void tap_bubble(Game& game, CharacterId guest, const std::string& icon) {
    scroll_to_table(game, guest.table());
    await(game, "a bubble with " + icon, [&] {
        const auto shown = seen_at(game, guest, icon);
        return shown && shown->bounds.width() > 30;
    });
    game.tap(seen_at(game, guest, icon)->bounds.centre());
}

}  // namespace

void open_restaurant(Game& game) {
    game.enter("scene_main");
    skip_intro(game);
}

void skip_intro(Game& game) {
    // The player sees the restaurant once its first frame is shown.
    await(game, "the restaurant", [&] {
        return game.scene() == "scene_main" && !game.engine().scenes().fading() && !game.engine().waits_to_be_shown();
    });
    if (game.sees("tutorial_step1.png")) {
        game.tap("buttons/x.png");
        game.wait(1500ms);
    } else if (!game.sees("buttons/home.png")) {
        game.tap(under_ceiling(game, kContentCentre.x));
    }
}

Vec2 world_point(Game& game, Vec2 in_world) {
    return in_world + Vec2{game.find_all("main_scene/bg/bg_1.png").at(0).bounds.left, kContentCentre.y};
}

double view_centre(Game& game) { return kContentCentre.x - world_point(game, {}).x; }

Vec2 table_point(Game& game, CharacterId guest, Vec2 on_table) {
    return world_point(game, Vec2{table_place(guest.table()).x, kTableY} + on_table);
}

std::optional<Shown> seen_at(Game& game, CharacterId guest, std::string_view name) {
    const Rect half = Rect::around(table_point(game, guest, {100 * side_of(guest), -100}), {200, 300});
    for (const Shown& shown : game.find_all(name)) {
        if (shown.alpha > 0 && half.contains(shown.bounds.centre())) return shown;
    }
    return std::nullopt;
}

void scroll_to(Game& game, double world_x) {
    const Rect view = game.engine().screen().area;
    const double goal = std::clamp(world_x, view.width() / 2, kWorldWidth - view.width() / 2);
    // Clear of the buttons in either layout.
    const double left = view.left + 45;
    const double right = 280;
    // A drag that starts on a prop moves the world only once the finger has gone this far.
    constexpr double kSlop = kDragThreshold + 2;
    const auto way_on = [&] {
        return std::clamp(goal - view_centre(game), left - right + kSlop, right - left - kSlop);
    };
    int drags = 0;
    const auto arrive_or_drag_on = [&] {
        const double way = way_on();
        if (std::abs(way) < 0.01) return true;
        // Every other drag starts further in, in case a prop that keeps its touches hangs under the finger.
        const double inset = ++drags % 2 ? 0 : 120;
        const double from = way > 0 ? right - inset : left + inset;
        // The finger goes past the aim by the slop, and then back as far as the world has gone past it.
        const double beyond = from - way - std::copysign(kSlop, way);
        game.down(under_ceiling(game, from));
        game.slide(under_ceiling(game, beyond), 150ms);
        game.slide(under_ceiling(game, beyond - way_on()), 150ms);
        game.up();
        return false;
    };
    await(game, "the world to scroll", arrive_or_drag_on, kTick * 60);
}

void scroll_to_table(Game& game, int table) { scroll_to(game, table_place(table).x); }

std::vector<CharacterId> waiting_guests(Game& game) {
    Session saved = game.saved();
    std::vector<CharacterId> guests;
    for (int number = 1; number <= kTableCount * kSeatsPerTable; ++number) {
        const SeatRecord* guest = saved.game_data.guest({number});
        if (guest && !guest->has_ordered) guests.push_back({number});
    }
    return guests;
}

OrderId take_order(Game& game, CharacterId guest) {
    // A guest who has sat down since the last step of service is not in the save file yet.
    const SeatRecord* seated = game.context().session.game_data.guest(guest);
    if (!seated) throw std::runtime_error("Nobody sits on seat " + std::to_string(guest.number));
    const OrderId wish = seated->minigame_id;
    tap_bubble(game, guest, wish.picture());
    game.wait(600ms);
    return wish;
}

void open_paper(Game& game, OrderId dish) {
    const Rect view = game.engine().screen().area;
    // Down the list, and then up it.
    constexpr int kStrokesToAnEnd = 7;
    int strokes = 0;
    const auto tap_or_scroll_on = [&] {
        if (!game.sees("todo_bg.png")) {
            game.tap("buttons/to_do.png");
            game.wait(300ms);
        }
        const Rect list = game.find("todo_bg.png").value().bounds.intersected(view);
        std::optional<Vec2> paper;
        for (const Shown& icon : game.find_all(dish.picture())) {
            if (list.grown(-10).contains(icon.bounds.centre())) paper = icon.bounds.centre();
        }
        if (paper) {
            // An order that runs out meanwhile lays the list out anew under the finger, and the tap is lost.
            game.tap(*paper);
            return game.wait_until([&] { return game.scene() == cooking_scene_name(dish.food); }, 1s);
        }
        const Vec2 reach{0, (++strokes <= kStrokesToAnEnd ? 1 : -1) * (view.height() / 2 - 40)};
        game.down(list.centre() + reach);
        game.slide(list.centre() - reach);
        game.wait(200ms);
        game.up();
        game.wait(1s);
        return false;
    };
    await(game, "the kitchen of the paper with " + dish.picture(), tap_or_scroll_on, kTick * 2 * kStrokesToAnEnd);
}

void fetch_tray(Game& game, CharacterId guest) {
    tap_bubble(game, guest, "bubble_done.png");
    game.wait(400ms);
}

void serve(Game& game, CharacterId guest) {
    fetch_tray(game, guest);
    game.tap(game.centre_of("ui/tray.png") - Vec2{0, 10});
    await(game, "the meal to begin", [&] { return saved_guest(game, guest).is_eating; });
}

void tap_payment(Game& game, CharacterId guest) {
    scroll_to_table(game, guest.table());
    for (int second = 0; saved_guest(game, guest).money_left == 0; ++second) {
        if (second == 60) throw std::runtime_error("The guest does not pay");
        game.wait(1s);
    }
    // The coin furthest out is clear of the table's decoration, which may cover the others.
    std::optional<Vec2> coin;
    const Rect pile = Rect::around(table_point(game, guest, {45 * side_of(guest), -35}), {80, 80});
    for (const Shown& shown : game.shown()) {
        if (!shown.name.starts_with("images/ui/money_") || !pile.contains(shown.bounds.centre())) continue;
        if (!coin || (shown.bounds.centre().x - coin->x) * side_of(guest) > 0) coin = shown.bounds.centre();
    }
    game.tap(coin.value());
}

void collect(Game& game, CharacterId guest) {
    tap_payment(game, guest);
    game.wait(700ms);
}

void wipe(Game& game, CharacterId guest) {
    scroll_to_table(game, guest.table());
    const int cleaned = game.times_heard("table_cleaned");
    game.down(game.centre_of("main_scene/sponge.png"));
    for (int stroke = 0; game.times_heard("table_cleaned") == cleaned; ++stroke) {
        if (stroke == 100) throw std::runtime_error("The table does not get clean");
        game.move(table_point(game, guest, {(stroke % 2 ? 25 : 45) * side_of(guest), -25}));
    }
    game.up();
    game.wait(600ms);
}

}  // namespace nuffo
