/*
 * Passes an address or a local file to SDL_OpenURL, each only after its own check has passed.
 */
#include "platform/opener.h"

#include <SDL_misc.h>

#include "platform/address.h"

namespace nuffo {

bool open_in_browser(const std::string& address) {
    return is_web_or_store_address(address) && SDL_OpenURL(address.c_str()) == 0;
}

bool open_local_page(const Path& page) {
    return file_exists(page) && SDL_OpenURL(std::filesystem::absolute(page).c_str()) == 0;
}

}  // namespace nuffo
