#include "foundation/session.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/design_tables.h"
#include "platform/json.h"

namespace nuffo {
namespace {

// The values that a stored number may have. The default keeps sums and differences of them far from overflowing.
// Outside them a number is not valid, unless the range `clamps`: then it is brought to the nearer end.
struct Range {
    double low = -1e9;
    double high = 1e9;
    bool clamps = false;
};

constexpr Range kEpochSeconds{0, 1e12};

// Every stored text is short: the longest that the game writes is an animation's name, and a guest's uuid is of a
// fixed length. A longer text is not valid.
struct TextBound {
    std::size_t longest = 64;
};
constexpr TextBound kUuid{36};

// Each record lists its fields once, for both directions. A field that is `required` must be valid for the record
// to be kept at all.

void fields(auto& io, SeatRecord& seat) {
    io.required("animal_id", seat.animal_id, {1, kAnimalCount});
    io("hat_id", seat.hat_id, {0, 19});
    io("ring_id", seat.ring_id, {0, 3});
    io("necklace_id", seat.necklace_id, {0, 11});
    io("minigame_id", seat.minigame_id);
    io("time_to_finish", seat.time_to_finish, {.low = 1});
    io("uuid", seat.uuid, kUuid);
    io("has_ordered", seat.has_ordered);
    io("has_cooked", seat.has_cooked);
    io("is_eating", seat.is_eating);
    io("is_done", seat.is_done);
    io("dirt_alpha", seat.dirt_alpha, {0, 1});
    io("money_left", seat.money_left, {0, 11});
    io("nr_bites", seat.nr_bites, {.low = 0});
    io("food_scale", seat.food_scale);
    io("eating_animations", seat.eating_animations);
    io("min_y", seat.min_y);
}

void fields(auto& io, TableRecord& table) {
    io("table_decoration", table.table_decoration, {1, 6});
    io("table_type", table.table_type, {1, 6});
    io("characters", table.characters);
}

void fields(auto& io, OrderRecord& order) {
    io.required("character_id", order.character_id.number, {1, kTableCount * kSeatsPerTable});
    io.required("minigame_id", order.minigame_id);
    io("time_to_finish", order.time_to_finish, {.low = 1});
    io("remaining_time", order.remaining_time);
    io("finished", order.finished);
    io("uuid", order.uuid, kUuid);
}

void fields(auto& io, Decoration& decoration) {
    io("wallpaper", decoration.wallpaper, {1, 5});
    io("last_pos", decoration.last_pos);
}

void fields(auto& io, GameData& game) {
    // A level or a fill beyond the last one is the most that the game can give, not a reason to start again.
    io("current_progress", game.current_progress, {.low = 0, .high = 100, .clamps = true});
    io("unlocked_levels", game.unlocked_levels, {.low = 1, .high = kLastLevel, .clamps = true});
    io("level_difficulty", game.level_difficulty);
    io("decoration", game.decoration);
    io.when(game.is_autobackup_mode, "is_autobackup_mode", game.is_autobackup_mode);
    io.when(!game.tables_array.empty(), "tables_array", game.tables_array);
    io.when(!game.tables_array.empty() || !game.taken_orders_array.empty(), "taken_orders_array",
            game.taken_orders_array);
}

void fields(auto& io, Session& session) {
    io("music", session.music);
    io("sound", session.sound);
    io("music_volume", session.music_volume);
    io("sound_volume", session.sound_volume);
    io("music_index", session.music_index);
    io("notifications", session.notifications);
    io("gpgs", session.gpgs);
    io("days_in_row", session.days_in_row);
    io.when(session.show_age_gate, "show_age_gate", session.show_age_gate);
    io("game_data", session.game_data);
    io("first_run", session.first_run, kEpochSeconds);
    io("first_day_rate", session.first_day_rate);
    io("xmas_enabled", session.xmas_enabled);
    io("show_rewarded_video", session.show_rewarded_video);
    io("coppa", session.coppa);
    io("adid_removed", session.adid_removed);
    io("notifications_alert_shown", session.notifications_alert_shown);
}

using Seats = decltype(TableRecord::characters);

// Turns a record's fields into a JSON object.
class Writer {
public:
    template <class T>
    static Json encode(T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            return json_number(value);
        } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, OrderId>) {
            return value.number();
        } else if constexpr (std::is_same_v<T, Seats::value_type>) {
            return value ? encode(*value) : Json::object();
        } else if constexpr (std::ranges::range<T>) {
            auto list = Json::array();
            for (auto& entry : value) list.push_back(encode(entry));
            return list;
        } else {
            Writer writer;
            fields(writer, value);
            return std::move(writer.object_);
        }
    }

    void operator()(const char* key, auto& value, Range = {}) { object_[key] = encode(value); }
    void operator()(const char* key, std::string& value, TextBound) { (*this)(key, value); }

    template <class T>
    void operator()(const char* key, std::optional<T>& value, Range = {}) {
        if (value) (*this)(key, *value);
    }

    void required(const char* key, auto& value, Range = {}) { (*this)(key, value); }

    void when(bool is_written, const char* key, auto& value) {
        if (is_written) (*this)(key, value);
    }

private:
    Json object_ = Json::object();
};

// Fills a record's fields from JSON, and leaves a field as it is where the JSON is missing or not valid. A null counts
// as missing, as does an empty object for a free seat.
class Reader {
public:
    // False when anything that the JSON holds was of the wrong kind or out of range, and so was left out.
    template <class Record>
    static bool read_whole(const Json& json, Record& record) {
        bool is_whole = true;
        Reader reader(json, is_whole);
        reader.decode(json, record, {});
        return is_whole;
    }

    void operator()(const char* key, auto& value, Range range = {}) { read(key, value, range); }
    void operator()(const char* key, std::string& value, TextBound bound) { read(key, value, bound); }

    void required(const char* key, auto& value, Range range = {}) {
        const Json& json = member(object_, key);
        if (decode(json, value, range)) return;
        is_complete_ = false;
        if (!json.is_null()) is_whole_ = false;
    }

    void when(bool, const char* key, auto& value) {
        value = {};
        (*this)(key, value);
    }

private:
    Reader(const Json& object, bool& is_whole) : object_(object), is_whole_(is_whole) {}

    void read(const char* key, auto& value, auto bound) {
        const Json& json = member(object_, key);
        if (!decode(json, value, bound) && !json.is_null()) is_whole_ = false;
    }

    template <class Record>
    bool decode(const Json& json, Record& record, Range) {
        if (!json.is_object() && !json.is_null()) is_whole_ = false;
        Reader reader(json, is_whole_);
        fields(reader, record);
        return reader.is_complete_;
    }

    template <class Number>
    requires std::is_arithmetic_v<Number>
    static bool decode(const Json& json, Number& value, Range range) {
        if (!json.is_number()) return false;
        auto number = json.get<double>();
        if (range.clamps) number = std::clamp(number, range.low, range.high);
        if (number < range.low || number > range.high) return false;
        value = static_cast<Number>(number);
        return true;
    }

    static bool decode(const Json& json, bool& value, Range) {
        if (json.is_boolean()) json.get_to(value);
        return json.is_boolean();
    }

    static bool decode(const Json& json, std::string& value, Range) { return decode(json, value, TextBound{}); }

    static bool decode(const Json& json, std::string& value, TextBound bound) {
        if (!json.is_string() || json.get_ref<const std::string&>().size() > bound.longest) return false;
        json.get_to(value);
        return true;
    }

    static bool decode(const Json& json, OrderId& value, Range range) {
        int number = 0;
        decode(json, number, range);
        const auto id = OrderId::from_number(number);
        value = id.value_or(value);
        return id.has_value();
    }

    template <class T>
    bool decode(const Json& json, std::optional<T>& value, Range range) {
        if (T decoded{}; decode(json, decoded, range)) value = std::move(decoded);
        return value.has_value();
    }

    template <class T>
    bool decode(const Json& json, std::vector<T>& list, Range range) {
        if (!json.is_array()) return false;
        for (const auto& entry : json) {
            if (T decoded{}; decode(entry, decoded, range)) {
                list.push_back(std::move(decoded));
            } else {
                is_whole_ = false;
            }
        }
        return true;
    }

    bool decode(const Json& json, Seats& seats, Range range) {
        if (!json.is_array()) return false;
        if (json.size() > seats.size()) is_whole_ = false;
        for (std::size_t i = 0; i < std::min(seats.size(), json.size()); ++i) {
            const bool is_free = json[i].is_null() || json[i] == Json::object();
            if (!decode(json[i], seats[i], range) && !is_free) is_whole_ = false;
        }
        return true;
    }

    const Json& object_;
    bool& is_whole_;
    bool is_complete_ = true;
};

// Without tables the restaurant starts afresh, so nobody is waiting for an order; with any, the dining room is whole.
// False when tables beyond the last were left out.
bool fit_tables(GameData& game) {
    if (game.tables_array.empty()) {
        game.taken_orders_array.clear();
        return true;
    }
    const std::size_t count = game.tables_array.size();
    game.tables_array.resize(std::clamp<std::size_t>(count, kDiningTableCount, kTableCount));
    return count <= kTableCount;
}

}  // namespace

SeatRecord* GameData::guest(CharacterId id) {
    if (id.number < 1 || id.table() > std::ssize(tables_array)) return nullptr;
    auto& seat = tables_array[id.table() - 1].characters[id.seat() - 1];
    return seat ? &*seat : nullptr;
}

std::string encode_session(const Session& session) {
    Session copy = session;  // The field lists serve reading too, so they take their records by reference.
    return to_text(Writer::encode(copy));
}

std::optional<DecodedSession> decode_session(std::string_view text) {
    const auto json = parse_json(text);
    if (!json || !json->is_object()) return std::nullopt;
    DecodedSession decoded;
    decoded.is_whole = Reader::read_whole(*json, decoded.session);
    decoded.is_whole = fit_tables(decoded.session.game_data) && decoded.is_whole;
    return decoded;
}

std::optional<Session> load_session(const Path& file) {
    auto decoded = decode_session(read_file(file, kSaveBound).value_or(""));
    if (!decoded || !decoded->is_whole) move_aside(file);
    if (!decoded) return std::nullopt;
    return std::move(decoded->session);
}

}  // namespace nuffo
