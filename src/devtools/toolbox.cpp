/*
 * Puts the developer tools on the stage when asked and keeps weak references to them, so that the
 * panel, the object browser and the meter are made only when there is none yet. The browser is
 * given the tree from the_program, which starts at the event bus and hangs the stage, settings,
 * session and, where they can be inspected, adverts and services below it. The console and the
 * tracking permission belong to the Toolbox itself.
 */
#include "devtools/toolbox.h"

#include <nlohmann/json.hpp>

#include "devtools/developer_panel.h"
#include "devtools/object_browser.h"
#include "lib_ads/mediated_adverts.h"

namespace nuffo {
namespace {

constexpr double kConsoleFontSize = 6;
constexpr auto kSliderSheet = "slider_sheet.png";

// The bus, and beside its events what else the program keeps for the whole run.
Inspected the_program(Context& context) {
    Inspected root = inspect(context.engine.events());
    // The former member function is copied into the new one, which can then call it without
    // calling itself. Members are gathered afresh at each call; `context` is held by reference and
    // must outlive the tree.
    root.members = [&context, events = root.members] {
        std::vector<Member> members = events();
        members.push_back({"stage", inspect(context.engine.stage())});
        if (const auto* adverts = dynamic_cast<const MediatedAdverts*>(context.adverts.get())) {
            if (const AdLibrary* library = adverts->library()) members.push_back({"adverts", inspect(*library)});
        }
        if (const auto* services = dynamic_cast<const Owner*>(context.services.get())) {
            members.push_back({"services", inspect(*services)});
        }
        members.push_back({"settings", inspect([&context] { return settings_to_json(context.settings); })});
        members.push_back({"session", inspect([&context] { return Json::parse(encode_session(context.session)); })});
        return members;
    };
    return root;
}

// A picture of a slider that developers pick up from the documents folder; one that is there already stays.
void write_slider_sheet(const ObjectBrowser& browser) {
    const Folders& folders = browser.engine().folders();
    const Path file = folders.documents / kSliderSheet;
    if (file_exists(file)) return;
    browser.log(std::string("create asset: ") + kSliderSheet);
    // If the picture can't be read, nothing is written, and a later call tries again.
    if (const auto picture = read_file(folders.resource / "images/devtools" / kSliderSheet, kResourceBound))
        write_file(file, *picture);
}

}  // namespace

Toolbox::Toolbox(Context& context)
    : context_(context),
      console_(context.engine),
      tracking_(make_tracking_permission(context.engine.system(), context.engine.journal())) {}

void Toolbox::start_console() { console_.start({.font_size = kConsoleFontSize}); }

void Toolbox::add_panel() {
    if (!panel_) panel_ = context_.engine.stage().add<DeveloperPanel>(*this);
    // The setting is read at each call, so a later call can still add the browser when the panel
    // is already there.
    if (context_.settings.object_browser) add_object_browser();
}

void Toolbox::add_object_browser() {
    if (browser_) return;
    context_.engine.background = kWhite;
    ObjectBrowser& browser = context_.engine.stage().add<ObjectBrowser>(the_program(context_));
    browser.log("init()");
    write_slider_sheet(browser);
    browser_ = browser;
}

void Toolbox::print_on_console(const std::string& text, Color color) { console_.print(text, color); }

void Toolbox::add_frame_rate_meter(Group& parent, Vec2 at) { frame_rate_meter(parent, at); }

FrameRateMeter& Toolbox::frame_rate_meter(Group& parent, Vec2 at) {
    if (FrameRateMeter* meter = meter_.get()) {
        parent.insert(*meter);
        meter->position = at;
        return *meter;
    }
    // Each new meter is handed the same `last_frame_`, which the Toolbox keeps beyond the life of
    // one meter.
    FrameRateMeter& meter = parent.add<FrameRateMeter>(at, last_frame_);
    meter_ = meter;
    return meter;
}

void Toolbox::show_memory_overlay(bool show) {
    // The old overlay goes first, so showing twice leaves one. The peaks are kept here, outside
    // the overlay.
    memory_overlay_.destroy();
    memory_overlay_ = nullptr;
    if (show) memory_overlay_ = context_.engine.stage().add<MemoryOverlay>(peaks_);
}

// True means that the request was made, not that permission was granted.
bool Toolbox::request_tracking_permission() {
    if (!tracking_) return false;
    tracking_->request_idfa_permission();
    return true;
}

}  // namespace nuffo
