#include "foundation/options_file.h"

#include <charconv>
#include <cmath>

#include "platform/text.h"

namespace nuffo {
namespace {

constexpr auto kRecordEnd = "~";
constexpr auto kSeparator = "<=>";
constexpr auto kChoiceKey = "rate_dialog_choice";
constexpr auto kDateKey = "rate_dialog_first_show_date";

using Value = KeyValues::mapped_type;

std::string to_text(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<double>(&value)) return number_text(*number);
    return std::get<std::string>(value);
}

Value from_text(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc{} && *end == '\0' && std::isfinite(number)) return number;
    return text;
}

std::optional<std::int64_t> whole_number(const KeyValues& options, const char* key) {
    constexpr double kLargest = 1e14;
    const auto found = options.find(key);
    const auto* number = found == options.end() ? nullptr : std::get_if<double>(&found->second);
    if (!number || std::abs(*number) > kLargest) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

}  // namespace

bool save_key_values(const KeyValues& options, const Path& file) {
    std::string text;
    for (const auto& [key, value] : options) text += key + kSeparator + to_text(value) + kRecordEnd;
    return write_file(file, text);
}

std::optional<KeyValues> load_key_values(const Path& file) {
    auto text = read_file(file);
    if (!text) return std::nullopt;
    text->resize(text->rfind(kRecordEnd) + 1);
    KeyValues options;
    for (const auto& record : split(*text, kRecordEnd)) {
        if (const auto parts = split(record, kSeparator); parts.size() >= 2) options[parts[0]] = from_text(parts[1]);
    }
    return options;
}

Path options_file(const Folders& folders) { return folders.documents / "options.data"; }

RateRecord load_rate_record(const Folders& folders, std::int64_t now) {
    const auto options = load_key_values(options_file(folders)).value_or(KeyValues{});
    const auto choice = whole_number(options, kChoiceKey);
    const auto date = whole_number(options, kDateKey);
    const bool asks = !choice || *choice == static_cast<int>(RateChoice::kAsk);
    const RateRecord record{asks ? RateChoice::kAsk : RateChoice::kRated, date.value_or(now)};
    if (!choice || !date) save_rate_record(folders, record);
    return record;
}

bool save_rate_record(const Folders& folders, RateRecord record) {
    auto options = load_key_values(options_file(folders)).value_or(KeyValues{});
    options[kChoiceKey] = static_cast<double>(record.choice);
    options[kDateKey] = static_cast<double>(record.date);
    return save_key_values(options, options_file(folders));
}

}  // namespace nuffo
