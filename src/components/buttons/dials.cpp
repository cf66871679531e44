/*
 * Shows points by sliding a fill picture up behind a mask. An add_points call works out the new
 * progress with progress_after, hands it to fill_to and ends with report_if_full. The number
 * changes at once and only the picture takes its time, so a full dial is reported before it looks
 * full.
 */
#include "components/buttons/dials.h"

#include "components/buttons/todo_button.h"

namespace nuffo {
namespace {

constexpr double kFullPoints = 100;
constexpr double kEmptyLine = 20;

}  // namespace

Dial::Dial(Group& parent, const Params& params, const Kind& kind, int number)
    : RoundButton(parent, params, kind.behaviour),
      kind_(kind),
      fill_(fill_group_.add_picture("images/ui/buttons/button_fill.png", {50, 50}, {0, kEmptyLine}, kTopCentre)) {
    fill_group_.set_mask("images/ui/buttons/button_mask.png");
    front_.add_text(std::to_string(number), {.font = Font::display, .size = 20}, {0, -1});
}

// From 95, ten points give 105, a hundred give exactly 100, and a negative number leaves 95.
double Dial::progress_after(double points) const {
    return points >= kFullPoints ? kFullPoints : progress_ + std::max(points, 0.0);
}

void Dial::fill_to(double progress, bool instant, Callback on_filled) {
    progress_ = progress;
    cancel_transition("fill");
    stop_bounce(*this);
    // The picture hangs from its top edge, and a smaller y is higher. At 0.4 a point the edge goes
    // from 20 when empty to 0 at 50 points and -20 at 100.
    const double line = kEmptyLine - kind_.rise_per_point * progress;
    if (instant) {
        fill_.position.y = line;
        return;
    }
    animate(fill_, "fill")
        .to({.y = line}, 2000ms, Ease::out_sine)
        .then([this] { set_scale(1); })
        .then(std::move(on_filled));
}

void Dial::report_if_full() {
    if (is_full(progress_) && progress_full_callback) progress_full_callback();
}

PresentButton::PresentButton(Group& parent, const Params& params)
    : Dial(parent, params,
           {.behaviour = TouchBehaviour::plain_bounce_release, .rise_per_point = 0.4, .full_at = kFullAt},
           context_of(parent).session.game_data.unlocked_levels - 1),
      shine_(add_hud_shine(back_)) {
    // Progress starts at 0 here, so adding the saved points restores them, up to 100.
    fill_to(progress_after(at_last_level() ? kFullPoints : game_data().current_progress), /*instant=*/true);
}

void PresentButton::add_points(double points) {
    // Past the last level the dial stays full whatever comes in, and a hundred points skip the
    // glow below.
    if (at_last_level()) points = kFullPoints;
    if (points > 0 && points < kFullPoints) shine_.visible = true;
    fill_to(progress_after(points), /*instant=*/false, [this] { shine_.visible = false; });
    game_data().current_progress = progress();
    const auto hide_behind_list = [this] {
        if (!flags().todo_is_visible) return;
        visible = false;
        context().log("lib_ui:", "todo is visble");
    };
    // Has to follow fill_to, which stops any bounce. It lasts 1200ms, so the button hides behind
    // an open list while the 2000ms fill is still running.
    bounce(*this, {{350ms, 1.2}, {300ms, 1}, {350ms, 1.05}, {200ms, 1}}, {.callback = hide_behind_list});
    report_if_full();
}

MapLevelIndicator::MapLevelIndicator(Group& parent, Vec2 at, int id)
    : Dial(parent, {.at = at},
           {.behaviour = TouchBehaviour::drag_through, .rise_per_point = 0.41, .full_at = kFullPoints}, id) {}

void MapLevelIndicator::add_points(double points, bool instant) {
    fill_to(progress_after(points), instant);
    report_if_full();
}

}  // namespace nuffo
