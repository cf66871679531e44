/*
 * Plays the game in a window, from the command line to the exit code. The options become settings
 * and an engine setup, the window's facts are written into that setup, and the engine runs until
 * the window loop returns. A standard exception on the way ends as one printed line and exit code
 * 1.
 */
#include <random>

#include "app/application.h"
#include "app/options.h"
#include "engine/window_loop.h"
#include "platform/error_stream.h"
#include "platform/open_files.h"
#include "platform/window.h"

namespace nuffo {
namespace {

void play(const Options& options) {
    Settings settings = settings_for(options);
    EngineSetup setup = engine_setup_for(options);
    const auto window = Window::open("Nuffo Restaurant", options.width, options.height, options.fullscreen);
    // Only borrowed: the window is declared before the engine, so it is destroyed after it.
    setup.window = window.get();
    // The size the window really got, which need not be the one asked for.
    setup.width = window->size().width;
    setup.height = window->size().height;
    setup.seed = std::random_device{}();
    // Drops the fixed date that the options carry for runs without a window.
    setup.date = std::nullopt;

    Engine engine(std::move(setup));
    Application application(engine, std::move(settings));
    engine.send_system_event(SystemEvent::Type::start);
    run_in_window(engine, *window);
    engine.shut_down();
}

}  // namespace
}  // namespace nuffo

int main(int argc, char** argv) try {
    nuffo::guard_standard_streams();
    nuffo::raise_open_file_limit();
    if (const auto options = nuffo::parse_options(nuffo::Program::game, argc, argv)) nuffo::play(*options);
} catch (const std::exception& error) {
    nuffo::print_error("nuffo-restaurant: {}\n", error.what());
    return 1;
}
