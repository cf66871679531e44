#pragma once

#include <fmt/core.h>

#include <string_view>

namespace nuffo {

// Everything the game writes to its logs goes through here. A stream that is closed, full or gone loses the text, and
// never stops the game.
void print_error(std::string_view text);

template <class... Args>
void print_error(fmt::format_string<Args...> format, Args&&... args) {
    print_error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

// Gives the three standard streams a place to go where they were closed, so that no file the game opens later takes
// their number and receives what is written to them. A pipe whose reader has gone no longer ends the process.
void guard_standard_streams();

}  // namespace nuffo
