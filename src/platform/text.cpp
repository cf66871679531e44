/*
 * Cuts UTF-8 text by characters, splits it at separators and formats numbers.
 */
#include "platform/text.h"

#include <fmt/core.h>

namespace nuffo {
namespace {

// Bytes after a character's first have 10 as their top bits: "é" is C3 A9, and A9 & C0 gives 80.
bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Stops at the end of the text, so too large a count gives the whole length.
std::size_t bytes_in(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (; characters > 0 && end < text.size(); --characters) {
        ++end;
        while (end < text.size() && continues_character(text[end])) ++end;
    }
    return end;
}

}  // namespace

std::string_view utf8_substring(std::string_view text, std::size_t first, std::size_t count) {
    text.remove_prefix(bytes_in(text, first));
    return text.substr(0, bytes_in(text, count));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // Only one leading separator goes: " a  b " gives "a", "", "b".
    if (text.starts_with(separator)) text.remove_prefix(separator.size());
    while (!text.empty()) {
        // An empty separator would match at 0 for ever, so the text stays whole.
        const auto end = separator.empty() ? std::string_view::npos : text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

std::string number_text(double number) { return fmt::format("{:.14g}", number); }

}  // namespace nuffo
