// Serves the sample site on this machine until it is interrupted: sample_server [PORT]

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "support/loopback_server.h"

// Starts a loopback server on the requested port, prints the game settings that point at it, then
// sleeps while the server object stays in scope.
int main(int argc, char** argv) {
    int port = 8080;
    CLI::App command_line("The maker's servers, with sample answers, on this machine");
    command_line.add_option("port", port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
    CLI11_PARSE(command_line, argc, argv);
    try {
        const nuffo::LoopbackServer server(port);
        // With 0 the argument names no real port, so the address comes from the server.
        fmt::print("Start the game with: --set 'server_host=\"{}\"' --set 'network_mode=\"http://\"'\n", server.host());
        // Piped output is block buffered, so without this the line could stay unseen during the
        // wait.
        std::fflush(stdout);
        pause();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
