/*
 * Turns touches into a carry-and-return cycle: the start of a touch takes the focus and picks the
 * tool up, moves carry it, and the end lets it go. The release takes the touch listener away and
 * land() puts it back, so a let_go() override has to lead to land(), directly or through
 * fly_home(), or the tool cannot be picked up again. The pouring tool hangs its sound, tilt and
 * stream on the same steps.
 */
#include "restaurant/props/kit/tool.h"

#include "foundation/layout.h"
#include "restaurant/props/kit/prop_host.h"

namespace nuffo {
namespace {

constexpr Millis kTiltTime = 100ms;

}  // namespace

Tool::Tool(Group& parent, Vec2 home, const Handling& handling)
    : GameObject(parent, home), home_(home), handling_(handling) {
    listen();
}

void Tool::listen() {
    on_touch([this](const Touch& event) { touch(event); });
}

void Tool::touch(const Touch& touch) {
    if (touch.began()) {
        take_focus();
        picked_up();
        // Taken after picked_up(), which may move the tool to another group, as the chalk does. A
        // finger at (110, 60) on a tool at (100, 50) gives a grip of (10, 10).
        grip_ = parent()->from_screen(touch.position) - position;
    } else if (has_focus() && touch.moved()) {
        position = parent()->from_screen(touch.position) - grip_;
        if (handling_.banner_offset) check_object_position(*this, *handling_.banner_offset);
        carried();
    } else if (has_focus()) {
        release_focus();
        remove_touch();
        let_go();
    }
}

void Tool::fly_home(bool falls) {
    animate().to({.x = home_.x}, handling_.time_across, Ease::out_sine).then([this, falls] {
        if (falls && handling_.knocks) play_sound("on_floor");
    });
    // Landing hangs on the vertical move, by default the longer one: 533 ms against 267 ms.
    animate().to({.y = home_.y}, handling_.time_down, falls ? Ease::out_bounce : Ease::out_sine).then([this] {
        land();
    });
}

void Tool::land() {
    listen();
    landed();
}

void PouringTool::picked_up() {
    sound_ = play_sound(pour_.sound, {.volume = 1, .loops = kForever});
    animate("tilt").to({.rotation = pour_.tilt}, kTiltTime, Ease::out_sine).then([this] {
        pouring_ = true;
        if (!pour_.stream) return;
        place_stream().start();
        // The world may still be gliding under the held tool; a stream over it keeps to the mouth all the same.
        if (pour_.emits_over_world) keeping_to_mouth_ = each_tick("stream", [this] { place_stream(); });
    });
}

void PouringTool::carried() {
    if (pouring_ && pour_.stream) place_stream();
}

void PouringTool::let_go() {
    pouring_ = false;
    keeping_to_mouth_.cancel();
    sound_.stop();
    if (pour_.stream) engine().particles().stop(pour_.stream->emitter);
    // Otherwise a release during the tilt could still set the pouring off afterwards.
    cancel_transition("tilt");
    animate().to({.rotation = 0}, kTiltTime, Ease::out_sine);
    fly_home();
}

Emitter& PouringTool::place_stream() {
    Particles& particles = engine().particles();
    Emitter& emitter = particles.obtain(*pour_.stream);
    if (!pour_.emits_over_world) return emitter.place(*parent(), mouth());
    // The emitter stands in the overlay, but its particles are drawn in the tool's own group.
    particles.type(pour_.stream->type)->draw_group = *parent();
    Group& overlay = host_of(*this).overlay();
    return emitter.place(overlay, overlay.from_screen(parent()->to_screen(mouth())));
}

}  // namespace nuffo
