/*
 * Decides whether to ask for a rating, shows the plea, and stores the answer with the time it was
 * given. `offer_rate_dialog` reads that record to tell when the next ask is due, so postponing
 * also restarts the wait.
 */
#include "components/popups/rate_dialog.h"

#include "components/parental_gate.h"
#include "foundation/options_file.h"

namespace nuffo {
namespace {

constexpr double kSecondsPerDay = 86400;

void record_answer(const Engine& engine, RateChoice choice) {
    save_rate_record(engine.folders(), {choice, engine.unix_time()});
}

// True once for each install, whether or not the dialog then opens.
bool take_early_ask(Context& context, std::int64_t now) {
    Session& session = context.session;
    const auto& wait = context.settings.rate_after_first_run;
    // Without a recorded first run the age is 0, so a wait of zero or more has not yet passed.
    const auto age = static_cast<double>(now - session.first_run.value_or(now));
    if (!wait || session.first_day_rate == 1 || age <= *wait) return false;
    session.first_day_rate = 1;
    context.save_session();
    return true;
}

}  // namespace

RateDialog::RateDialog(Group& parent, PopupLayer& layer, const Params&) : Popup(parent, layer) {
    constexpr Vec2 kButtonSize{56, 57};
    position.y = 10;
    const double rule_y = add_heading("RATE NUFFO RESTAURANT", 240, 240);
    const Text& plea = add_line("PLEASE TAKE A MOMENT\nTO RATE NUFFO RESTAURANT.\n\nTHANK YOU FOR YOUR SUPPORT.", 12,
                                rule_y + 13, 260);
    add_button("popup_rate.png", kButtonSize, {0, plea.bounds_in_parent().bottom + 10 + kButtonSize.y / 2},
               [this] { rate(); });
    align_content(300, [this] { postpone(); });
}

// The gate outlives this popup, and perhaps the scene.
void RateDialog::rate() {
    // The stage is the asker and only the context is captured, so the callback needs nothing of
    // this popup, which is hidden below. Opening the store page already counts as having rated; a
    // cancelled gate records nothing.
    show_parental_gate(engine().stage(), [&context = context()] {
        context.engine.open_url(context.settings.review_url);
        record_answer(context.engine, RateChoice::kRated);
    });
    layer_.hide_popup();
}

void RateDialog::postpone() {
    // Stored with the present time, so the wait of `rate_after_days` starts over.
    record_answer(engine(), RateChoice::kAsk);
    layer_.hide_popup();
}

bool offer_rate_dialog(PopupLayer& layer) {
    Context& context = layer.context();
    const auto now = context.engine.unix_time();
    const RateRecord record = load_rate_record(context.engine.folders(), now);
    if (!context.flags.show_rate_dialog || !context.settings.rate_dialog) return false;
    // Taken before the record's choice is looked at, so the early ask is spent even for a player
    // who has rated.
    const bool early = take_early_ask(context, now);
    // A setting of 3 makes the dialog due 259200 seconds after the record's date.
    const bool due = static_cast<double>(now - record.date) >= kSecondsPerDay * context.settings.rate_after_days;
    if (record.choice != RateChoice::kAsk || !(early || due)) return false;
    layer.show_popup<RateDialog>({});
    return true;
}

}  // namespace nuffo
