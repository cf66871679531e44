/*
 * Builds a full-screen overlay from three layered groups: a patterned back, a scrolling list of
 * cells, and a front bar with the close button. The constructor works out the layout and then
 * calls generate(), which has MoreGames decide what to load and draws whatever list is ready. If
 * nothing is ready, the dots turn until the download check of MoreGames calls generate() again or
 * build(true). The enabled_ flag stays false during both fades and holds back taps, the back key
 * and the close button.
 */
#include "services/games_grid.h"

#include "components/loading.h"
#include "components/parental_gate.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/layout.h"
#include "services/more_games.h"
#include "services/tap_button.h"

namespace nuffo {
namespace {

constexpr Vec2 kIconSize{96, 130};
constexpr double kGapAcross = 15;
constexpr double kGapDown = 10;
constexpr double kTopBar = 53;
constexpr Millis kFade = 200ms;

std::string picture(std::string_view name) { return "images/cross_v3/" + std::string(name); }

}  // namespace

GamesGrid::GamesGrid(Group& parent, MoreGames& games)
    : GameObject(parent), games_(games), back_(add_group()), middle_(add_group()), front_(add_group()) {
    context().log_line("MORE VEMORA GAMES: Creating crosspromo");
    context().block_keys(*this);
    // Back is answered with true on press and release alike, even during a fade; closing takes a
    // press while enabled_ is set.
    on_key("games grid", [this](const KeyEvent& key) {
        if (!key.is_back()) return false;
        if (key.down && enabled_) close();
        return true;
    });

    const Rect area = screen();
    const double width = area.width();
    const double usable = std::min(width, get_safe_width(engine()));
    layout_.columns = area.height() > width ? 4 : 6;
    const double columns = layout_.columns;
    // The row has a margin of 10 on each side, and each column takes its cell plus one gap. With a
    // usable width of 480 and 6 columns, a cell is (480 - 90 - 20) / 6 = 61.7 wide and the scale
    // is 61.7 / 96 = 0.64. On wide screens the scale stops at 1, so the spacing grows but the
    // icons do not.
    layout_.cell_width = (usable - columns * kGapAcross - 20) / columns;
    layout_.cell_height = layout_.cell_width * kIconSize.y / kIconSize.x;
    layout_.scale = std::min(1.0, layout_.cell_width / kIconSize.x);
    layout_.first = {(layout_.cell_width + kGapAcross) / 2 + 10 + (width - usable) / 2,
                     (layout_.cell_height + kGapDown) / 2 + 60};

    Picture& pattern = back_.add_picture(picture("pattern.png"), area.size(), area.centre());
    pattern.set_repeat(area.size() / 128);
    on_touch(pattern, [](const Touch&) {});

    // The view is 48 shorter than the screen and its centre is 24 lower, so it ends at the bottom
    // edge and starts 48 down, 5 units under the top bar.
    list_ = &middle_.add<ScrollView>(
        ScrollView::Params{.size = {width, area.height() - 48}, .at = area.centre() + Vec2{0, 24}});
    const double column_left = layout_.first.x - (layout_.cell_width + kGapAcross) / 2;
    list_->content().add_picture(picture("console_icon.png"), {30, 28}, {column_left + 23, 40});
    list_->content().add_text("More Vemora games!", {.font = Font::rounded, .size = 13, .color = Color::hex(0x55291a)},
                              {column_left + 43, 40}, {0, 0.5});
    // The cells have a group of their own, so that build() can clear them and leave the heading in
    // place.
    cells_ = &list_->content().add_group();

    front_.add_picture(picture("white_bg.png"), {width, kTopBar}, {area.centre().x, area.top}, kTopCentre);
    front_.add_picture(picture("vemora.png"), {70, 40}, {area.left + column_left + 6, area.top}, {0, 0});
    front_.add<TapButton>(TapButton::Params{
        .picture = picture("close_button.png"),
        .size = {38, 38},
        .at = {area.right - get_safe_offset(engine()) - 19 - 10, area.top + kTopBar / 2 - 3},
        .bounce = {{100ms, 1.1025, 0.905}, {93ms, 0.914, 1.092}, {87ms, 1.082, 0.924}, {80ms, 0.933, 1.071}, {67ms, 1}},
        .action = [this] { close(); },
        .check_enabled = [this] { return enabled_; }});

    // This must follow the creation of list_ and cells_, because load_games() may call
    // show_loading() on this grid straight away.
    generate();
    alpha = 0.01;
    animate().to({.alpha = 1}, kFade, Ease::in_sine).then([this] { enabled_ = true; });
}

void GamesGrid::generate() {
    games_.load_games(this);
    // The list is empty here unless load_games() found everything stored, and then build() returns
    // without touching the dots.
    build(false);
}

void GamesGrid::show_loading() {
    if (loading_) return;
    // The middle of the first row: with 6 columns it lies 2.5 steps right of the first cell's
    // centre, between the third and fourth.
    const double middle = layout_.first.x + (layout_.cell_width + kGapAcross) * (layout_.columns / 2.0 - 0.5);
    loading_ = list_->content().add<LoadingDots>(Vec2{middle, layout_.first.y});
}

void GamesGrid::build(bool from_resources) {
    const auto& games = games_.grid_list();
    if (games.empty()) return;
    loading_.destroy();
    cells_->clear();
    const Path folder = from_resources ? engine().folders().resource / "images/cross_v3" : engine().folders().documents;
    for (std::size_t i = 0; i < games.size(); ++i) {
        // With 6 columns, index 8 gives row 1 and column 2.
        const auto row = static_cast<double>(i / layout_.columns);
        const auto column = static_cast<double>(i % layout_.columns);
        Group& cell = cells_->add_group(
            layout_.first + Vec2{column * (layout_.cell_width + kGapAcross), row * (layout_.cell_height + kGapDown)});
        // The cell's contents are placed in unscaled icon units, so scaling the group shrinks the
        // icon and its corner mark together.
        cell.set_scale(layout_.scale);
        cell.add_picture((folder / games[i].icon_name).string(), kIconSize);
        const bool is_new = games[i].is_new;
        cell.add_picture(picture(is_new ? "new_big.png" : "download_button.png"), is_new ? Vec2{36, 36} : Vec2{30, 30},
                         {kIconSize.x * 0.45, -kIconSize.y * 0.45});
        on_touch(cell, [this, &cell, i](const Touch& touch) { touch_cell(cell, i, touch); });
    }
    list_->set_content_length(cells_->bounds_in_parent().bottom + 35);
    list_->locked = list_->content().height() + 35 < screen().height();
    // This has to come after the loop: it clears is_new in the very list that `games` refers to,
    // and the cells choose their corner picture by that flag.
    games_.mark_shown();
}

void GamesGrid::touch_cell(Group& cell, std::size_t index, const Touch& touch) {
    if (!enabled_) return;
    // A vertical drag of more than 10 units is handed to the list for scrolling, before the tap
    // checks, so it works even while another cell bounces.
    if (touch.moved() && std::abs(touch.travel().y) > 10) return list_->take_touch(touch);
    if (touch.phase != Touch::Phase::ended || game_selected_) return;
    game_selected_ = true;
    sounds().button_sound();
    const double scale = layout_.scale;
    // A cell rests at the layout's scale and not at 1, so each step is multiplied by it: at 0.5
    // the steps are 0.45, 0.525 and 0.5.
    bounce(cell, {{80ms, 0.9 * scale}, {100ms, 1.05 * scale}, {80ms, scale}}, {.callback = [this, index] {
               game_selected_ = false;
               const auto& games = games_.grid_list();
               // The list may have been replaced while the cell bounced, so the index is checked
               // again.
               if (index >= games.size()) return;
               const ListedGame game = games[index];
               analytics().log_event("crosspromo_v3", {{"app_name", game.app_name}});
               // The store address is copied into the callback, which then needs neither the list
               // nor `game` when the gate is passed.
               show_parental_gate(*this, [this, store = game.url_store] {
                   if (!store.empty()) engine().open_url("https://" + store);
               });
           }});
}

void GamesGrid::close() {
    // Cleared before the fade, so that a second press or a tap on a cell does nothing while the
    // grid disappears.
    enabled_ = false;
    animate().to({.alpha = 0}, kFade, Ease::in_sine).then([this] { destroy(); });
}

void GamesGrid::on_destroy() {
    context().log_line("MORE VEMORA GAMES: Destroying crosspromo");
    // Stops the download check; a list or icon request that is under way is not cancelled by this.
    games_.on_grid_closed();
}

}  // namespace nuffo
