/*
 * Fills a slide-in panel with buttons from a table and carries out what they ask. entries
 * describes the buttons, load_menu works out where each goes and add_button makes it; the
 * constructor runs this chain once. A released button calls its entry's callback with its id. The
 * overlays opened here are switches with a weak handle that tells whether they are open, so one
 * that was destroyed elsewhere counts as closed and the next press opens it again. For the memory
 * overlay the toolbox is asked instead.
 */
#include "devtools/developer_panel.h"

#include <fmt/core.h>

#include <filesystem>

#include "devtools/frame_rate_meter.h"
#include "devtools/toolbox.h"
#include "engine/core/inspect.h"
#include "engine/particles/particles.h"
#include "foundation/ids.h"
#include "foundation/options_file.h"
#include "platform/error_stream.h"
#include "services/remote_config.h"
#include "services/restore_prompt.h"

namespace nuffo {
namespace {

constexpr PanelColors kGreen{
    .bg = Color::hex(0x008000, 192 / 255.0),
    .stroke = Color::hex(0x006000),
    .logo = Color::hex(0x006000),
    .handle = Color::hex(0x00ff00, 128 / 255.0),
};

constexpr Vec2 kButtonSize{100, 14};
constexpr double kRowStep = kButtonSize.y + 5;
constexpr double kColumnStep = 110;
constexpr int kColumns = 3;
constexpr double kSmallStep = kButtonSize.y + 5;
constexpr TextStyle kLabel{.font = Font::bold, .size = 10, .color = kGreen.logo};
constexpr Color kRed{1, 0, 0};
// How far above the bottom edge the counters stand, clear of the version line of the title.
constexpr double kOverlayLift = 18;
// The handle's green, opaque, so that it reads on the frame.
constexpr Color kCaption = kGreen.handle.with_alpha(1);
constexpr Millis kUnlockDelay = 1500ms;
constexpr auto kTrackingPlugin = "plugin.vemora.nativeutils_1";

}  // namespace

// logging_ takes the debug setting as it is now; switching debug mode later leaves this panel's
// own log as it was.
DeveloperPanel::DeveloperPanel(Group& parent, Toolbox& toolbox)
    : SlidePanel(parent, {.colors = kGreen}), toolbox_(toolbox), logging_(settings().debug) {
    load_menu(entries());
    menu.set_content_length(800);
    log("init()");
}

std::vector<MenuEntry> DeveloperPanel::entries() {
    using enum MenuEntry::Kind;
    const auto then = [](auto action) { return [action](const std::string&) { action(); }; };
    return {
        {"mem_usage", "Mem usage", button,
         then([this] { toolbox_.show_memory_overlay(!toolbox_.memory_overlay_running()); })},
        {"fps", "FPS", button, then([this] { switch_frame_rate_meter(); })},
        // No scene of the game has a debug view of its own.
        {"scene_debug_ui", "Scene Debug UI", button, then([] {})},
        {"debug_mode", "Debug mode", button, then([this] { context().settings.debug = !settings().debug; })},
        {"debug_osd", "Debug OSD", button, then([this] { context().settings.debug_osd = !settings().debug_osd; })},
        {"draw_mode", "Draw mode", button, then([this] { switch_draw_mode(); })},
        {"particles_cnt", "Particles cnt", button, then([this] { switch_particle_count(); })},
        {"enter_frame", type_name(typeid(engine().events())), button, then([this] { dump_event_bus(); })},
        {.kind = line_break},
        {"unlock_levels", "Unlock all levels", button, then([this] { unlock_all_levels(); })},
        {"minigames", "MINI game:", button_set,
         [this](const std::string& id) {
             // Cuts off the 10 characters of "minigames_", so "minigames_7" gives 7. std::stoi
             // throws if no number follows, so the prefix here must match the entry's name above.
             const int number = std::stoi(id.substr(std::string_view("minigames_").size()));
             log(fmt::format("{} {}", id, number));
             engine().scenes().go_to(cooking_scene_name(Food(number)));
         },
         kFoodCount},
        {.kind = line_break},
        {"toggle_safe_zone", "Safe Zone", button, then([this] { switch_safe_zone(); })},
        {.kind = line_break},
        {"rate_data", "Clear rate data", button, then([this] { clear_rate_data(); })},
        {"remote_config", "Remote config", button, then([this] {
             switch_test_panel([this]() -> Node& {
                 return remote_config_test_panel(context(), engine().stage(), {engine().screen().whole.left + 10, 60});
             });
         })},
        {"first_run_file", "First run file", button, then([this] {
             switch_test_panel([this]() -> Node& { return first_run_file_button(context(), engine().stage()); });
         })},
        {.kind = line_break},
        {.kind = line_break},
        {"request_idfa", "Request IDFA", button, then([this] { request_tracking_permission(); })},
    };
}

// Walks the entries with a column counter and the top of the current row. With the constructor's
// table, the first eight buttons fill the rows at 0, 19 and 38; the break after them moves on to
// 57 and the set of small buttons to 76. Two breaks in succession leave an empty row, since each
// adds 19.
void DeveloperPanel::load_menu(const std::vector<MenuEntry>& entries) {
    using enum MenuEntry::Kind;
    Group& content = menu.content();
    int column = 1;
    double top = 0;
    for (const MenuEntry& entry : entries) {
        // An entry that does nothing yet says which it is.
        const auto release = [this, entry](const std::string& id) {
            return [this, entry, id] { entry.callback ? entry.callback(id) : log(entry.label); };
        };
        if (column > kColumns || entry.kind != button) {
            column = 1;
            top += kRowStep;
        }
        if (entry.kind == button) {
            add_button(entry.name, entry.label, {(column - 1) * kColumnStep, top}, kButtonSize.x, release(entry.name));
        } else if (entry.kind == button_set) {
            Text& caption = content.add_text(entry.label, {.font = Font::bold, .size = 10, .color = kCaption},
                                             {0, top + kButtonSize.y}, {0, 1});
            // A caption narrower than 100 puts the first small button at 110, in line with the
            // second column, and the next ones at 129, 148 and so on; a longer caption pushes them
            // right.
            const double first = std::max(kButtonSize.x, caption.width()) + 10;
            for (int i = 1; i <= entry.ids; ++i) {
                const auto id = fmt::format("{}_{}", entry.name, i);
                add_button(id, std::to_string(i), {first + (i - 1) * kSmallStep, top}, kButtonSize.y, release(id));
            }
            // Marks the row as full: the increment below makes it 4, so the next button wraps.
            column = kColumns;
        }
        if (entry.kind != line_break) ++column;
    }
}

void DeveloperPanel::add_button(const std::string& id, const std::string& label, Vec2 top_left, double width,
                                std::function<void()> release) {
    const Vec2 size{width, kButtonSize.y};
    // The button is placed by its centre: a top left of {110, 19} with a width of 100 gives {160,
    // 26}.
    StockButton& made = menu.content().add<StockButton>({
        .size = size,
        .at = top_left + size / 2,
        .normal = {.fill = kGreen.handle, .stroke = kGreen.logo, .label = kGreen.logo},
        .pressed = StockButton::Look{.fill = kGreen.logo, .stroke = kGreen.handle, .label = kGreen.handle},
        .corner_radius = 7,
        .stroke_width = 2,
        .label = label,
        .label_style = kLabel,
        .on_release = std::move(release),
    });
    buttons_.emplace_back(id, &made);
}

StockButton* DeveloperPanel::button(std::string_view id) const {
    // The first entry with this id wins; an unknown id gives null, which callers must expect.
    const auto found = std::ranges::find(buttons_, id, &std::pair<std::string, StockButton*>::first);
    return found == buttons_.end() ? nullptr : found->second;
}

void DeveloperPanel::switch_frame_rate_meter() {
    if (meter_) {
        meter_.destroy();
        meter_ = nullptr;
        return;
    }
    const Rect screen = engine().screen().whole;
    FrameRateMeter& meter =
        toolbox_.frame_rate_meter(engine().stage(), {screen.left + 10, screen.bottom - kOverlayLift});
    meter.framerate.color = kRed;
    meter_ = meter;
}

void DeveloperPanel::switch_particle_count() {
    if (particle_count_) {
        particle_count_.destroy();
        particle_count_ = nullptr;
        return;
    }
    const Vec2 at{engine().screen().whole.left + kContentSize.x / 4, engine().screen().whole.bottom - kOverlayLift};
    Text& count = engine().stage().add_text("", {.font = Font::bold, .size = 8, .color = kRed}, at);
    // The ticker hangs on the text itself, so it ends with the text it refers to; the first tick
    // fills the empty string.
    count.each_tick("particle count", [&count, this] {
        count.set_text(fmt::format("PARTICLES: {}", engine().particles().live_count()));
    });
    particle_count_ = count;
}

void DeveloperPanel::switch_safe_zone() {
    if (safe_zone_) {
        safe_zone_.destroy();
        safe_zone_ = nullptr;
        return;
    }
    const Rect screen = engine().screen().whole;
    const SafeInsets& insets = engine().system().safe_insets;
    const Rect safe{screen.left + insets.left, screen.top + insets.top, screen.right - insets.right,
                    screen.bottom - insets.bottom};
    Shape& outline = engine().stage().add<Shape>(safe.size(), safe.centre(), kTransparent);
    outline.stroke_width = 2;
    outline.stroke_color = kRed;
    safe_zone_ = outline;
}

// Both test panels share one handle, so while one is open, pressing either button closes it and
// opens nothing; a second press is needed to change over.
void DeveloperPanel::switch_test_panel(const std::function<Node&()>& open) {
    if (test_panel_) {
        test_panel_.destroy();
        test_panel_ = nullptr;
        return;
    }
    test_panel_ = open();
}

void DeveloperPanel::switch_draw_mode() {
    using enum Engine::PhysicsDrawing;
    // An empty draw_mode_ is unequal to hybrid, so the first press gives hybrid, the second
    // normal, the third hybrid again.
    draw_mode_ = draw_mode_ == hybrid ? normal : hybrid;
    engine().physics_drawing = *draw_mode_;
}

// Everything that listens to the bus, by event, and each per-tick listener with what its owner holds.
void DeveloperPanel::dump_event_bus() {
    const EventBus& events = engine().events();
    const std::string name = type_name(typeid(events));
    std::string prefix = "-- " + name;
    // std::toupper is undefined for most negative values, hence the unsigned char.
    std::ranges::transform(prefix, prefix.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::vector<const EventBus::Listener*> per_tick;
    // With no tick listeners the event may be missing from the map; the list then stays empty.
    if (const auto ticks = events.listeners().find(TickEvent::kName); ticks != events.listeners().end()) {
        ticks->second.walk([&](const EventBus::Listener& listener) { per_tick.push_back(&listener); });
    }

    const std::string dashes(58, '-');
    std::string dump = fmt::format("\n{}\n{}\n", dashes, name);
    for (const auto& [event, listeners] : events.listeners()) {
        dump += fmt::format("{}\t{}\t{} listeners\n", prefix, event, listeners.count());
    }
    dump += fmt::format("\n{} per-tick listeners\n", name);
    for (std::size_t i = 0; i < per_tick.size(); ++i)
        dump += fmt::format("{}\t{}\t{}\n", prefix, i + 1, per_tick[i]->name);
    dump += fmt::format("\n{} per-tick listeners' owners\n", name);
    for (std::size_t i = 0; i < per_tick.size(); ++i) {
        const Owner* owner = per_tick[i]->owner.get();
        // Skips owners that have ended but keeps the count, so the numbers match the list above.
        if (!owner) continue;
        const Inspected seen = inspect(*owner);
        dump += fmt::format("\n{}\t{}\t{}\n", prefix, i + 1, seen.text);
        for (const Member& member : seen.members()) {
            dump += fmt::format("  {}\t{}\t{}\n", prefix, member.key, member.value.text);
        }
    }
    dump += fmt::format("{}\n{}\n", dashes, dashes);
    print_error("{}\n", dump);
}

// Asks for the menu scene first and changes the data 1.5 s later, which gives the running scene
// time to leave before its tables and orders are emptied. The save comes last so that it holds all
// four changes.
void DeveloperPanel::unlock_all_levels() {
    engine().scenes().go_to("scene_menu");
    after("unlock levels", kUnlockDelay, [this] {
        GameData& data = game_data();
        data.unlocked_levels = kLastLevel;
        data.tables_array.clear();
        data.taken_orders_array.clear();
        data.decoration = {};
        context().save_session();
    });
}

void DeveloperPanel::clear_rate_data() {
    const Path file = options_file(engine().folders());
    std::error_code failure;
    // remove returns false without an error when the file was not there, so only a set `failure`
    // has a message of its own; the other case gets a fixed text.
    if (std::filesystem::remove(file, failure)) {
        log(fmt::format("WARNING: {} deleted", file.string()));
    } else {
        const auto reason = failure ? failure.message() : "No such file or directory";
        log(fmt::format("WARNING: {} delete failed: {}", file.string(), reason));
    }
    // The setting counts in days, and a day has 86400 seconds, so this is ten seconds.
    context().settings.rate_after_days = 10.0 / 86400;
}

void DeveloperPanel::request_tracking_permission() {
    if (!toolbox_.request_tracking_permission()) log(fmt::format("Not available: {}", kTrackingPlugin));
}

void DeveloperPanel::log(const std::string& message) const {
    if (logging_) print_error("DEV_LIB ({}): {}\n", engine().unix_time(), message);
}

}  // namespace nuffo
