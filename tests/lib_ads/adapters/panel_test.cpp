#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/blank_game.h"

namespace nuffo {
namespace {

using testing::Contains;

std::vector<std::string> calls(Driver& game) {
    std::vector<std::string> made;
    for (const Journal::Entry& entry : game.entries("sdk")) {
        if (entry.name.starts_with("ironsource.")) {
            made.push_back(entry.name + " " + to_text(member(*parse_json(entry.data), "arguments")));
        }
    }
    return made;
}

TEST(AdTestPanel, DrivesItsNetworkByTouch) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path() / "documents");
    ASSERT_TRUE(save_table({{"play",
                             {{"ironsource",
                               {{"init_params", {{"pid", "app"}}},
                                {"interstitial_params", {{"sid", "unit"}}},
                                {"banner_params", {{"sid", "strip"}}}}}}}},
                           folder.path() / "documents" / "ads_settings_test.json"));
    Game game({.data = folder.path(), .settings = {"debug=true", R"(ads_test_panel="ironsource")"}});
    game.start();
    ASSERT_TRUE(game.wait_until([&] { return game.sees("Load interstitial"); }));
    game.forget();
    game.tap("Init");
    game.tap("Load interstitial");
    EXPECT_THAT(calls(game), Contains(R"(ironsource.init ["app",false,false,true,true,false,false])"));
    EXPECT_THAT(calls(game), Contains(R"(ironsource.load_interstitial ["unit"])"));

    // The column is taller than the screen: the last buttons come up with a drag.
    const Vec2 hide_at = game.centre_of("Hide banner");
    game.drag(hide_at, hide_at - Vec2{0, 150});
    game.wait(1s);
    game.forget();
    game.tap("Destroy banner");
    EXPECT_THAT(calls(game), Contains("ironsource.destroy_banner []"));
    game.show("ad_test_panel");
}

}  // namespace
}  // namespace nuffo
