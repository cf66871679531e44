/*
 * Checks that a saved session comes back from its JSON text unchanged, and that damaged text still
 * yields the parts that hold. Decoding returns a session together with a flag telling whether
 * everything was accepted, or no value when the text is not an object. The last test pins the
 * tables that say what each level unlocks, at the levels where the answer changes.
 */
#include "foundation/session.h"

#include <nlohmann/json.hpp>

#include "support/game.h"

namespace nuffo {
namespace {

TEST(Session, AGameInProgressSurvivesTheFile) {
    Session session;
    session.show_age_gate = false;
    session.coppa = false;
    GameData& game = session.game_data;
    // A fraction with no exact decimal form, so it comes back equal only if enough digits are
    // written.
    game.current_progress = 100.0 / 12 * 11;
    game.decoration = {.wallpaper = 4, .last_pos = -1234.5};
    game.tables_array.resize(kTableCount);
    // Seat 0 is left empty on purpose: a guest on seat 1 must stay on seat 1 after the round trip.
    game.tables_array[6].characters[1] = SeatRecord{
        .animal_id = 8, .minigame_id = {Food::kCakes, 5}, .uuid = "u", .eating_animations = {{"eat"}}, .min_y = -3};
    game.taken_orders_array = {{.character_id = {14}, .minigame_id = {Food::kCakes, 5}, .remaining_time = -0.5}};

    const auto text = encode_session(session);
    const auto decoded = decode_session(text).value();
    EXPECT_EQ(decoded.session, session);
    EXPECT_TRUE(decoded.is_whole);
    const auto seats = Json::parse(text)["game_data"]["tables_array"][6]["characters"];
    // The empty seat is written as an empty object, which keeps its place in the list.
    EXPECT_EQ(seats[0], Json::object());
    // Food and number are joined into one figure: the last digit is the number, 5, and what stands
    // before it is the food.
    EXPECT_EQ(seats[1]["minigame_id"], 155);
}

TEST(Session, AWrongShapeKeepsWhatIsValid) {
    // Bad values are dropped one by one, not with all that surrounds them. The table given as 7
    // becomes an empty one, so the next keeps index 1. There the guest 9 is refused, while guest 3
    // stays but loses its bad hat, minigame and dirt. Of the orders just the last holds: 82 is
    // food 8, number 2, whereas 10 has no valid number.
    auto decoded = decode_session(R"({"sound": false, "music": "no", "first_run": 1e300, "game_data": {
        "unlocked_levels": 0, "current_progress": "half", "decoration": [],
        "tables_array": [7, {"table_decoration": 99, "characters": [{"animal_id": 9}, {"animal_id": 3, "hat_id": -1, "minigame_id": 160, "dirt_alpha": 5}, {}]}],
        "taken_orders_array": [{"character_id": 99, "minigame_id": 11}, {"character_id": 4, "minigame_id": 10}, null,
                               {"character_id": 4, "minigame_id": 82}]}})")
                       .value();
    Session& session = decoded.session;
    EXPECT_FALSE(decoded.is_whole);
    Session expected;
    expected.sound = false;
    // The text says nothing about the age gate, and the decoded session still has it off.
    expected.show_age_gate = false;
    expected.game_data.tables_array.resize(kDiningTableCount);
    expected.game_data.tables_array[1].characters[1] = SeatRecord{.animal_id = 3};
    expected.game_data.taken_orders_array = {{.character_id = {4}, .minigame_id = {Food::kBurgers, 2}}};
    EXPECT_EQ(encode_session(session), encode_session(expected));
    EXPECT_TRUE(session.game_data.guest({4}));
    EXPECT_FALSE(session.game_data.guest({14}));

    // An empty object is a valid session with default game data, but an array gives no session at
    // all.
    EXPECT_EQ(decode_session("{}")->session.game_data, GameData{});
    EXPECT_FALSE(decode_session("[1]"));
}

TEST(DesignTables, UnlocksAtTheirEdges) {
    using enum Food;
    EXPECT_THAT(get_unlocked_foods_array(1), testing::ElementsAre(kTea, kPancakes, kBurgers, kMuffins, kSushi));
    EXPECT_EQ(get_progress_food_id_array(kLastLevel).back(), kSmoothie);
    EXPECT_EQ(get_progress_decor_present_img(1), 2);
    // The present shown at a level is the next level's, so level 1 gives 2 and level 22 gives 23,
    // and after that there is none.
    EXPECT_EQ(get_progress_decor_present_img(22), 23);
    EXPECT_EQ(get_progress_decor_present_img(23), std::nullopt);
    EXPECT_EQ(get_progress_rest_food_decor_img(2), std::nullopt);
    EXPECT_EQ(get_progress_rest_food_decor_img(3), decor::kBasil);
    EXPECT_THAT(get_progress_furniture_img_array(3), testing::IsEmpty());
    EXPECT_EQ(progress_furniture_present(Furniture::kScentStick), 14);
}

}  // namespace
}  // namespace nuffo
