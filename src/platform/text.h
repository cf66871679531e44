#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nuffo {

// Up to `count` characters of UTF-8 text, from character `first` (counted from 0). Never cuts a character in two.
std::string_view utf8_substring(std::string_view text, std::size_t first, std::size_t count);

// The pieces between separators. An empty first or last piece is left out; empty pieces between are kept.
std::vector<std::string> split(std::string_view text, std::string_view separator = " ");

// A number as files and servers get it: up to 14 significant digits, a whole number without a fraction.
std::string number_text(double number);

}  // namespace nuffo
