/*
 * Registers the listeners that keep the system bars hidden and the banner offset current, and fits
 * the stage to the design area. Immersive mode runs on an event: start-up, a closed alert and a
 * resume emit it, and one listener records the request in the journal.
 */
#include "foundation/screen_setup.h"

#include "engine/widgets/alert.h"
#include "foundation/context.h"

namespace nuffo {
namespace {

constexpr double kDefaultBannerHeight = 50;

struct SystemUiVisibilityEvent {
    static constexpr std::string_view kName = "setAndroidSystemUiVisibility";
};

}  // namespace

void keep_immersive_mode(Owner& owner) {
    Engine& engine = owner.engine();
    const Context& context = context_of(owner);
    const SystemFacts& system = engine.system();
    // An unknown API level counts as 0, which is below any positive minimum.
    if (!system.is_android() || system.android_api_level.value_or(0) < context.settings.lib_system_ui_min_api) {
        context.log("LIB_SYSTEM_UI", "this system has no immersive mode");
        return;
    }
    const auto ask = [&engine] { engine.events().emit(SystemUiVisibilityEvent{}); };
    owner.listen<SystemUiVisibilityEvent>(
        "immersive mode", [&engine](const auto&) { engine.journal().record("sdk", "system_ui.immersive_sticky"); });
    owner.listen<AlertClosedEvent>("immersive mode", [ask](const auto&) { ask(); });
    owner.listen<SystemEvent>("immersive mode", [ask](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::resume) ask();
    });
    // The first request must follow the registration above, or its listener would miss it.
    ask();
}

void listen_to_banner_changes(Owner& owner) {
    Context& context = context_of(owner);
    context.banner_drag_offset = kDefaultBannerHeight;
    owner.listen<BannerEvent>("banner offset", [&context](const BannerEvent& event) {
        const bool measured = event.action == "show" && event.success && event.pixel_height;
        // The height arrives in pixels: 150 at 3 pixels per unit gives an offset of 50.
        context.banner_drag_offset =
            measured ? *event.pixel_height / context.engine.screen().pixels_per_unit : kDefaultBannerHeight;
    });
}

void add_letterbox(Engine& engine) {
    const Settings& settings = engine.host<Context>().settings;
    const Rect whole = engine.screen().whole;
    // Height and width trade places because the design size is given upright: the defaults make an
    // area at most 704 wide and 360 high.
    const Rect area =
        whole.intersected(Rect::around(kContentCentre, {settings.design_game_height, settings.design_game_width}));
    engine.screen().area = area;
    const Rect bars[] = {
        {whole.left, whole.top, area.left, whole.bottom},
        {area.right, whole.top, whole.right, whole.bottom},
        {whole.left, whole.top, whole.right, area.top},
        {whole.left, area.bottom, whole.right, whole.bottom},
    };
    for (const Rect& bar : bars) {
        // A bar without width or height means that the area reaches that edge.
        if (bar.width() > 0 && bar.height() > 0) engine.stage().add_rect(bar.size(), bar.centre(), kBlack);
    }
}

}  // namespace nuffo
