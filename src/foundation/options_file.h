#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/files.h"

namespace nuffo {

// The content of a file of `key<=>value~` records. A value may be a table one level deep, whose entries are written
// as `key:sub<=>value~`. Keys and sub-keys that read as numbers are read back as numbers; an empty value as nothing.
// No key, sub-key or text may hold "~", "<=>" or ":".
using OptionKey = std::variant<double, std::string>;
using OptionValue = std::variant<bool, double, std::string>;
using OptionTable = std::map<OptionKey, OptionValue>;
using KeyValues = std::map<OptionKey, std::variant<bool, double, std::string, OptionTable>>;

bool save_key_values(const KeyValues& options, const Path& file);

// Nothing when the file cannot be read. A last record without its "~" counts as well.
std::optional<KeyValues> load_key_values(const Path& file);

enum class RateChoice { kAsk = 1, kRated = 2 };

// What the rate dialog remembers, in "options.data" of the documents folder.
struct RateRecord {
    RateChoice choice = RateChoice::kAsk;
    std::int64_t date = 0;  // From when the next ask is counted, in seconds since the epoch.

    bool operator==(const RateRecord&) const = default;
};

Path options_file(const Folders& folders);

// The stored record. What is missing of it is first written anew: "ask", counted from `now`.
RateRecord load_rate_record(const Folders& folders, std::int64_t now);

bool save_rate_record(const Folders& folders, RateRecord record);

}  // namespace nuffo
