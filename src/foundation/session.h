#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ids.h"
#include "platform/files.h"

namespace nuffo {

// The guest on a seat, and how far the visit has come.
struct SeatRecord {
    int animal_id = 1;
    int hat_id = 0;  // 0 for none, as with the ring and the necklace.
    int ring_id = 0;
    int necklace_id = 0;
    OrderId minigame_id{};
    double time_to_finish = 60;  // In order-clock units of half a second.
    std::string uuid{};          // Tells this guest from a later one on the same seat.
    bool has_ordered = false;
    bool has_cooked = false;
    bool is_eating = false;
    bool is_done = false;
    double dirt_alpha = 0;
    int money_left = 0;
    std::optional<int> nr_bites{};
    std::optional<double> food_scale{};
    std::optional<std::vector<std::string>> eating_animations{};
    std::optional<double> min_y{};  // The top of the decorated dish, measured from the centre of its picture.

    bool operator==(const SeatRecord&) const = default;
};

struct TableRecord {
    std::optional<int> table_decoration{};
    std::optional<int> table_type{};
    std::array<std::optional<SeatRecord>, kSeatsPerTable> characters{};  // Nothing for a free seat.

    bool operator==(const TableRecord&) const = default;
};

// An order that has been taken and not yet served.
struct OrderRecord {
    CharacterId character_id{};
    OrderId minigame_id{};
    double time_to_finish = 60;
    double remaining_time = 60;
    bool finished = false;
    std::string uuid{};

    bool operator==(const OrderRecord&) const = default;
};

// How the restaurant looked when it was last left.
struct Decoration {
    std::optional<int> wallpaper;
    std::optional<double> last_pos;

    bool operator==(const Decoration&) const = default;
};

struct GameData {
    double current_progress = 0;
    int unlocked_levels = 1;  // One more than the level shown to the player.
    double level_difficulty = 10;
    // Empty until the restaurant has first been opened. A save from before the VIP deck has only five tables.
    std::vector<TableRecord> tables_array;
    std::vector<OrderRecord> taken_orders_array;
    Decoration decoration;
    bool is_autobackup_mode = false;

    // The guest on that seat; null when it is free.
    SeatRecord* guest(CharacterId id);

    bool operator==(const GameData&) const = default;
};

// The save state: everything that outlives a run. As constructed, it is a new game.
struct Session {
    bool music = true;
    bool sound = true;
    double music_volume = 0.5;
    double sound_volume = 1;
    int music_index = 1;
    bool notifications = true;
    bool gpgs = true;
    int days_in_row = 1;
    bool show_age_gate = true;  // Leaves the file once it is false.
    GameData game_data;
    std::optional<std::int64_t> first_run;  // Seconds since the epoch.
    std::optional<int> first_day_rate;
    std::optional<bool> xmas_enabled;
    std::optional<bool> show_rewarded_video;
    std::optional<bool> coppa;
    std::optional<bool> adid_removed;
    std::optional<bool> notifications_alert_shown;

    bool operator==(const Session&) const = default;
};

std::string encode_session(const Session& session);

// A save as read from its text.
struct DecodedSession {
    Session session;
    // False when anything in the text was of the wrong kind or out of range, and so was left out. What is missing,
    // as in a save from an older version, and numbers brought to the nearer end of their range, leave it whole.
    bool is_whole = true;
};

// Keeps what is valid and defaults the rest, so that every id in the result is in range. Nothing when the text is
// not a JSON object.
std::optional<DecodedSession> decode_session(std::string_view text);

// Nothing when there is no usable file. One that does not decode whole is moved aside, so that the next save spares
// it; what of it is valid still loads.
std::optional<Session> load_session(const Path& file);

}  // namespace nuffo
