/*
 * Checks how settings are built from a target, a system and a list of name=value overrides, and
 * how server addresses are put together from them. Some values are worked out from others, so the
 * tests mix overrides that feed such a value with overrides that set it directly. Addresses are
 * made on request from the current host fields.
 */
#include "foundation/settings.h"

#include <gmock/gmock.h>

namespace nuffo {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Settings, DerivedValuesFollowOverridesAndNeverUndoThem) {
    const auto ad_free = build_settings({Target::kItunes, {"showAds=false", "debug=true"}});
    EXPECT_TRUE(ad_free.parental_gate);
    EXPECT_EQ(ad_free.ads_provider_mode, "");
    EXPECT_TRUE(ad_free.print_debug);
    EXPECT_EQ(ad_free.push_notifications_delay, 60);

    // The platform comes from an override here and must still shape the review address. The banner
    // setting is given directly, so it wins over what the platform would imply.
    const auto huawei = build_settings({.overrides = {"targetPlatform=\"huawei\"", "banners_disabled=false"}});
    EXPECT_THAT(huawei.review_url, testing::EndsWith(".huawei"));
    EXPECT_FALSE(huawei.banners_disabled);
    // A null override leaves the optional value empty.
    EXPECT_FALSE(build_settings({.overrides = {"banner_size=null"}}).banner_size);
}

TEST(Settings, ABadOverrideIsRefusedWithoutShowingItsValue) {
    // In turn: an unknown name, no equals sign, text without quotes, and text where true or false
    // belongs. The message must not repeat the value in any of them.
    for (const char* assignment : {"nonsense=\"hush\"", "hush", "singular_secret=hush", "debug=\"hush\""}) {
        EXPECT_THAT([&] { build_settings({.overrides = {assignment}}); },
                    ThrowsMessage<std::invalid_argument>(Not(HasSubstr("hush"))));
    }
}

TEST(Settings, HostsFallBackOnTheServerHostAndOnlyLoopbackMayBeInsecure) {
    Settings settings = build_settings({.system = {.platform = "android", .android_api_level = 19}});
    // With no host of its own and no server host, the address is empty.
    EXPECT_EQ(settings.server_address("", "/a", {{"k", "v"}}), "");
    settings.server_host = "127.0.0.1:80";
    EXPECT_EQ(settings.server_address("", "/a", {{"k", "v"}, {"b", "+="}}), "http://127.0.0.1:80/a?k=v&b=%2B%3D");
    EXPECT_EQ(settings.secure_server_address("", "/a"), "http://127.0.0.1:80/a");
    // A host passed in goes before the server host. This one merely begins with "localhost", so it
    // is not loopback and gets https.
    EXPECT_EQ(settings.secure_server_address("localhost.example.com", "/a"), "https://localhost.example.com/a");
}

}  // namespace
}  // namespace nuffo
