/*
 * Builds the table of sounds and voice groups from constant lists, once, at the first call of
 * sound_table. Plain names, families, animation noises and animal voices pass through add, which
 * makes the ids and file paths; the last two kinds also become groups. Renamed sounds then
 * overwrite some of those rows, and a few groups are adjusted at the end. That order matters,
 * since the later steps replace or read what the earlier ones stored.
 */
#include "foundation/sound_table.h"

#include <fmt/core.h>

#include <array>

namespace nuffo {
namespace {

// The folders end in a slash because add joins them to the id with nothing between.
constexpr std::string_view kMain = "sfx/";
constexpr std::string_view kCooking = "sfx/cooking/";
constexpr std::string_view kAnimations = "sfx/animations/";

// Sounds of the main folder that play at full volume from a file of their own name.
// clang-format off
constexpr std::string_view kPlainSounds[] = {
    "bg_music", "bottle_jump", "flower_change", "paint_change", "light_on", "light_off", "fireplace",
    "touch_element_show", "picture_move", "picture_release", "menu_move_out", "menu_move", "light_amb_change",
    "flag_move", "door_bell", "doormat", "cancer_feed", "cancer_bubble", "order_to_notepad", "cashier",
    "table_cleaned", "time_5_sec", "chalk_write", "balloon_blow", "pencil_jump", "locker", "new_menu_on_board",
    "on_floor", "circle_stars", "money_stars", "dinner_bell", "into_pot", "food_fall", "blender_operate",
    "knife_helicopter", "knife_cut_01", "knife_cut_02", "knife_return_fly", "shelve_slide", "plate_food_drop",
    "success_playful", "spawn_food", "frying", "food_in_oil", "meat_fall", "grill_noise", "bread_fall",
    "kornet_fall", "freezer", "freezer_door", "owen_door_open", "owen_door_close", "cream_add", "money_fly",
    "grill_start", "radio_rythm", "leaves_fly", "pots_jump", "into_minigame", "tap_water_loop", "shampoo_lop",
    "bubble_blow", "present_open", "level_up", "coffeemaker", "coffee_pot", "nuffo_jump", "sticker", "mole_dig",
    "mole_foot", "mole_sniff",
};
// clang-format on

// One sound, or the numbered takes "name_01", "name_02" and so on.
struct Family {
    std::string_view folder;
    std::string_view name;
    double volume = 1;
    // Zero means a single sound under the bare name. One already means a numbered take, so
    // "b_ouch_open" with one take yields only "b_ouch_open_01".
    int takes = 0;
};

// These get no group and are played by their own ids. "cup_on_table" is listed twice on purpose of
// having both forms: the bare id, and the takes _01 and _02.
constexpr Family kFamilies[] = {
    {kMain, "music_loop_map", 0.6}, {kMain, "book_squeeze", 0.4}, {kMain, "bubble", 0.4, 6},
    {kMain, "balloon_pop", 1, 4},   {kCooking, "cup_on_table"},   {kCooking, "cup_on_table", 1, 2},
    {kCooking, "tea_boil_button"},  {kCooking, "tea_pot_shake"},  {kCooking, "tea_boiling"},
    {kCooking, "tea_pour_loop"},    {kCooking, "all_on_shelf"},   {kCooking, "tea_pot", 0.5, 5},
};

// The noises of what the animals hold and do. Each is also a voice group of its name.
constexpr Family kAnimationSounds[] = {
    {kAnimations, "money_take", 0.8, 4},
    {kAnimations, "dish1", 0.8},
    {kAnimations, "dish2", 0.8},
    {kAnimations, "ham1", 0.6, 3},
    {kAnimations, "ham2", 0.6, 3},
    {kAnimations, "newspaper_noise_5", 0.6, 2},
    {kAnimations, "candy_open", 0.6},
    {kAnimations, "skratch_5", 0.6, 3},
    {kAnimations, "tik_tak", 0.6},
    {kAnimations, "tap", 0.6},
    {kAnimations, "phone_ring_10", 0.6},
    {kAnimations, "snoring_inbreath_33", 0.6},
    {kAnimations, "snoring_outbreath_35", 0.6},
};

struct RenamedSound {
    std::string_view id;
    // The whole path with its folder, unlike the name in Family, but still without an extension.
    std::string_view file;
    double volume = 1;
};

// Some ids here also come out of kVoices. "e_talking_72_01" to "_03" and "e_aam_20" are first
// added with files of their own names, and these rows then point them to other files.
constexpr RenamedSound kRenamedSounds[] = {
    {"button_sound", "sfx/snd_generic"},
    {"clinic_flower_water", "sfx/watering_vege_loop"},
    {"feeding_clutery", "sfx/kitchen_cutlery"},
    {"bg_VIP", "sfx/bg_VIP_baby_baby"},
    {"candle_off_1", "sfx/candle_off_1_restaurant"},
    {"candle_off_2", "sfx/candle_off_2_restaurantHumanBlowCandle"},
    {"candle_on", "sfx/candle_on_VendingMachine"},
    {"bucket_ice", "sfx/vedro_sampanjec_IceChestDump7"},
    {"VIP_light_on", "sfx/VIP_light_input_object_01"},
    {"VIP_light_off", "sfx/VIP_light_object_touch_3"},
    {"VIP_cake_chocolate", "sfx/VIP_chocolate_cake_water_bubble_13"},
    {"candy_shake_1", "sfx/MG13_abakus-candy-shake"},
    {"candy_shake_2", "sfx/MG13_candy-shake-VitaminBottle"},
    {"cake_cover_fall", "sfx/MG15_cake_cover_fall"},
    {"cake_fall", "sfx/MG15_cake_fall_BRICK_SMALL_FALL11"},
    {"cake_open", "sfx/MG15_cake_open_spoon_spawn"},
    {"creme_pour", "sfx/MG15_creme_SuctionMudFart"},
    {"e_aam_20", "sfx/animations/e_mhm_20_03", 0.4},
    {"e_talking_72_01", "sfx/animations/talking_72_01", 0.4},
    {"e_talking_72_02", "sfx/animations/talking_72_02", 0.4},
    {"e_talking_72_03", "sfx/animations/talking_72_03", 0.4},
    {"shake_piggy_bank", "sfx/animations/coins_shake", 0.8},
};

// The order is fixed by the takes in kVoices, which are matched by position. Inserting a name in
// the middle means inserting a number at the same place in every voice.
constexpr std::array<std::string_view, 9> kUtterances{"mhm_20",      "yay_16",    "talking_42",
                                                      "talking_72",  "haha_26",   "ouch_open",
                                                      "ouch_closed", "tickle_22", "talking_angry_74"};

struct Voice {
    char letter;
    double volume;
    // A number left out at the end would count as zero, which add takes for one unnumbered sound.
    std::array<int, kUtterances.size()> takes;
    std::string_view aam_name;  // the biting sound is named differently from animal to animal
    int aam_takes;
};

constexpr Voice kVoices[] = {
    {'a', 0.9, {3, 4, 4, 4, 4, 4, 4, 4, 4}, "aam_20", 1},  // cat
    {'b', 0.6, {2, 4, 4, 3, 5, 1, 1, 1, 3}, "aam", 2},     // hedgehog
    {'c', 0.6, {4, 4, 3, 3, 4, 4, 4, 3, 4}, "aam_20", 0},  // pig
    {'d', 0.6, {4, 4, 4, 4, 4, 4, 4, 4, 3}, "aam_20", 3},  // rabbit
    {'e', 0.4, {4, 4, 4, 3, 4, 3, 3, 3, 3}, "aam_20", 0},  // dog
    {'f', 0.7, {3, 4, 4, 4, 4, 4, 4, 4, 4}, "aam_20", 3},  // bear
    {'g', 0.7, {3, 4, 4, 4, 4, 4, 4, 4, 4}, "aam_20", 3},  // fox
    {'h', 0.5, {4, 4, 4, 4, 4, 4, 3, 3, 4}, "aam_20", 2},  // panda
};

// Returns the ids that it added.
std::vector<std::string> add(SoundTable& table, const Family& family) {
    // "money_take" with four takes gives the ids "money_take_01" to "money_take_04", all at 0.8.
    // An id that is already in the table gets its row replaced.
    std::vector<std::string> ids;
    if (family.takes == 0) ids.emplace_back(family.name);
    for (int take = 1; take <= family.takes; ++take) ids.push_back(fmt::format("{}_{:02}", family.name, take));
    for (const auto& id : ids) table.sounds[id] = {fmt::format("{}{}", family.folder, id), family.volume};
    return ids;
}

void add_voice(SoundTable& table, const Voice& voice) {
    const auto own = [&voice](std::string_view name) { return fmt::format("{}_{}", voice.letter, name); };
    for (std::size_t i = 0; i < kUtterances.size(); ++i) {
        // The group carries the name without a take number, such as "a_yay_16", and lists
        // "a_yay_16_01" to "a_yay_16_04".
        const auto name = own(kUtterances[i]);
        table.groups[name] = add(table, {kAnimations, name, voice.volume, voice.takes[i]});
    }
    // The group is called "aam" after the letter for every animal, whatever its files are called,
    // so callers need not know the difference: "b_aam" lists "b_aam_01" and "b_aam_02", while
    // "c_aam" lists only "c_aam_20".
    table.groups[own("aam")] = add(table, {kAnimations, own(voice.aam_name), voice.volume, voice.aam_takes});
}

// Must run after the voices and animation sounds are in. Looking up a group that isn't there would
// create an empty one, and the indexing below does not check for that.
void add_irregular_groups(SoundTable& table) {
    for (const char* name : {"a_mhm_20", "d_mhm_20", "f_mhm_20", "g_mhm_20"}) {
        auto& takes = table.groups[name];
        // Lists the third take twice, so it has two places out of four in a draw. The strings are
        // copied into the new list before the old one is overwritten. For "d_mhm_20" this also
        // drops the fourth take from the group.
        takes = {takes[0], takes[1], takes[2], takes[2]};
    }
    // Takes "e_mhm_20_04" out of the draw only; its row in sounds remains and can still be played
    // by id.
    table.groups["e_mhm_20"].resize(3);
    table.groups["book_open"] = table.groups["newspaper_noise_5"];
    table.groups["money_shake"] = {"shake_piggy_bank"};
}

SoundTable build_table() {
    SoundTable table;
    for (const auto name : kPlainSounds) add(table, {kMain, name});
    for (const auto& family : kFamilies) add(table, family);
    for (const auto& family : kAnimationSounds) table.groups[std::string(family.name)] = add(table, family);
    for (const auto& voice : kVoices) add_voice(table, voice);
    // Has to follow the voices, or their rows would overwrite the renamed ones.
    for (const auto& [id, file, volume] : kRenamedSounds) table.sounds[std::string(id)] = {std::string(file), volume};
    add_irregular_groups(table);
    return table;
}

}  // namespace

const SoundTable& sound_table() {
    // Initialized once even if several threads call at the same time. It is never changed
    // afterwards, so pointers and references into it stay valid while the program runs.
    static const SoundTable kTable = build_table();
    return kTable;
}

}  // namespace nuffo
