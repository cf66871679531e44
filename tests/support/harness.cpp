/*
 * Launches the application on the driver's engine, ticks it through start-up or on to a scene, and
 * reads back its save.
 */
#include "support/harness.h"

#include <stdexcept>

#include "engine/scenes/scenes.h"

namespace nuffo {

Harness::Harness(const Options& options, Window* window)
    : Driver(options, window), application_(engine(), settings_for(options)) {
    engine().send_system_event(SystemEvent::Type::start);
}

void Harness::start() {
    if (!wait_until([this] { return !scene().empty() && !engine().scenes().fading(); })) {
        throw std::runtime_error("Start-up does not reach a scene");
    }
}

void Harness::enter(std::string_view scene) {
    start();
    engine().scenes().go_to(scene);
    tick();
}

void Harness::quit() {
    // The flag is cleared as it is read, so a second call, such as the destructor's after a test
    // has quit, does not shut down again.
    if (std::exchange(running_, false)) engine().shut_down();
}

Session Harness::saved() {
    const auto decoded = decode_session(read_file(context().session_file(), kSaveBound).value_or(""));
    if (!decoded || !decoded->is_whole) throw std::runtime_error("The save does not decode whole");
    return decoded->session;
}

}  // namespace nuffo
