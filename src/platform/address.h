#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuffo {

// Keys and values in the order in which they are sent.
using Query = std::vector<std::pair<std::string, std::string>>;

// The address with the query appended, each key and value percent-encoded, so that no value can add a key of its
// own. An empty address, which stands for "no server", stays empty.
std::string with_query(std::string address, const Query& query);

// An http or https address without blanks or control characters.
bool is_web_address(std::string_view address);

// A web address, or one that names a page in an app store: all that a server may ask the game to open.
bool is_web_or_store_address(std::string_view address);

// What follows the last "/" of an address: the name of the file it fetches.
std::string last_segment(std::string_view address);

// Whether "host" or "host:port" is this machine.
bool is_loopback_host(std::string_view host);

}  // namespace nuffo
