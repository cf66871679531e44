/*
 * Plays a cooking minigame from the order to the return to the restaurant, as building blocks for
 * tests. A test prepares a session with one waiting guest, enters the kitchen and calls cook,
 * which picks the dish, follows its recipe, decorates, rings the bell and leaves. The smaller
 * gestures at the end serve the recipes. Steps wait for a picture, a sound or a scene, and a wait
 * that runs out throws, so a stuck game ends the test at the step that failed.
 */
#include "support/cook.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/scenes/scenes.h"
#include "minigames/frame/dish_picture.h"
#include "minigames/frame/minigame.h"
#include "support/recipes/recipes.h"

namespace nuffo {
namespace {

// Tacos and sushi share one recipe. A food missing here makes follow_recipe throw, since it looks
// the food up with at().
const std::map<Food, void (*)(Game&)> kRecipes = {
    {Food::kTea, cook_tea},           {Food::kSmoothie, cook_smoothie},
    {Food::kTacos, cook_wrap},        {Food::kSpaghetti, cook_spaghetti},
    {Food::kFries, cook_fries},       {Food::kBbq, cook_bbq},
    {Food::kCoffee, cook_coffee},     {Food::kBurgers, cook_burgers},
    {Food::kPizza, cook_pizza},       {Food::kSushi, cook_wrap},
    {Food::kIcecream, cook_icecream}, {Food::kMuffins, cook_muffins},
    {Food::kPancakes, cook_pancakes}, {Food::kSeafood, cook_seafood},
    {Food::kCakes, cook_cakes},
};

constexpr std::string_view kConfirmButton = "popup_button_thick.png";

void await(Game& game, std::string_view what, const std::function<bool()>& done, Millis patience = 30s) {
    if (!game.wait_until(done, patience)) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
}

void await_picture(Game& game, std::string_view picture) {
    await(game, picture, [&] { return game.sees(picture); });
}

// Expects a cooking scene whose first child is the minigame; with any other child the reference
// cast throws. The result stays null until the minigame has reached its decoration shelf, which is
// what wait_for_bell waits for.
const DishPicture* dish_picture(Game& game) {
    return dynamic_cast<Minigame&>(*game.engine().scenes().current()->children().front()).dish_picture();
}

}  // namespace

Session session_with_order(OrderId dish, CharacterId guest) {
    constexpr double kPatience = 1000;
    Session session;
    session.show_age_gate = false;
    session.game_data.tables_array.resize(kTableCount);
    // Tables and seats count from 1, the arrays from 0. The seat and the order below describe the
    // same guest, so they share the uuid, the dish and the time. The long patience keeps the guest
    // from leaving while the test cooks.
    session.game_data.tables_array[guest.table() - 1].characters[guest.seat() - 1] = SeatRecord{
        .animal_id = 3, .minigame_id = dish, .time_to_finish = kPatience, .uuid = "guest", .has_ordered = true};
    session.game_data.taken_orders_array = {{.character_id = guest,
                                             .minigame_id = dish,
                                             .time_to_finish = kPatience,
                                             .remaining_time = kPatience,
                                             .uuid = "guest"}};
    return session;
}

void enter_kitchen(Game& game, Food food) {
    game.start();
    // Set before the scene is entered, so that the kitchen finds its order when it is built.
    game.context().flags.current_order_id = 1;
    game.enter(cooking_scene_name(food));
}

void pick_variant(Game& game, OrderId dish) {
    await_picture(game, dish.picture());
    game.wait(1300ms);
    game.show(fmt::format("mg{}-0-options", food_id(dish.food)));
    // Drops what was noted so far, so sounds that a recipe counts start from the choice of the
    // dish.
    game.forget();
    game.tap(dish.picture());
}

void follow_recipe(Game& game, Food food) {
    kRecipes.at(food)(game);
    wait_for_bell(game);
}

void wait_for_bell(Game& game) {
    await(game, "the decoration shelf", [&] { return dish_picture(game) != nullptr; });
    game.wait(200ms);
}

// Valid only once wait_for_bell has returned; before that there is no picture to point to.
Vec2 dish_centre(Game& game) { return dish_picture(game)->position; }

void decorate(Game& game, int decoration, Vec2 from_centre) {
    // Copies on the dish come first, since the shelf is in front of it.
    const Vec2 plate = game.centre_of(fmt::format("decorations/decoration_{}.png", decoration));
    game.down(plate);
    game.move(plate - Vec2{0, 15});
    game.slide(dish_centre(game) + from_centre);
    game.up();
    game.wait(450ms);
}

void close_advert(Game& game) {
    // An advert need not appear; without its cross there is nothing to do.
    if (const auto cross = game.find("xpcache/close.png")) {
        game.tap(cross->bounds.centre());
        game.wait(500ms);
    }
}

void ring_bell(Game& game) {
    game.tap("bell_ring.png");
    await_picture(game, kConfirmButton);
    game.wait(500ms);
}

void leave_kitchen(Game& game) {
    close_advert(game);
    game.tap(kConfirmButton);
    await(game, "the restaurant", [&] { return game.scene() == "scene_main"; });
}

// Starts in an entered kitchen and ends in the restaurant. The order is fixed, as each step waits
// for or uses what the one before it brought up.
void cook(Game& game, OrderId dish) {
    pick_variant(game, dish);
    follow_recipe(game, dish.food);
    decorate(game, decor::kSpoon, {35, 55});
    game.show(fmt::format("mg{}-8-decorated", food_id(dish.food)));
    ring_bell(game);
    game.show(fmt::format("mg{}-9-finished", food_id(dish.food)));
    leave_kitchen(game);
}

// Counts from the last forget(), so it returns at once if the sound has already been heard often
// enough. To wait for a repeat, pass a higher number.
void wait_for_sound(Game& game, std::string_view sound, int times, Millis patience) {
    await(
        game, sound, [&] { return game.times_heard(sound) >= times; }, patience);
}

void press_button(Game& game, std::string_view unlit_picture) {
    await_picture(game, unlit_picture);
    game.tap(unlit_picture);
}

void carry(Game& game, std::string_view picture, Vec2 to) { game.drag(game.centre_of(picture), to); }

void pour_until_full(Game& game, std::string_view vessel, Vec2 over, Millis flowing, const std::string& pouring_shot,
                     const std::string& full_shot) {
    // The finger stays down from here until the vessel is full: the sound marks that moment, and
    // letting go earlier would break off the pouring.
    game.down(game.centre_of(vessel));
    game.slide(over);
    game.wait(flowing);
    game.show(pouring_shot);
    wait_for_sound(game, "circle_stars");
    game.wait(300ms);
    game.show(full_shot);
    game.up();
}

void lift_out(Game& game, std::string_view cooked, Vec2 to, const std::string& lifted_shot) {
    game.down(game.centre_of(cooked));
    game.slide(to, 1s);
    game.show(lifted_shot);
    game.up();
}

}  // namespace nuffo
