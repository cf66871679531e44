/*
 * Takes one seat through ordering, eating, paying and cleaning, and writes the progress to its
 * save record. restore builds guest, dish, money and dirt from that record, and a new guest is a
 * fresh record put through the same path. From there the guest's callbacks drive the visit: a
 * bubble touch takes the order or opens the tray, the tray calls start_meal, bites shrink the
 * dish, and the finished meal leaves money, which gives way to dirt when collected.
 */
#include "restaurant/service/seat.h"

#include "components/characters/character.h"
#include "restaurant/hub.h"
#include "restaurant/hud.h"
#include "restaurant/props/kit/effects.h"
#include "restaurant/scroller.h"
#include "restaurant/service/cooked_dish.h"
#include "restaurant/service/guest_table.h"
#include "restaurant/service/money_pile.h"
#include "restaurant/service/orders_menu.h"
#include "restaurant/service/seating.h"
#include "restaurant/service/serving_tray.h"
#include "restaurant/service/sponge.h"
#include "restaurant/service/table_decoration.h"

namespace nuffo {
namespace {

constexpr double kGuestScale = 0.7;

constexpr double kBiteSize = 1.0 / 15;
// A dish smaller than this is hidden: from the half-eaten 0.14 one more bite leaves about 0.073,
// so it vanishes.
constexpr double kSmallestDish = 0.09;
// A meal that is restored with this many animations to go shows as half eaten.
constexpr std::size_t kHalfwayAnimations = 11;
constexpr double kHalfEatenScale = 0.14;

// Full dirt of 1 takes about 75 strokes to come down to 0.25, and the next one clears the rest.
constexpr double kDirtPerStroke = 0.01;
constexpr double kLastOfTheDirt = 0.25;  // goes with a single stroke

Picture& add_dirt(Group& layer, int seat) {
    return seat == 1 ? layer.add_picture("images/ui/dirt1.png", {85, 60}, {32.3, -33.6})
                     : layer.add_picture("images/ui/dirt2.png", {65, 50}, {-32.5, -30});
}

}  // namespace

Seat::Seat(Group& parent, HubGame& hub, GuestTable& table, CharacterId id)
    : GameObject(parent), hub_(hub), table_(table), id_(id), dirt_(add_dirt(table.front, id.seat())) {
    show_dirt(0);
}

Character* Seat::guest() const { return guest_.get(); }

// Table and seat numbers count from 1, the arrays from 0: table 3, seat 2 is
// tables_array[2].characters[1].
std::optional<SeatRecord>& Seat::slot() const {
    return game_data().tables_array.at(id_.table() - 1).characters.at(id_.seat() - 1);
}

// Coming and going

void Seat::restore() {
    if (!record()) return;
    const SeatRecord& saved = *record();
    // The guest has to exist first, because resume_meal and the hiding below work on guest_.
    add_guest(saved);
    set_dirt_and_sponge(saved.dirt_alpha);
    set_money(saved.money_left);
    if (saved.is_eating) resume_meal();
    // collect_money sets the dirt to 1, so a finished guest with dirt has already paid and comes
    // back hidden. One whose money still lies there has no dirt yet and stays in view.
    if (saved.is_done && saved.dirt_alpha != 0) guest_->visible = false;
    table_.check_table_for_conversation();
}

void Seat::seat_new_guest() {
    slot() = Seating(context(), hub_.order_time).new_guest(id_.is_vip());
    restore();
    if (!id_.is_vip()) table_.to_front();
}

void Seat::add_guest(const SeatRecord& record) {
    Character& guest = table_.middle.add<Character>(record.animal_id);
    guest_ = guest;
    guest.id = id_;
    guest.position = {73.6 * side(), -15.9};
    guest.scale = Vec2{side(), 1} * kGuestScale;
    guest.set_hat(record.hat_id);
    guest.set_ring(record.ring_id);
    guest.set_necklace(record.necklace_id);
    guest.has_ordered = record.has_ordered;
    guest.has_cooked = record.has_cooked;
    guest.is_eating = record.is_eating;
    guest.is_done = record.is_done;
    guest.add_bubble(record.minigame_id);
    guest.bubble_touch_callback = [this](Character&) { on_bubble_touch(); };
    guest.char_touch_callback = [this](const Character& touched) {
        const bool waits = touched.has_ordered && !touched.has_cooked && !touched.is_eating && !touched.is_done;
        if (waits) hub_.hud().todo_btn.bounce_hint();
    };
    guest.bite_callback = [this] { bite(); };
    guest.eating_anim_callback = [this] { hub_.save_data(); };
    guest.eating_done_callback = [this] { finish_meal(); };
}

void Seat::hide_guest() {
    if (std::exchange(guest_->visible, false)) table_.check_table_for_conversation();
}

void Seat::vacate() {
    guest_.destroy();
    slot().reset();
    // The check comes after the slot is emptied, so that it runs with the seat already free.
    table_.check_table_for_conversation();
}

// Ordering

void Seat::on_bubble_touch() {
    hub_.scroller().cancel_enter_cinematics();
    // An order that is taken but not yet cooked matches neither branch, so the touch does nothing
    // more.
    if (!guest_->has_ordered) {
        take_order();
    } else if (guest_->has_cooked) {
        open_tray();
    }
}

void Seat::take_order() {
    SeatRecord& visit = *record();
    guest_->has_ordered = visit.has_ordered = true;
    play_sound("order_to_notepad");
    guest_->play("sitting_yay");
    hub_.orders_menu().add_order({.character_id = id_,
                                  .minigame_id = visit.minigame_id,
                                  .time_to_finish = visit.time_to_finish,
                                  .remaining_time = visit.time_to_finish,
                                  .uuid = visit.uuid});

    const Breadcrumb crumb(analytics(), "bubble_group_main_2582");
    Picture& icon = guest_->bubble()->icon();
    // The icon has to outlive its bubble: it moves to the hub's layer before remove_bubble, and is
    // destroyed when its flight ends.
    hub_.middle.insert_in_place(icon);
    guest_->remove_bubble();
    TodoButton& button = hub_.hud().todo_btn;
    animate(icon).to({.position = button.to_screen(), .scale = 0.3}, 500ms, Ease::out_sine).then([&icon, &button] {
        icon.destroy();
        button.collect_anim();
    });

    table_.check_table_for_conversation();
    hub_.save_data();
}

void Seat::open_tray() {
    // ServingTray keeps tray_open set while it exists, so a second touch scrolls to the table
    // without stacking another tray.
    if (!guest_->tray_open) hub_.front.add<ServingTray>(hub_, *this);
    hub_.scroller().show_table(id_.table());
}

// Eating

void Seat::start_meal() {
    record()->is_eating = true;
    record()->food_scale = CookedDish::kServedScale;
    record()->nr_bites = 1;
    guest_->start_eating();
    hub_.save_data();
    table_.check_table_for_conversation();
    put_dish_down();
}

void Seat::put_dish_down() {
    dish_ = table_.front.add<CookedDish>(id_, record()->minigame_id, dish_place());
    dish_->take_colors();
}

void Seat::resume_meal() {
    const SeatRecord& saved = *record();
    put_dish_down();
    guest_->nr_bites = saved.nr_bites.value_or(0);
    // The saved animations go in first, since their number decides the dish's size: with 11 left
    // it is 0.14, otherwise the saved scale, or the dish's own if none was saved.
    if (saved.eating_animations) guest_->eating_animations = *saved.eating_animations;
    const bool halfway = guest_->eating_animations.size() == kHalfwayAnimations;
    set_dish_scale(halfway ? kHalfEatenScale : saved.food_scale.value_or(dish_->scale.x));
    guest_->continue_eating();
}

void Seat::record_meal() {
    if (guest_ && guest_->is_eating) record()->eating_animations = guest_->eating_animations;
}

void Seat::set_dish_scale(double size) {
    dish_->set_scale(size);
    dish_->visible = size >= kSmallestDish;
}

void Seat::bite() {
    if (!dish_) return;
    set_dish_scale(dish_->scale.x - kBiteSize);
    record()->nr_bites = guest_->nr_bites;
    record()->food_scale = dish_->scale.x;
    scatter_crumbs();
    hub_.save_data();
}

// The crumbs take the dish's colours, which arrive a little after it is put down: after a bite that comes first, as
// it may when a meal is taken up again, they fly once the colours are there.
void Seat::scatter_crumbs() {
    if (!dish_ || !guest_) return;
    if (!dish_->colors().empty()) return guest_->start_eating_particles(table_, id_.seat(), dish_->colors());
    // One retry is pending at a time, so several bites before the colours arrive give a single
    // burst. The flag is cleared before the retry, which would otherwise stop here.
    if (std::exchange(crumbs_due_, true)) return;
    next_tick([this] {
        crumbs_due_ = false;
        scatter_crumbs();
    });
}

void Seat::finish_meal() {
    SeatRecord& visit = *record();
    visit.is_eating = false;
    visit.is_done = true;
    visit.eating_animations.emplace();
    guest_->eating_animations.clear();
    play_sound("money_stars");
    set_money(draw_payment(visit.minigame_id.food, random()));
    dish_.destroy();
    table_.check_table_for_conversation();
    hub_.save_data();
}

// Paying and cleaning

void Seat::set_money(int value) {
    money_.destroy();
    if (value == 0) return;
    record()->money_left = value;
    money_ = table_.front.add<MoneyPile>(value, Vec2{40 * side(), -35});
    money_->scale.x = -side();
    shoot_seat_stars(*money_, {10, 10}, id_);
    on_touch(*money_, [this](const Touch& touch) {
        if (touch.began()) collect_money();
    });
    table_.decoration().to_front();
}

void Seat::collect_money() {
    const Breadcrumb crumb(analytics(), "collect_money_1");
    // The pile still exists during its flight, so its touch is removed first to keep it from being
    // collected twice.
    money_->remove_touch();
    record()->money_left = 0;
    // The dirt is recorded at once but shown only after the flight: a save made in between
    // restores a dirty table.
    record()->dirt_alpha = 1;
    guest_->play("sitting_yay");
    money_->collect(hub_);
    after(MoneyPile::kFlightTime, [this] { set_dirt_and_sponge(1); });
    hub_.save_data();
}

void Seat::show_dirt(double amount) {
    dirt_.alpha = amount;
    // The small offset keeps the scale above zero at an amount of 0, where the alpha alone hides
    // the picture. is_dirty reads that alpha.
    dirt_.set_scale(amount + 0.0001);
}

void Seat::set_dirt_and_sponge(double amount) {
    show_dirt(amount);
    // At 0 the sponge is left alone, as the table's seats share it and it may be lying at the
    // other one.
    if (is_dirty()) table_.sponge().lay_at(sponge_place());
}

void Seat::wipe(Vec2 at) {
    // The zone covers this half of the table: x runs from 0 to 80 on the right and from -80 to 0
    // on the left, y from -65 to 15.
    const Rect zone = Rect::around({40 * side(), -25}, {80, 80});
    if (!is_dirty() || !point_in_rect(at, zone)) return;
    show_dirt(dirt_.alpha > kLastOfTheDirt ? dirt_.alpha - kDirtPerStroke : 0);
    record()->dirt_alpha = dirt_.alpha;
    // While dirt remains, a stroke changes only the record in memory; save_data is called with the
    // stroke that clears it.
    if (is_dirty()) {
        blow_foam(table_.front, at);
        return;
    }
    sparkle_clean(table_.front, zone.centre());
    play_sound("table_cleaned");
    hub_.save_data();
}

}  // namespace nuffo
