#include "mediation.h"
#include "support/cook.h"
#include "support/player.h"
#include "support/waiter.h"

namespace nuffo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// A child cooks a dish in the game as it ships, against the sample server. The finished-order popup brings the
// maker's own advert; a grown-up follows it through the parental gate, and the child carries on serving.
class AfterACookedDish : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(AfterACookedDish, TheFinishedPopupShowsTheMakersAdvertWhichOpensOnlyThroughTheGate) {
    const auto [width, height] = GetParam();
    const OrderId dish{Food::kBurgers, 2};
    Session returning = session_with_order(dish);
    returning.first_run = 1;  // long ago: no first-open delay holds the advert back
    LoopbackServer server;
    Game game(returning, server.options({.width = width, .height = height, .settings = {"parental_gate=true"}}));
    game.shot_prefix = fmt::format("finished-advert-{}x{}-", width, height);
    int closes = 0;
    Owner ears(game.engine());
    ears.listen<InterstitialCloseEvent>("test", [&](const auto&) { ++closes; });

    return_to_restaurant(game);
    open_paper(game, dish);
    pick_variant(game, dish);
    follow_recipe(game, dish.food);
    decorate(game, decor::kSpoon, {35, 55});
    game.tap("bell_ring.png");
    ASSERT_TRUE(game.wait_until([&] { return game.sees("xpcache/picnic_poster.png"); }, 5s));
    EXPECT_TRUE(game.sees("ORDER FINISHED!")) << "the advert stands over the popup";
    game.wait(1s);
    game.show("1-advert");
    EXPECT_THAT(server.requests("/vemora_xp.php?o="), Contains(HasSubstr("&cn=displayed&rid=4711")));

    game.tap("xpcache/install.png");
    game.show("2-gate");
    EXPECT_THAT(game.names("url"), IsEmpty()) << "nothing opens before the gate";
    pass_gate(game);
    EXPECT_THAT(game.names("url"), Contains("https://example.com/nuffo-picnic"));
    EXPECT_FALSE(game.sees("xpcache/picnic_poster.png"));
    EXPECT_EQ(closes, 1);
    game.wait(500ms);
    game.show("3-popup");

    // The popup's button has come back, and takes the dish to its guest.
    leave_kitchen(game);
    const Session saved = game.saved();
    ASSERT_EQ(saved.game_data.taken_orders_array.size(), 1u);
    EXPECT_TRUE(saved.game_data.taken_orders_array.front().finished);
    EXPECT_EQ(serve_a_meal(game), dish);
    EXPECT_THAT(game.saved().game_data.taken_orders_array, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, AfterACookedDish,
                         testing::Values(std::pair{1280, 720}, std::pair{960, 720}, std::pair{1680, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace nuffo
