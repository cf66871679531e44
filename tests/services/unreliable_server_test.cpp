#include "support/game.h"
#include "support/loopback_server.h"
#include "support/player.h"

namespace nuffo {
namespace {

// A server that never finishes an answer, and then goes away: every service waits, and the child plays on.
TEST(Services, ASlowServerThatGoesDownStopsNothing) {
    LoopbackServer server;
    server.serve_everywhere(Reply{.delivery = Reply::Delivery::held});
    Game game(Session{}, server.options({.settings = {"more_vemora_games=true"}}));
    game.start();
    game.enter("scene_main");
    game.wait(8s);
    return_to_restaurant(game);
    serve_a_meal(game);
    server.go_down();
    game.enter("scene_menu");
    game.wait(1s);
    game.tap("more_vemora_games.png");
    game.wait(11s);
    EXPECT_TRUE(game.sees("sample_zoo.png"));
    game.back();
    game.wait(500ms);
    game.tap("play_unactive.png");
    game.wait(1s);
    EXPECT_EQ(game.scene(), "scene_main");
    const Path documents = game.engine().folders().documents;
    for (const char* state : {"crosspromo_icon.json", "crosspromo_v3.json", "gdpr_notice.json"}) {
        EXPECT_FALSE(file_exists(documents / state)) << state;
    }
}

}  // namespace
}  // namespace nuffo
