/*
 * Decides at start-up whether the save on the device came from a backup, and if so asks the player
 * to keep it or start afresh. check_restored_backup() goes by a mark file: with the mark present
 * it calls `proceed` at once, and without it the save's contents pick the case. When the question
 * is needed, RestorePrompt takes over `proceed`, and its choose() deletes files if asked, writes
 * the mark and then lets the game go on. The mark is what stops the question from coming back at
 * the next start.
 */
#include "services/restore_prompt.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "foundation/layout.h"
#include "foundation/ui_effects.h"

namespace nuffo {
namespace {

constexpr auto kStateFile = "app_state.json";
constexpr auto kBox = "images/ui/age_gate/box.png";
constexpr double kCardX = 92;
constexpr double kLabelWidth = 130;
// The writing on the cream box; the buttons' labels are white.
constexpr Color kInk = Color::hex(0x7b2300);

void log(const Context& context, std::string_view message) { context.log("LIB_RESTORE_BACKUP", message); }

// Removes the plain entries of the documents folder, one by one, and nothing below or outside it.
void delete_documents(const Context& context) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(context.engine.folders().documents, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code failure;
        // is_directory() follows links, so a link to a folder needs the second test; remove() then
        // takes away the link and leaves its target.
        if (entry.is_directory(failure) && !entry.is_symlink(failure)) {
            log(context, fmt::format("WARNING: {} delete failed: a folder stays", name));
        } else if (std::filesystem::remove(entry.path(), failure)) {
            log(context, fmt::format("WARNING: {} deleted", name));
        } else {
            log(context, fmt::format("WARNING: {} delete failed: {}", name, failure.message()));
        }
    }
}

// The level the player will see after loading the save, for one whose `unlocked_levels` is a number; anything else
// counts as missing.
std::optional<int> saved_level(const Json& saved) {
    if (!member(member(saved, "game_data"), "unlocked_levels").is_number()) return std::nullopt;
    // The save goes through decode_session(), so the number on the card follows the decoded state
    // and not the raw field: 8 unlocked levels after decoding show as level 7.
    return decode_session(to_text(saved)).value().session.game_data.unlocked_levels - 1;
}

// A mark that is there but cannot be read, such as a folder of its name, would stay in the way of the new one, and
// the question would come back at every start. It is moved aside as a damaged save is.
void clear_unreadable_mark(const Context& context) {
    const Path mark = context.engine.folders().documents / kStateFile;
    std::error_code error;
    // symlink_status() does not follow links, so a link that leads nowhere still counts as there.
    if (std::filesystem::exists(std::filesystem::symlink_status(mark, error)) && !read_file(mark, kSettingsBound))
        move_aside(mark);
}

}  // namespace

bool is_first_run(const Context& context) {
    const auto state = load_table(context.engine.folders().documents / kStateFile, kSettingsBound);
    // A readable file whose "first_run" is missing or null counts as a first run too.
    return !state || member(*state, "first_run").is_null();
}

void create_first_run_file(const Context& context) {
    const std::time_t now = context.engine.unix_time();
    std::tm local{};
    localtime_r(&now, &local);
    save_table({{"first_run", now}, {"date", fmt::format("{:%c}", local)}},
               context.engine.folders().documents / kStateFile, kSettingsBound);
}

StockButton& first_run_file_button(const Context& context, Group& parent) {
    return parent.add<StockButton>({.size = {50, 30},
                                    .at = {100, 100},
                                    .normal = {.fill = kWhite, .stroke = Color::hex(0x9e9e9e)},
                                    .pressed = StockButton::Look{.fill = Color::hex(0xb8d8f0)},
                                    .corner_radius = 3,
                                    .stroke_width = 1,
                                    .label = "Create",
                                    .label_style = {.font = Font::plain, .size = 12, .color = kBlack},
                                    .on_release = [&context] { create_first_run_file(context); }});
}

void check_restored_backup(Context& context, Callback proceed) {
    if (context.settings.target_platform != Target::kPlay || !is_first_run(context)) return proceed();
    clear_unreadable_mark(context);
    const auto saved = load_table(context.session_file(), kSaveBound);
    const Json& game_data = saved ? member(*saved, "game_data") : Json();
    // The presence of the key matters, not its value. A save without it and no save at all are
    // both marked at once, so the question does not come up at a later start.
    if (!game_data.is_object() || !game_data.contains("is_autobackup_mode")) {
        log(context, saved ? "WARNING: UPDATED GAME" : "WARNING: NEW GAME");
        create_first_run_file(context);
        return proceed();
    }
    log(context, "WARNING: RESTORED GAME");
    const auto level = saved_level(*saved);
    // The mark is not written on this path, so the next start checks the save again.
    if (!level) return proceed();
    context.engine.stage().add<RestorePrompt>(*level, std::move(proceed));
}

RestorePrompt::RestorePrompt(Group& parent, int saved_level, Callback proceed)
    : GameObject(parent, kContentCentre), proceed_(std::move(proceed)), back_(add_group()), front_(add_group()) {
    const Vec2 size = screen().size();
    back_.add_rect(size, {}, kWhite);
    Picture& pattern = back_.add_picture("images/main_scene/bg/pattern_1.png", size);
    pattern.set_repeat({size.x / 30, size.y / 56});
    pattern.alpha = 0.5;

    // Turned by 90 degrees, the 230 by 397.5 picture appears 397.5 wide, which is why the title's
    // limit is 397.5 - 50 = 347.5.
    front_.add_picture(kBox, {230, 397.5}).rotation = 90;
    Text& title = add_shadowed_text(front_, "Do you want to load saved game?", 20, {0, -86}, kInk);
    set_max_width(*title.parent(), 397.5 - 50);
    add_card(-kCardX, "images/map/nuffo1.png", 0, "START NEW GAME", false);
    add_card(kCardX, "images/map/nuffo2.png", saved_level, "LOAD SAVED GAME", true);

    // Both labels take the smaller of their two scales.
    double scale = 1;
    // Starting from 1, the labels can shrink but not grow. The width is that of the group with
    // text and shadow: if the wider one is 160, both get 130 / 160 = 0.8125.
    for (const Text* label : labels_) scale = std::min(scale, kLabelWidth / label->parent()->width());
    for (Text* label : labels_) label->parent()->set_scale(scale);

    front_.set_scale(0.25);
    // Touches are ignored until this animation ends, since the buttons act in the `choosing` state
    // alone.
    animate(front_).to({.scale = 1}, 150ms, Ease::out_sine).then([this] { state_ = State::choosing; });
}

void RestorePrompt::add_card(double x, const char* picture, int level, const std::string& label, bool keep) {
    Group& card = front_.add_group({x, 12});
    card.add_picture(kBox, {150, 130});
    card.add_picture(picture, {60, 80}, {0, -20});
    add_shadowed_text(card, fmt::format("LEVEL: {}", level), 11, {0, 32}, kInk);

    Group& button = card.add_group({0, 68});
    button.add_picture("images/ui/age_gate/accept_bg.png", {170, 35});
    labels_.push_back(&add_shadowed_text(button.add_group({0, -1}), label, 14, {}, kWhite));
    on_touch(button, [this, &button, keep](const Touch& touch) {
        if (state_ != State::choosing) return;
        if (touch.began()) button.take_focus();
        if (!button.has_focus()) return;
        const bool inside = !touch.has_position || button.bounds().contains(touch.position);
        button.set_scale(inside ? 0.9 : 1);
        if (!touch.released()) return;
        button.release_focus();
        // Letting go outside the button, or a cancelled touch, puts it back to full size without a
        // choice.
        if (!inside || touch.phase == Touch::Phase::cancelled) return button.set_scale(1);
        animate(button).to({.scale = 1}, 500ms, Ease::out_elastic);
        choose(keep);
    });
}

Text& RestorePrompt::add_shadowed_text(Group& group, const std::string& text, double size, Vec2 at, Color color) {
    Group& both = group.add_group(at);
    // The shadow is added first, so it lies under the text. Callers get the upper text and use its
    // parent() to scale both together.
    both.add_text(text, {.font = Font::display, .size = size, .color = kBlack}, {1, 1}).alpha = 0.25;
    return both.add_text(text, {.font = Font::display, .size = size, .color = color});
}

void RestorePrompt::choose(bool keep) {
    // Set before anything else, so another press on either button is ignored during the wait of
    // 250 ms.
    state_ = State::chosen;
    sounds().button_sound();
    log(context(), keep ? "KEEP RESTORED STATE" : "START NEW GAME");
    // Has to come before create_first_run_file(), whose mark lies in the same folder and would be
    // deleted with the rest.
    if (!keep) delete_documents(context());
    after(250ms, [this] {
        create_first_run_file(context());
        // `proceed_` belongs to this object, so it runs before destroy().
        proceed_();
        destroy();
    });
}

}  // namespace nuffo
