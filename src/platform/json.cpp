/*
 * Turns text into JSON values and back, and reads loosely typed values out of them. Parsing takes
 * two passes: a depth check that builds nothing, then the real parse, so bad text and deep nesting
 * both end as nullopt and not as an exception. The table functions put file reading and writing
 * around that same pair, with a bound on the size.
 */
#include "platform/json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/text.h"

namespace nuffo {

namespace {

constexpr int kMaxDepth = 64;

// Goes over the text once without keeping anything, and fails where containers open deeper than the bound. The
// library's parser with a callback would go over a container again each time one inside it closes.
class DepthCheck final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    // Returning false stops the parse at once. With 64 containers open the next one makes the
    // depth 65, so it is refused before anything inside it is read.
    bool start_object(std::size_t) override { return ++depth_ <= kMaxDepth; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --depth_ >= 0; }
    bool start_array(std::size_t) override { return ++depth_ <= kMaxDepth; }
    bool end_array() override { return --depth_ >= 0; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    int depth_ = 0;
};

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
    DepthCheck check;
    if (!Json::sax_parse(text, &check)) return std::nullopt;
    // With exceptions off, a failure comes back as a discarded value, which must be caught here
    // before it reaches a caller.
    auto value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string to_text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json json_number(double number) {
    // Up to 2^53 every whole double is exact and fits the 64-bit cast below. So 3.0 becomes 3,
    // while 2.5 and 1e17 stay doubles.
    constexpr double kLargestExactInteger = 0x1p53;
    if (!std::isfinite(number)) return 0;
    if (std::trunc(number) == number && std::abs(number) <= kLargestExactInteger) {
        return static_cast<std::int64_t>(number);
    }
    return number;
}

// The result refers into `object`, or to a null that lives as long as the program. Keep `object`
// alive and unchanged while using it.
const Json& member(const Json& object, std::string_view key) {
    static const Json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

bool is_set(const Json& value) { return !value.is_null() && value != false; }

std::optional<double> loose_number(const Json& value) {
    double number = NAN;
    if (value.is_number()) number = value.get<double>();
    if (value.is_string()) {
        std::istringstream text(value.get<std::string>());
        // The second read skips spaces and must find nothing: "12 " gives 12, while "12abc" and an
        // empty text give nullopt.
        if (char rest = 0; !(text >> number) || text >> rest) return std::nullopt;
    }
    // A boolean, null, array or object leaves the starting NaN in place, and so gives nullopt
    // here.
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<std::string> loose_text(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return number_text(value.get<double>());
    return std::nullopt;
}

std::optional<Json> load_table(const Path& file, std::size_t bound) {
    const auto text = read_file(file, bound);
    return text ? parse_json(*text) : std::nullopt;
}

bool save_table(const Json& table, const Path& file, std::size_t bound) {
    const std::string text = to_text(table);
    return text.size() <= bound && write_file(file, text);
}

}  // namespace nuffo
