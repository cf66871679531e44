/*
 * Builds the buttons over the restaurant and turns their taps into scene changes, scrolling or the
 * sliding of the to-do list. One slot describes a button in both layouts, and place() turns it
 * into screen coordinates. The list and the top right corner exclude each other: what stands in
 * the corner is hidden while the list is out and returns when it closes.
 */
#include "restaurant/hud.h"

#include "foundation/layout.h"
#include "restaurant/hub.h"
#include "restaurant/places.h"
#include "restaurant/scroller.h"
#include "restaurant/service/orders_menu.h"
#include "restaurant/service/records.h"

namespace nuffo {
namespace {

constexpr double kButtonScale = 0.7;
constexpr double kFirstRow = 27 * kButtonScale;
constexpr double kSpacing = 55 * kButtonScale;
constexpr double kMargin = 20;
constexpr double kNegligibleInset = 10;
constexpr int kTicksPerCloudTest = 30;
constexpr double kTodoShift = 100;  // by which the world makes room for the list
constexpr double kDebugPoints = 50;

}  // namespace

Hud::Hud(Group& parent, HubGame& hub)
    : GameObject(parent),
      hub_(hub),
      home_btn(add<HomeButton>(button({false, 0, {}}, [this] { engine().scenes().go_to("scene_menu", kSceneFade); }))),
      present_btn(add<PresentButton>(button({true, 0, 0}, [this] { engine().scenes().go_to("scene_map_new"); }))),
      todo_btn(add<TodoButton>(button({false, 1, 1}, [this] { toggle_todo(); }))),
      chef_btn(add<ChefButton>(button({false, 2, 2}, [this] { hub_.scroller().slide_to(kCounterViewX); }))),
      cloud_btn(add<OrdersCloud>(button({false, 3, 3}, [this] { scroll_to_new_order(); }))) {
    // A setting that was never stored counts as on.
    if (settings().is_vertical_ui() && settings().show_crosspromo_icon.value_or(true)) {
        context().services->add_crosspromo_icon(crosspromo_, place({true, 1, {}}));
    }
    if (settings().debug) {
        auto& lvl_up = add<NextButton>(button({false, 4, 4}, [this] { present_btn.add_points(kDebugPoints); }),
                                       TouchBehaviour::bounce_release);
        lvl_up.alpha = 0.5;
        lvl_up.rotation = -90;
    }
    each_tick("orders cloud", [this] {
        // The tables are searched on every 30th tick only, so the cloud may appear or vanish
        // slightly after a guest's state changes.
        if (++ticks_ % kTicksPerCloudTest == 0) cloud_btn.visible = !waiting_tables().empty();
    });
}

RoundButton::Params Hud::button(const Slot& slot, Callback action) const {
    return {.at = place(slot), .scale = kButtonScale, .callback = std::move(action)};
}

// The vertical layout uses side and row: row 2 lies 2 * 38.5 = 77 below the first. The other
// layout uses the column alone: column 3 lies 115.5 left of the right corner, and no column means
// the left corner.
Vec2 Hud::place(const Slot& slot) const {
    const double inset = get_safe_offset(engine());
    // The inset counts only if it exceeds 10 and the screen is wider than the content. An inset of
    // 40 then moves both sides in by 60, margin included.
    const bool notched = inset > kNegligibleInset && screen().width() > kContentSize.x;
    const Rect corners = screen().grown(-kMargin - (notched ? inset : 0));
    const double top = screen().top + kFirstRow;
    if (settings().is_vertical_ui()) return {slot.on_right ? corners.right : corners.left, top + slot.row * kSpacing};
    return {slot.column ? corners.right - *slot.column * kSpacing : corners.left, top};
}

void Hud::toggle_todo() {
    play_sound("menu_move");
    Scroller& scroller = hub_.scroller();
    if (hub_.orders_menu().is_out()) {
        close_todo();
        // Undoes the shift of +100 made on opening. It starts from the present centre, so
        // scrolling done while the list was out is kept.
        scroller.slide_to(scroller.centre() - kTodoShift, OrdersMenu::kSlideAwayTime, Ease::out_sine);
    } else {
        show_right_corner(false);
        scroller.slide_to(scroller.centre() + kTodoShift, OrdersMenu::kSlideOutTime, Ease::out_sine);
        hub_.orders_menu().slide_out();
    }
}

// Unlike toggle_todo, this leaves the scroll position alone. The test for closing keeps a second
// call from starting the slide again.
void Hud::put_todo_away() {
    if (hub_.orders_menu().is_out() && !hub_.orders_menu().is_closing()) close_todo();
}

void Hud::close_todo() {
    show_right_corner(true);
    hub_.orders_menu().slide_away();
}

void Hud::show_right_corner(bool shown) {
    present_btn.visible = shown;
    crosspromo_.visible = shown;
}

// A table is listed once, however many of its guests have yet to order, and the list runs in order
// of table number.
std::vector<int> Hud::waiting_tables() const {
    std::vector<int> tables;
    for (int table = 1; table <= kTableCount; ++table) {
        if (any_guest_at(game_data(), table, [](const SeatRecord& guest) { return !guest.has_ordered; })) {
            tables.push_back(table);
        }
    }
    return tables;
}

void Hud::scroll_to_new_order() {
    const std::vector<int> tables = waiting_tables();
    // This return also protects the modulo below from a division by zero.
    if (tables.empty()) return;
    // The list may have changed since the last tap, and the modulo brings an old index back into
    // range: index 3 with two tables left gives (3 + 1) % 2 = 0.
    hint_index_ = (hint_index_ + 1) % tables.size();
    hub_.scroller().slide_to(table_place(tables[hint_index_]).x);
}

}  // namespace nuffo
