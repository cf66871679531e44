/*
 * Writes log text to stderr and prepares the standard streams and SIGPIPE for that.
 */
#include "platform/error_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace nuffo {

void print_error(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::clearerr(stderr);
}

void guard_standard_streams() {
    // Upwards from 0, so that the numbers below are already taken when a closed one is reopened.
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) == -1) ::open("/dev/null", O_RDWR);  // Takes the lowest free number: this one.
    }
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace nuffo
