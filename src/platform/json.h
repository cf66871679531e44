#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

// Only declares the JSON type. A source file that works with values includes <nlohmann/json.hpp> itself.

namespace nuffo {

using Json = nlohmann::json;

// Nothing for text that is not JSON, or that is nested too deeply to be copied or printed safely.
std::optional<Json> parse_json(std::string_view text);

// One line of JSON. Bytes that are not UTF-8 are replaced, where the library would throw.
std::string to_text(const Json& value);

// The number as JSON, a whole one without a fraction. JSON has no infinity or NaN: those become 0.
Json json_number(double number);

// The object's member of that name; null when there is none, or `object` is no object.
const Json& member(const Json& object, std::string_view key);

// The servers are loose about kinds. A flag is set when it is there and not false, so 0 and "" are set.
bool is_set(const Json& value);
// A finite number, or a text that spells one.
std::optional<double> loose_number(const Json& value);
// A text, or a number spelled out.
std::optional<std::string> loose_text(const Json& value);

// Nothing when the file is missing or does not decode. One over its bound is moved aside, as `read_file` does.
std::optional<Json> load_table(const Path& file, std::size_t bound);

// Replaces the file as `write_file` does. `bound` is the one that the file is read back with: a table whose text, as
// written, is over it leaves the file as it was, and gives false. That text may be longer than what it was read
// from, as a number such as 1e14 is written in full.
bool save_table(const Json& table, const Path& file, std::size_t bound);

}  // namespace nuffo
