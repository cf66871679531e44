#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/files.h"

namespace nuffo {

// The content of a file of `key<=>value~` records. An entry of a sub-table has the key "key:sub".
using KeyValues = std::map<std::string, std::variant<bool, double, std::string>>;

bool save_key_values(const KeyValues& options, const Path& file);

// Nothing when the file cannot be read. A last record that was cut off is left out.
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
