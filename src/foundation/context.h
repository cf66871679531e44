#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "foundation/analytics.h"
#include "foundation/design_tables.h"
#include "foundation/events.h"
#include "foundation/hooks.h"
#include "foundation/session.h"
#include "foundation/settings.h"
#include "foundation/sounds.h"
#include "platform/sdk/ad_plugin.h"

namespace nuffo {

struct CharacterStore;

// The cross-fade of start-up and of the home button.
inline constexpr Millis kSceneFade = 100ms;

// What scenes tell each other. The sender sets a flag just before the scene changes, and the receiver clears it.
struct Flags {
    // From start-up
    bool show_tutorial = false;
    bool app_reopened = false;

    // Between the restaurant and a cooking scene. Order ids are places in `taken_orders_array`, counted from 1.
    std::optional<int> current_order_id;
    std::optional<int> new_finished_order_id;
    bool cooking_failed = false;
    bool new_progress_decor = false;

    // Between the restaurant and the level map
    bool progress_full = false;
    bool new_food_sticker = false;
    bool new_food_decoration = false;
    std::optional<Furniture> new_furniture;

    // States that others look at
    bool tutorial_mode = false;
    bool todo_is_visible = false;
    bool radio_on = false;
    bool show_rate_dialog = false;
    bool notifications_init_blocked = false;
};

// What the child has made grow in the restaurant. It stays grown for the run, and is never saved.
struct GrowthFlags {
    bool grown_buds_1 = false;  // the tulips
    bool grown_buds_2 = false;  // the bush
    bool tomato_grown = false;
    bool peppers_grown = false;
    bool crab_scaled = false;  // the oyster
};

// The chalkboard's drawing, as the chalk last left it in this run.
struct Blackboard {
    int icon_id = 1;
    int strokes = 0;
};

// Everything that lives as long as the game runs. Game objects reach it through `context()`.
class Context {
public:
    Context(Engine& engine, Settings settings);
    Context(const Context&) = delete;

    Engine& engine;
    Settings settings;
    Session session;
    Flags flags;
    GrowthFlags grown;
    std::optional<Blackboard> blackboard;
    Sounds sounds{*this};
    Analytics analytics{*this};
    AdPluginDesk ad_plugins{engine.journal()};

    std::unique_ptr<Adverts> adverts = std::make_unique<Adverts>();
    std::unique_ptr<OnlineServices> services = std::make_unique<OnlineServices>();
    std::unique_ptr<DeveloperTools> developer_tools = std::make_unique<DeveloperTools>();

    // The height, in content units, that dragged things keep clear at the top while a banner is up.
    double banner_drag_offset = 0;

    // What all the animals share; the first one makes it.
    std::shared_ptr<CharacterStore> characters;

    // The views of which there is one at a time.
    Weak<Node> parental_gate;
    Weak<Node> touch_blocker;
    // Offers the back key to the current scene's popup layer; true when that took it.
    std::function<bool()> popups_take_back_key;

    Path session_file() const;
    // Writes the whole save state. After a failure, which is logged, the next save makes up for it.
    bool save_session() const;

    // For as long as `view` lives, the back key reaches neither popups nor scenes.
    void block_keys(Owner& view);
    bool keys_blocked() const { return key_holder() != nullptr; }
    // The newest living view that blocks the keys: the only one that should act on them.
    Owner* key_holder() const;

    // Debug output, which appears only while the setting `debug` is on. `log` writes "TAG (time): message".
    void log(std::string_view tag, std::string_view message) const;
    void log_line(std::string_view line) const;
    // As `log`, but under the setting `print_debug`.
    void print_debug(std::string_view tag, std::string_view message) const;

private:
    std::vector<Weak<Owner>> key_blockers_;
};

// The context of the game that a node or service is part of.
inline Context& context_of(const Owner& owner) { return owner.engine().host<Context>(); }

}  // namespace nuffo
