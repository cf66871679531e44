#pragma once

#include <memory>

#include "devtools/console.h"
#include "devtools/frame_rate_meter.h"
#include "foundation/context.h"
#include "foundation/memory_overlay.h"
#include "platform/sdk/tracking_permission.h"

namespace nuffo {

class DeveloperPanel;
class ObjectBrowser;

// The developer tools of one game. The console is there in every build; the panel, and the object browser that the
// setting `object_browser` asks for, only in a debug build.
class Toolbox final : public DeveloperTools {
public:
    explicit Toolbox(Context& context);

    void start_console() override;
    void add_panel() override;
    void print_on_console(const std::string& text, Color color) override;
    void add_frame_rate_meter(Group& parent, Vec2 at) override;

    Console& console() { return console_; }
    // There is one meter at a time, which the last to ask for it moves to itself. Whoever ends it ends it for all.
    FrameRateMeter& frame_rate_meter(Group& parent, Vec2 at);
    bool memory_overlay_running() const { return memory_overlay_.get() != nullptr; }
    void show_memory_overlay(bool show);
    // False where there is no plugin to ask.
    bool request_tracking_permission();

    DeveloperPanel* panel() const { return panel_.get(); }
    ObjectBrowser* object_browser() const { return browser_.get(); }

private:
    void add_object_browser();

    Context& context_;
    Console console_;
    std::shared_ptr<Millis> last_frame_ = std::make_shared<Millis>();
    Weak<FrameRateMeter> meter_;
    Weak<MemoryOverlay> memory_overlay_;
    MemoryOverlay::Peaks peaks_;
    Weak<DeveloperPanel> panel_;
    Weak<ObjectBrowser> browser_;
    std::unique_ptr<TrackingPermission> tracking_;
};

}  // namespace nuffo
