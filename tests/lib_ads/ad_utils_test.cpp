/*
 * Checks two services of the advert utilities: the list of test devices for a store, and the
 * advertising identifier kept in adid.json. The first test only needs a game's context, while the
 * second writes the file before the game starts and then waits for the advert library, which reads
 * or replaces it.
 */
#include <nlohmann/json.hpp>

#include "lib_ads/mediated_adverts.h"
#include "support/game.h"

namespace nuffo {
namespace {

using nlohmann::json;

TEST(AdUtils, TestDevicesAreListedPerStore) {
    Options options;
    // Only two lists are set. Amazon and Huawei answer with the Play list, and Windows has none at
    // all, which differs from an empty list.
    options.settings = {R"(ads_test_devices_play=["PLAY"])", R"(ads_test_devices_itunes=["itunes"])"};
    using Devices = std::optional<std::vector<std::string>>;
    const Devices play{{"PLAY"}};
    const Devices itunes{{"itunes"}};
    const std::pair<Target, Devices> stores[] = {{Target::kPlay, play},
                                                 {Target::kAmazon, play},
                                                 {Target::kHuawei, play},
                                                 {Target::kItunes, itunes},
                                                 {Target::kWindows, std::nullopt}};
    for (const auto& [build, devices] : stores) {
        SCOPED_TRACE(target_name(build));
        options.target = build;
        Game game(options);
        const AdUtils utils(game.context());
        EXPECT_EQ(utils.get_test_devices(), devices) << "the build's own store";
        // Each of the five builds is asked about all five stores, as the answer must follow the
        // store asked for and not the build.
        for (const auto& [store, listed] : stores) EXPECT_EQ(utils.get_test_devices(store), listed);
    }
}

// An install that has already cleared its old identifier keeps the one it stored since, whatever its form.
TEST(AdUtils, AStoredIdentifierIsKeptAndOnlyAMissingOneIsMade) {
    Session saved;
    saved.adid_removed = true;
    // A stored number counts as an identifier and is read as text, 4711 as "4711". An object
    // without adid, or a file that is no object, counts as having none.
    const std::pair<json, std::optional<std::string>> files[] = {
        {{{"adid", "1b4e28ba-2fa1-41d2-883f-0016d3cca427"}, {"uuid", true}}, "1b4e28ba-2fa1-41d2-883f-0016d3cca427"},
        {{{"adid", 4711}, {"uuid", false}}, "4711"},
        {{{"uuid", true}}, std::nullopt},
        {json::array({"4711"}), std::nullopt},
    };
    for (const auto& [file, kept] : files) {
        SCOPED_TRACE(file.dump());
        Game game(saved);
        const Path stored = game.engine().folders().documents / "adid.json";
        // Must be written before the start, or the library would find no file and make an
        // identifier of its own.
        ASSERT_TRUE(save_table(file, stored, kSettingsBound));
        game.start();
        auto& adverts = dynamic_cast<MediatedAdverts&>(*game.context().adverts);
        // The library may not exist yet right after the start, so the pointer is tested before it
        // is asked.
        ASSERT_TRUE(game.wait_until([&] { return adverts.library() && adverts.library()->initialized(); }));
        const auto& adid = adverts.library()->utils.adid();
        ASSERT_TRUE(adid.has_value());
        if (kept) {
            EXPECT_EQ(adid, kept);
            EXPECT_EQ(load_table(stored, kSettingsBound), file) << "the file stays as it was";
        } else {
            EXPECT_EQ(load_table(stored, kSettingsBound), json({{"adid", *adid}, {"uuid", true}}))
                << "a new one is stored";
        }
        // A new identifier costs exactly one call to the plugin, and a kept one costs none.
        EXPECT_EQ(std::ranges::count(game.names("sdk"), "nativeutils.get_random_UUID"), kept ? 0 : 1);
    }
}

}  // namespace
}  // namespace nuffo
