#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devtools/slide_panel.h"
#include "engine/widgets/stock_button.h"

namespace nuffo {

class Toolbox;
class FrameRateMeter;

// One row of the developer panel's menu.
struct MenuEntry {
    enum class Kind { button, button_set, line_break };

    std::string name{};  // the button's id
    std::string label{};
    Kind kind = Kind::button;
    // Hears the id of the button that was released: the name, or for a set "NAME_I".
    std::function<void(const std::string& id)> callback{};
    int ids = 0;  // a set's small buttons, numbered from 1
};

// The green panel of developer switches that a debug build keeps at the right edge: overlays, settings, the
// physics outlines, a dump of the event bus, and shortcuts into the game.
class DeveloperPanel : public SlidePanel {
public:
    DeveloperPanel(Group& parent, Toolbox& toolbox);

    // Lays out `entries` as buttons: three to a row; a set, and whatever follows a break, on a row of its own.
    void load_menu(const std::vector<MenuEntry>& entries);
    StockButton* button(std::string_view id) const;

private:
    std::vector<MenuEntry> entries();
    void add_button(const std::string& id, const std::string& label, Vec2 top_left, double width,
                    std::function<void()> release);

    void switch_frame_rate_meter();
    void switch_particle_count();
    void switch_safe_zone();
    // Opens a debug panel of a service, or closes the one that is open.
    void switch_test_panel(const std::function<Node&()>& open);
    void switch_draw_mode();
    void dump_event_bus();
    void unlock_all_levels();
    void clear_rate_data();
    void request_tracking_permission();
    void log(const std::string& message) const;

    Toolbox& toolbox_;
    Weak<FrameRateMeter> meter_;
    Weak<Text> particle_count_;
    Weak<Shape> safe_zone_;
    Weak<Node> test_panel_;
    std::optional<Engine::PhysicsDrawing> draw_mode_;
    std::vector<std::pair<std::string, StockButton*>> buttons_;
    bool logging_;
};

}  // namespace nuffo
