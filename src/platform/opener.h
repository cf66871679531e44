#pragma once

#include <string>

#include "platform/files.h"

namespace nuffo {

// Hands a web or store address to the system's browser, without a shell. Any other address is refused.
bool open_in_browser(const std::string& address);

// Shows a page that ships with the game. Never for a path that came from outside.
bool open_local_page(const Path& page);

}  // namespace nuffo
