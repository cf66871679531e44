/*
 * Stores options as flat text and keeps the rate dialog's record among them. Saving writes one
 * record per plain value and one per table entry; loading splits the text and guesses each value's
 * type from its spelling, as no type is stored. The rate functions sit on top: they load the whole
 * map, touch their two keys and write everything back.
 */
#include "foundation/options_file.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "platform/text.h"

namespace nuffo {
namespace {

constexpr auto kRecordEnd = "~";
constexpr auto kSeparator = "<=>";
constexpr auto kSubKey = ":";
constexpr auto kChoiceKey = "rate_dialog_choice";
constexpr auto kDateKey = "rate_dialog_first_show_date";

std::string to_text(const OptionKey& key) {
    if (const auto* number = std::get_if<double>(&key)) return number_text(*number);
    return std::get<std::string>(key);
}

std::string to_text(const OptionValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<double>(&value)) return number_text(*number);
    return std::get<std::string>(value);
}

std::optional<double> number_in(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a finite number: "12a", "inf" and an empty text stay strings.
    if (error != std::errc{} || last != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

OptionKey key_from_text(const std::string& text) {
    if (const auto number = number_in(text)) return *number;
    return text;
}

// A plain value, for a record or for an entry of a table.
template <class Value>
Value value_from_text(const std::string& text) {
    // Tried in the order flag, number, text, so a string spelled "true" or "12" comes back as a
    // flag or a number.
    if (text == "true" || text == "false") return text == "true";
    if (const auto number = number_in(text)) return *number;
    return text;
}

// Reads one record into `options`; a record without a value is left out.
void read_record(const std::string& record, KeyValues& options) {
    // A colon marks an entry of a table: "a:b<=>true" sets b inside table a, while "a<=>true" sets
    // a itself.
    if (record.find(kSubKey) == std::string::npos) {
        if (const auto parts = split(record, kSeparator); parts.size() >= 2) {
            options[key_from_text(parts[0])] = value_from_text<KeyValues::mapped_type>(parts[1]);
        }
        return;
    }
    const auto keys = split(record, kSubKey);
    if (keys.size() < 2) return;
    const auto parts = split(keys[1], kSeparator);
    if (parts.size() < 2) return;
    auto& entry = options[key_from_text(keys[0])];
    // The first entry for a key turns its fresh value into a table, replacing a plain value read
    // earlier; later entries join that table.
    if (!std::holds_alternative<OptionTable>(entry)) entry = OptionTable{};
    std::get<OptionTable>(entry)[key_from_text(parts[0])] = value_from_text<OptionValue>(parts[1]);
}

std::optional<std::int64_t> whole_number(const KeyValues& options, const char* key) {
    constexpr double kLargest = 1e14;
    const auto found = options.find(std::string(key));
    const auto* number = found == options.end() ? nullptr : std::get_if<double>(&found->second);
    // The bound keeps the cast within the range of int64, where a larger double would be undefined
    // behaviour. A fraction is cut off, and a flag or a string under the key counts as absent.
    if (!number || std::abs(*number) > kLargest) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

}  // namespace

bool save_key_values(const KeyValues& options, const Path& file) {
    std::string text;
    const auto add = [&text](const std::string& key, const OptionValue& value) {
        text += key + kSeparator + to_text(value) + kRecordEnd;
    };
    for (const auto& [key, value] : options) {
        std::visit(
            [&](const auto& entry) {
                // The branch must be `constexpr`, because a table has no `to_text` of its own. An
                // empty table writes no record, and so is absent after loading.
                if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, OptionTable>) {
                    for (const auto& [sub, item] : entry) add(to_text(key) + kSubKey + to_text(sub), item);
                } else {
                    add(to_text(key), entry);
                }
            },
            value);
    }
    return write_file(file, text);
}

std::optional<KeyValues> load_key_values(const Path& file) {
    const auto text = read_file(file, kSettingsBound);
    if (!text) return std::nullopt;
    KeyValues options;
    for (const auto& record : split(*text, kRecordEnd)) read_record(record, options);
    return options;
}

Path options_file(const Folders& folders) { return folders.documents / "options.data"; }

RateRecord load_rate_record(const Folders& folders, std::int64_t now) {
    const auto options = load_key_values(options_file(folders)).value_or(KeyValues{});
    const auto choice = whole_number(options, kChoiceKey);
    const auto date = whole_number(options, kDateKey);
    // A missing choice counts as not yet asked; a stored number other than kAsk reads as rated.
    const bool asks = !choice || *choice == static_cast<int>(RateChoice::kAsk);
    const RateRecord record{asks ? RateChoice::kAsk : RateChoice::kRated, date.value_or(now)};
    // Written back only when a part was missing, so that the first call fixes `now` as the date
    // and later calls return that same date.
    if (!choice || !date) save_rate_record(folders, record);
    return record;
}

bool save_rate_record(const Folders& folders, RateRecord record) {
    // Loaded again first, so that the other options in the file survive the rewrite.
    auto options = load_key_values(options_file(folders)).value_or(KeyValues{});
    options[kChoiceKey] = static_cast<double>(record.choice);
    options[kDateKey] = static_cast<double>(record.date);
    return save_key_values(options, options_file(folders));
}

}  // namespace nuffo
