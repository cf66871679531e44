/*
 * Puts the game's network services under bad conditions: a server that holds its answers back and
 * then goes down, and answers at the very limit of their permitted size. Both tests play through
 * whole scenes, because the services ask at different moments of play. What a service accepted is
 * read from the settings or from the state files it leaves in the documents folder.
 */
#include <fmt/format.h>

#include <functional>

#include "platform/files.h"
#include "platform/http.h"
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
    // Long enough for the grid to give up on the dead server and fall back on its sample games.
    game.wait(11s);
    EXPECT_TRUE(game.sees("sample_zoo.png"));
    game.back();
    game.wait(500ms);
    game.tap("play_unactive.png");
    game.wait(1s);
    EXPECT_EQ(game.scene(), "scene_main");
    const Path documents = game.engine().folders().documents;
    // Without an answer there is nothing to remember, so none of these state files may appear.
    for (const char* state : {"crosspromo_icon.json", "crosspromo_v3.json", "gdpr_notice.json"}) {
        EXPECT_FALSE(file_exists(documents / state)) << state;
    }
}

// Each kind of answer has its bound: a valid answer padded with spaces to exactly its bound is taken, and one a byte
// longer is refused as a network error, which changes nothing.
TEST(Services, AnAnswerAtItsBoundIsTakenAndOneByteOverItIsRefused) {
    // For each page, play brings the game to the moment when it asks, and taken looks for the
    // trace that an accepted answer leaves.
    struct Kind {
        const char* page;
        std::size_t bound;
        std::function<void(Game&)> play;
        std::function<bool(Game&)> taken;
    };
    const auto documents_hold = [](const char* file) {
        return [file](Game& game) { return file_exists(game.engine().folders().documents / file); };
    };
    const auto open_grid = [](Game& game) {
        game.wait(1s);
        game.tap("more_vemora_games.png");
        game.wait(2s);
    };
    const Kind kinds[] = {
        {"/c/vemora_rc.php", kSettingsBound, [](Game&) {},
         [](Game& game) { return game.context().settings.christmas; }},
        {"/ads/get_settings_v3.php", kSettingsBound, [](Game& game) { game.wait(3s); },
         documents_hold("lib_ads_settings.json")},
        {"/cooking_games/list.php", kGamesListAnswerBound, open_grid, documents_hold("crosspromo_v3.json")},
        {"/vemora_igxp.php", kGamesListAnswerBound,
         [](Game& game) {
             game.enter("scene_main");
             game.wait(7s);
         },
         documents_hold("crosspromo_icon.json")},
    };
    LoopbackServer server;
    for (const Kind& kind : kinds) {
        std::string answer = server.sample(kind.page).body;
        // The configuration's sample leaves Christmas off.
        if (kind.page == std::string_view("/c/vemora_rc.php")) answer = R"({"success": 1, "xmas": 1})";
        for (const std::size_t size : {kind.bound, kind.bound + 1}) {
            SCOPED_TRACE(fmt::format("{} of {} bytes", kind.page, size));
            // The padding below is an unsigned difference, which would wrap to a huge length if
            // the answer were already longer than its bound.
            ASSERT_LE(answer.size(), kind.bound);
            // Trailing spaces leave the JSON valid, so the two rounds differ in length alone.
            server.serve(kind.page, Reply{.body = answer + std::string(size - answer.size(), ' ')});
            // The server is shared by the rounds, so its count keeps growing. Comparing with the
            // count before the start proves that this game asked; otherwise a refusal could pass
            // without any request.
            const std::size_t asked = server.requests(kind.page).size();
            Game game(server.options({.settings = {"more_vemora_games=true"}}));
            game.start();
            kind.play(game);
            EXPECT_GT(server.requests(kind.page).size(), asked);
            EXPECT_EQ(kind.taken(game), size == kind.bound);
        }
    }
}

}  // namespace
}  // namespace nuffo
