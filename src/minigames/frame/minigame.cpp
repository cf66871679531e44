/*
 * Runs a cooking visit from the choice of a variant to the popup after serving. The constructor
 * builds the room and the options shelf; choose records the variant and calls add_food, and
 * lower_options_shelf clears the way for cooking. When the dish is done, finish_dish leads through
 * show_decor_options to raise_decoration_shelf, where the dish moves into a DishPicture. The bell
 * then calls hand_over_dish when touched and show_finished_popup after it has rung. Several steps
 * start in the callback of an animation, since they rely on what it has put in place.
 */
#include "minigames/frame/minigame.h"

#include <fmt/format.h>

#include <stdexcept>

#include "components/buttons/icon_buttons.h"
#include "components/characters/character.h"
#include "components/loading.h"
#include "components/money_particles.h"
#include "components/popups/exit_popup.h"
#include "components/popups/finished_popup.h"
#include "components/popups/popup_layer.h"
#include "engine/display/texture.h"
#include "foundation/layout.h"
#include "minigames/frame/bell.h"
#include "minigames/frame/bursts.h"
#include "minigames/frame/decoration_shelf.h"
#include "minigames/frame/dish_picture.h"
#include "minigames/frame/hand_over.h"
#include "minigames/frame/options_shelf.h"

namespace nuffo {
namespace {

constexpr Vec2 kWallSize{706, 170};
constexpr Vec2 kTableSize{706, 200};
constexpr double kRoomLift = 80;    // while a shelf is up
constexpr double kChefReach = 100;  // he waits this far outside the screen, and works this far inside

}  // namespace

// The order id is taken out of the flags, so that it serves one visit; when none was set, 1 is
// used. The exit callback names popups_, which is initialised after the button; that works because
// it runs on a tap and not at once.
Minigame::Minigame(Group& parent, const FrameSettings& frame)
    : GameObject(parent),
      frame_(frame),
      chef_nuffo_(add_chef()),
      options_shelf_(front.add<OptionsShelf>({.at = {kContentCentre.x, screen().bottom - 47},
                                              .food = frame.food,
                                              .strip = frame.strip,
                                              .on_choice = [this](int variant) { choose(variant); },
                                              .on_done = [this] { lower_options_shelf(); }})),
      back_button_(ui_.add<XButton>(
          {.at = next_button_pos(engine()), .callback = [this] { popups_.show_popup<ExitPopup>({}); }})),
      popups_(add<PopupLayer>()),
      current_order_id_(std::exchange(flags().current_order_id, std::nullopt).value_or(1)) {
    const std::string wall_picture = frame.own_wall.empty() ? "images/mini_games/bg_1.png" : picture(frame.own_wall);
    wall.add_picture(wall_picture, kWallSize, {kContentCentre.x, screen().top}, kTopCentre);
    // The chef joined back in the initialiser list, before this picture, so the table is drawn
    // over him.
    back.add_picture("images/mini_games/table.png", kTableSize, {kContentCentre.x, table_top()}, kTopCentre);

    // The visit counts as failed until hand_over_dish clears this, whichever way it ends before
    // that.
    flags().cooking_failed = true;
    back.position.y = -kRoomLift;
    read_ahead();
    after(kShowOptionsShelfTime + kShowOptionsShelfDelay, [this] { options_shelf_.spawn_items(); });
}

Minigame& Minigame::of(const Node& node) {
    for (Group* holder = node.parent(); holder; holder = holder->parent()) {
        if (auto* game = dynamic_cast<Minigame*>(holder)) return *game;
    }
    throw std::logic_error("The node is not part of a cooking game");
}

double Minigame::table_top() const { return screen().top + kWallSize.y; }

std::string Minigame::picture(std::string_view name) const {
    return fmt::format("images/mini_games/mg_{}/{}", food_id(frame_.food), name);
}

std::string Minigame::variant_picture(std::string_view name) const {
    // With variant 2, "pan.png" becomes preparation/food_2/pan.png in the food's folder. choose
    // sets variant_, so this is for use from add_food on.
    return picture(fmt::format("preparation/food_{}/{}", variant_, name));
}

void Minigame::log(std::string_view message) const { context().log(cooking_scene_name(frame_.food) + ":", message); }

// The room

Picture& Minigame::add_scenery(Group& layer, const Scenery& scenery) {
    return layer.add_picture(picture(scenery.picture), scenery.size, scenery.at, scenery.anchor);
}

void Minigame::add_scenery(Group& layer, std::initializer_list<Scenery> sceneries) {
    for (const Scenery& scenery : sceneries) add_scenery(layer, scenery);
}

void Minigame::add_wall_shelf(std::initializer_list<Scenery> things, Vec2 at) {
    Group& shelf = wall.add_group(at);
    shelf.add_picture("images/mini_games/shelf2.png", {192, 50});
    add_scenery(shelf, things);
}

Picture& Minigame::add_cutting_board(double x) {
    return back.add_picture("images/mini_games/cutting_board.png", {185, 120}, {x, table_top() + 50});
}

// Pictures that every visit shows later: they are read in the background meanwhile, in the order in which they
// come, so that none of those waits for them. They are kept for as long as the visit.
void Minigame::read_ahead() {
    std::vector<std::string> files;
    for (int variant = 1; variant <= kVariantCount; ++variant) files.push_back(OrderId{frame_.food, variant}.picture());
    std::ranges::copy(star_pictures(), std::back_inserter(files));
    std::ranges::copy(DecorationShelf::pictures(game_data().unlocked_levels), std::back_inserter(files));
    std::ranges::copy(FinishedPopup::pictures(), std::back_inserter(files));
    for (const std::string& file : files) read_ahead_.push_back(engine().textures().load(file));
}

// The chef

Character& Minigame::add_chef() {
    Character& chef = back.add<Character>();
    chef.position = {screen().left - kChefReach, kContentCentre.y + 40};
    chef.scale.x = -1;
    chef.make_chef();
    // The clock lives inside the lambda, which is mutable so that a step can carry on from the one
    // before.
    each_tick("chef", [this, &chef, clock = CharacterClock{}]() mutable { chef.update(clock.step(engine().now())); });
    return chef;
}

void Minigame::walk_chef_in() {
    animate(chef_nuffo_).to({.x = screen().left + kChefReach}, 1000ms, Ease::out_sine).then([this] {
        chef_nuffo_.play("standing_waving");
    });
}

void Minigame::watch(Node& node) {
    chef_nuffo_.eyes_target = node;
    chef_nuffo_.set_follow_eyes(true);
}

void Minigame::stop_watching() { chef_nuffo_.set_follow_eyes(false); }

// Choosing and cooking

void Minigame::choose(int variant) {
    // The variant must be known before add_food, since variant_picture builds its paths from it.
    variant_ = variant;
    if (!frame_.darkness_fades_with_shelf) options_shelf_.fade_darkness();
    add_food();
}

void Minigame::lower_options_shelf() {
    if (frame_.darkness_fades_with_shelf) options_shelf_.fade_darkness();
    animate(back).to({.y = 0}, 300ms, Ease::out_sine);
    const Tween slide = animate(options_shelf_).to({.y = screen().bottom + frame_.shelf_depth}, 500ms, Ease::out_sine);
    if (frame_.chef_waits_for_shelf) {
        slide.then([this] { walk_chef_in(); });
    } else {
        walk_chef_in();
    }
}

Dish& Minigame::new_food(Vec2 at) {
    food_ = back.add<Dish>(at);
    return *food_;
}

void Minigame::start_money_particles(Group& layer, Vec2 at) {
    play_sound(frame_.money_sound);
    shoot_money_stars(layer, at);
}

void Minigame::start_star_particles(Group& layer, Vec2 at) {
    // The rings mark that the burst has happened, so a second call in a visit does nothing and
    // makes no sound.
    if (star_rings_exist(engine())) return;
    play_sound("circle_stars");
    shoot_star_rings(layer, at);
    if (frame_.sparkle && settings().shader_stars) shader_stars(layer, at, *frame_.sparkle);
}

void Minigame::finish_dish(Millis decor_delay) {
    start_star_particles(front, food().position);
    after(decor_delay, [this] { show_decor_options(); });
}

// Decorating and serving

void Minigame::show_decor_options() {
    chef_nuffo_.scale.x = 1;
    animate(chef_nuffo_).to({.x = screen().left - kChefReach}, 1000ms, Ease::in_sine);

    back_button_.visible = false;
    // With the screen's top at 0 the table top is at 170, so an at.y of 30 counted from there
    // gives 200.
    const Vec2 place = frame_.bell.at + Vec2{0, frame_.bell.from_table_top ? table_top() : 0};
    bell_ = &back.add<Bell>({.at = place,
                             .ui = &ui_,
                             .on_touch = [this] { hand_over_dish(); },
                             .on_rung = [this] { after(200ms, [this] { show_finished_popup(); }); }});
    make_room_for_bell();
    animate(*bell_).from({.x = screen().right + 150}, 250ms, Ease::out_sine).then([this] { raise_decoration_shelf(); });
}

void Minigame::raise_decoration_shelf() {
    auto& shelf = front.add<DecorationShelf>(Vec2{kContentCentre.x, screen().bottom + 100});
    animate(back).wait(300ms).to({.y = -kRoomLift}, 500ms, Ease::out_sine);
    animate(shelf).to({.y = screen().bottom - 48}, 1000ms, Ease::out_bounce).then([this] {
        // The back layer comes to rest after 800ms and the shelf after 1000ms, so the dish is
        // taken over at its final place; earlier, it would leave back halfway through the lift.
        // Until now a decoration that is let go falls away.
        dish_picture_ = &middle.add<DishPicture>(food());
        // hand_over_dish uses dish_picture_ without a check, so the bell takes no touch before
        // there is one.
        bell_->enable_touch();
        drop_sprinkles();
    });
}

void Minigame::hand_over_dish() {
    save_success(*dish_picture_, current_order_id_);
    dish_picture_->jerk_snapshot();
    flags().cooking_failed = false;
    // An empty handler over the whole screen takes the touches, so that no decoration is added
    // after the picture has been saved.
    front.add_touch_area(screen().size(), screen().centre()).on_touch([](const Touch&) {});
}

void Minigame::show_finished_popup() {
    popups_.show_popup<FinishedPopup>(
        {.dish = {frame_.food, variant_}, .on_close_callback = [this] { add<LoadingCover>(); }});
}

void Minigame::on_back_button_pressed() {
    // While the bell slides in and the shelf rises, the key does nothing: the exit button is
    // already hidden, and the dish cannot be served yet.
    if (bell_ && !bell_->listening()) return;
    // A finger may still be holding something, which would otherwise hang there, or go on pouring.
    engine().cancel_touch();
    // With a bell the key rings it and so serves the dish; without one it opens the exit popup.
    bell_ ? bell_->press() : back_button_.tap();
}

}  // namespace nuffo
