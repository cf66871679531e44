/*
 * Builds addresses with an encoded query and sorts addresses by scheme or host. All of it works on
 * the text alone, and nothing is looked up or opened.
 */
#include "platform/address.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace nuffo {
namespace {

constexpr std::string_view kWebSchemes[] = {"http://", "https://"};
constexpr std::string_view kStoreSchemes[] = {"market://", "itms-apps://", "itms://", "amzn://", "appmarket://"};

// The parameter is unsigned because iscntrl() is undefined for negative values, which a plain char
// may hold.
bool is_blank_or_control(unsigned char c) { return c == ' ' || std::iscntrl(c); }

// Letters, digits and "-._~" stand for themselves; every other byte becomes "%XX".
std::string percent_encoded(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            // The high four bits give the first digit: "/" is 0x2F and becomes "%2F".
            encoded.append({'%', kHex[byte >> 4], kHex[byte & 15]});
        }
    }
    return encoded;
}

bool has_scheme(std::string_view address, std::span<const std::string_view> schemes) {
    const auto begins_address = [address](std::string_view scheme) {
        const auto lower = [](unsigned char c) { return std::tolower(c); };
        // A scheme with nothing after it is refused. Only the address is lowered, so the schemes
        // in the tables must be in lower case.
        return address.size() > scheme.size() &&
               std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lower);
    };
    return std::ranges::none_of(address, is_blank_or_control) && std::ranges::any_of(schemes, begins_address);
}

}  // namespace

std::string with_query(std::string address, const Query& query) {
    if (address.empty()) return address;
    for (const auto& [key, value] : query) {
        // Looked up afresh for each pair: "a" gains "?x=1" and then "&y=2".
        address += address.find('?') == std::string::npos ? '?' : '&';
        address.append(percent_encoded(key)).append("=").append(percent_encoded(value));
    }
    return address;
}

bool is_web_address(std::string_view address) { return has_scheme(address, kWebSchemes); }

bool is_web_or_store_address(std::string_view address) {
    return is_web_address(address) || has_scheme(address, kStoreSchemes);
}

bool is_loopback_host(std::string_view host) {
    const auto last_non_digit = host.find_last_not_of("0123456789");
    if (last_non_digit != std::string_view::npos && host[last_non_digit] == ':') host = host.substr(0, last_non_digit);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

std::string last_segment(std::string_view address) {
    // Without a "/" the search gives npos, and adding 1 wraps to 0, so the whole address is
    // returned.
    return std::string(address.substr(address.find_last_of('/') + 1));
}

}  // namespace nuffo
