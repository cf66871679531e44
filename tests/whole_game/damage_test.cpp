#include <fmt/core.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "lib_ads/mediated_adverts.h"
#include "platform/http.h"
#include "platform/json.h"
#include "support/cook.h"
#include "support/deadline.h"
#include "support/loopback_server.h"
#include "support/player.h"
#include "support/waiter.h"
#include "whole_game/trial.h"

namespace nuffo {
namespace {

// Saves for ever, each time with another scroll position, and writes to `ready` after the first.
[[noreturn]] void keep_saving(const Path& data, int ready) {
    Harness game({.data = data});
    game.start();
    for (int save = 0;; ++save) {
        game.context().session.game_data.decoration.last_pos = -(save % 1000);
        game.context().save_session();
        if (save == 0 && write(ready, "!", 1) != 1) _exit(1);
    }
}

TEST(Damage, AKillInTheMiddleOfASaveLeavesTheOldStateOrTheNew) {
    const ScratchFolder data;
    const Session before = full_house(9);
    Game(before, {.data = data.path()}).start();
    const auto files = list_files(data.path() / "documents");

    Random random(1);
    for (int kills = trial_size(20, 1000); kills > 0; --kills) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) keep_saving(data.path(), ends[1]);
        close(ends[1]);
        char sign = 0;
        EXPECT_EQ(read(ends[0], &sign, 1), 1);
        close(ends[0]);
        std::this_thread::sleep_for(Millis(random.real(0, 5)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Game next({.data = data.path()});
        next.start();
        ASSERT_EQ(next.context().session.game_data.tables_array, before.game_data.tables_array);
    }
    EXPECT_EQ(list_files(data.path() / "documents"), files) << "nothing half written is left lying about";
}

TEST(Damage, AFullDiskLosesNothingAlreadySavedAndTheGameGoesOn) {
    const OrderId dish{Food::kBurgers, 1};
    Game game(session_with_order(dish));
    enter_kitchen(game, dish.food);
    const Path documents = game.engine().folders().documents;
    std::map<std::string, std::optional<std::string>> before;
    for (const std::string& name : list_files(documents)) before[name] = read_file(documents / name, kResourceBound);

    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    const rlimit no_room{100, room.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &no_room);
    EXPECT_NO_THROW(cook(game, dish));
    setrlimit(RLIMIT_FSIZE, &room);

    ASSERT_TRUE(before.contains(game.context().session_file().filename()));
    for (const auto& [name, content] : before) EXPECT_EQ(read_file(documents / name, kResourceBound), content) << name;
    EXPECT_EQ(serve_a_meal(game), dish);
}

TEST(Damage, ASaveDamagedAtEveryStartLeavesOnlyTheNewestThreeBeside) {
    const ScratchFolder data;
    const Path documents = data.path() / "documents";
    for (int start = 1; start <= 5; ++start) {
        make_folder(documents);
        write_file(documents / "session.dat", fmt::format("{{\"damaged at start\": {}", start));
        Game({.data = data.path()}).start();
    }
    std::vector<std::string> aside;
    for (const std::string& name : list_files(documents)) {
        if (name.starts_with("session.dat."))
            aside.push_back(name + ": " + read_file(documents / name, kResourceBound).value());
    }
    EXPECT_THAT(aside, testing::ElementsAre(R"(session.dat.damaged-3: {"damaged at start": 3)",
                                            R"(session.dat.damaged-4: {"damaged at start": 4)",
                                            R"(session.dat.damaged-5: {"damaged at start": 5)"));
}

void gather_values(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& inner : value) gather_values(inner, values);
}

// JSON mostly stays JSON, with a few values of the wrong kind or size; any other text loses or gains bytes.
std::string garbled(std::string text, Random& random) {
    static const Json kOddities = Json::parse(R"([null, true, false, 0, -1, 1, 2, 7, 14, 15, 99, 0.5, -1e308, 1e308,
        2147483648, 9223372036854775807, "", "0", "-3", "1e999", "nan", "x", "../../session.dat", "file:///etc/passwd",
        "a b\n\u0000c", [], {}, [[]], [null], [1, "x", {}], {"1": {}}])");
    std::optional<Json> json = parse_json(text);
    const bool as_json = json && random.chance(0.85);
    for (int changes = random.integer(1, 6); changes > 0; --changes) {
        if (as_json) {
            std::vector<Json*> values;
            gather_values(*json, values);
            *random.pick(values) = Json(random.chance(0.8) ? random.pick(kOddities) : *random.pick(values));
        } else {
            const auto at = static_cast<std::size_t>(random.integer(0, static_cast<int>(text.size())));
            text.replace(at, random.integer(0, 12), random.integer(0, 3), static_cast<char>(random.integer(0, 255)));
        }
    }
    return as_json ? json->dump() : text;
}

// Goes wherever state files and answers are read: the title, the restaurant, a kitchen and its way out.
void tour(Game& game) {
    // A damaged mark of the first start makes a restored game of the save, and the grown-up keeps it.
    game.wait(1s);
    if (game.sees("LOAD SAVED GAME")) game.tap("LOAD SAVED GAME");
    game.start();
    game.wait(3s);
    for (const char* scene : {"scene_main", "scene_map_new", "scene_main", "scene_cook_mg1"}) {
        game.enter(scene);
        game.wait(2s);
    }
    game.back();
    game.wait(1s);
    if (game.sees("popup_button_thick.png")) game.tap("popup_button_thick.png");
    game.wait(3s);
    // The maker's own advert, once it has come, is drawn from its cached template and closed with the back key.
    const auto* adverts = dynamic_cast<const MediatedAdverts*>(game.context().adverts.get());
    if (adverts && adverts->library() && adverts->library()->show_interstitial("minigame_finished", true)) {
        game.wait(1500ms);
        game.back();
        game.wait(500ms);
    }
}

// Files of each kind that the tour reads, each grown one byte over the bound of its kind with spaces that would still
// read as the same JSON. Each is moved aside unread, and the game goes on as without it.
TEST(Damage, AFileOverTheBoundOfItsKindIsMovedAsideUnread) {
    struct Kind {
        const char* name;
        std::size_t bound;
    };
    const Kind kinds[] = {
        {"session.dat", kSaveBound}, {"crosspromo_v3.json", kListBound}, {"lib_ads_settings.json", kSettingsBound}};
    LoopbackServer server;
    const ScratchFolder data;
    const Path documents = data.path() / "documents";
    {
        Game game(full_house(12), server.options({.data = data.path()}));
        tour(game);
    }
    std::map<std::string, std::string> grown;
    for (const Kind& kind : kinds) {
        const auto content = read_file(documents / kind.name, kind.bound);
        ASSERT_TRUE(content) << kind.name;
        grown[kind.name] = *content + std::string(kind.bound + 1 - content->size(), ' ');
        write_file(documents / kind.name, grown[kind.name]);
    }
    Game game(server.options({.data = data.path()}));
    tour(game);
    EXPECT_EQ(game.saved().game_data.unlocked_levels, 1) << "a new game";
    for (const Kind& kind : kinds) {
        EXPECT_TRUE(read_file(documents / (std::string(kind.name) + ".damaged"), kind.bound + 1) == grown[kind.name])
            << kind.name;
    }
}

// The answer with a member `key` added in front, an array of as many 1e14 as fit within `bound`: each of them is
// written back as 100000000000000.0, so that the answer as written is more than three times as long.
std::string grown_when_written(const nlohmann::json& answer, const std::string& key, std::size_t bound) {
    const std::string rest = answer.dump().substr(1);
    std::string text = fmt::format("{{\"{}\":[1e14", key);
    while (text.size() + 5 + 2 + rest.size() <= bound) text += ",1e14";
    return text + "]," + rest;
}

// Answers within their bounds whose text grows when it is written, each read on the day after a sound run: what they
// would write is over the bound that it is read back with, so the file before stays as it was, and at the next start
// nothing is moved aside as damaged.
TEST(Damage, WhatAnAnswerWouldWriteOverTheBoundItIsReadBackWithLeavesTheFileBeforeIt) {
    struct Kind {
        const char* page;
        const char* key;  // the member that grows, which the game writes as it came
        std::size_t answer_bound;
        const char* file;
        std::size_t bound;
    };
    const Kind kinds[] = {
        {"/ads/get_settings_v3.php", "grows", kSettingsBound, "lib_ads_settings.json", kSettingsBound},
        {"/cooking_games/list.php", "version", kGamesListAnswerBound, "crosspromo_v3_version_local.json",
         kSettingsBound},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.page);
        LoopbackServer server;
        const ScratchFolder data;
        const Path documents = data.path() / "documents";
        const auto play = [&](std::int64_t date) {
            Game game(server.options({.data = data.path(), .settings = {"more_vemora_games=true"}, .date = date}));
            game.start();
            game.wait(1s);
            game.tap("more_vemora_games.png");
            game.wait(3s);
        };
        play(Options{}.date);
        const auto before = read_file(documents / kind.file, kind.bound);
        ASSERT_TRUE(before);
        nlohmann::json answer = nlohmann::json::parse(server.sample(kind.page).body);
        answer.erase(kind.key);
        const std::string grown = grown_when_written(answer, kind.key, kind.answer_bound);
        ASSERT_LE(grown.size(), kind.answer_bound);
        ASSERT_GT(to_text(nlohmann::json::parse(grown)).size(), kind.bound) << "it grows when written";
        server.serve(kind.page, Reply{.body = grown});
        play(Options{}.date + 86'400);
        EXPECT_GT(server.requests(kind.page).size(), 1u) << "the grown answer was fetched";
        EXPECT_EQ(read_file(documents / kind.file, kind.bound), before);
        play(Options{}.date + 86'400);
        for (const std::string& name : list_files(documents))
            EXPECT_EQ(name.find(".damaged"), std::string::npos) << name;
    }
}

// Valid JSON of exactly `size` bytes that holds as many objects as fit: the shape that costs a reader the most.
std::string empty_objects(std::size_t size) {
    std::string text = "{\"a\":[{}";
    while (text.size() + 5 <= size) text += ",{}";
    return text + "]}" + std::string(size - text.size() - 2, ' ');
}

// Every file that the tour reads at the bound of its kind, with every answer at the bound of the client, and then
// the lists of games from the servers at the bound of their answers, are read in time that grows in a line with their
// size: the tours end well within their deadline.
TEST(Damage, FilesAndAnswersOfTheCostliestShapeAtTheirBoundsHoldUpNothing) {
    const Deadline deadline(90s, "The tours with files and answers at their bounds");
    struct Kind {
        const char* name;
        std::size_t bound;
    };
    const Kind kinds[] = {{"session.dat", kSaveBound},
                          {"app_state.json", kSettingsBound},
                          {"lib_ads_settings.json", kSettingsBound},
                          {"crosspromo_v3.json", kListBound},
                          {"crosspromo_icon.json", kListBound}};
    const char* lists[] = {"/vemora_igxp.php", "/cooking_games/list.php"};
    for (const bool files : {true, false}) {
        SCOPED_TRACE(files ? "files" : "lists");
        LoopbackServer server;
        const ScratchFolder data;
        const Path documents = data.path() / "documents";
        make_folder(documents);
        if (files) {
            server.serve_everywhere({.body = empty_objects(HttpLimits{}.bytes)});
            for (const Kind& kind : kinds) write_file(documents / kind.name, empty_objects(kind.bound));
        } else {
            for (const char* list : lists) server.serve(list, Reply{.body = empty_objects(kGamesListAnswerBound)});
        }
        Game game(server.options({.data = data.path(), .settings = {"more_vemora_games=true"}}));
        tour(game);
        game.enter("scene_menu");
        game.wait(1s);
        game.tap("more_vemora_games.png");
        game.wait(3s);
        EXPECT_EQ(game.saved().game_data.unlocked_levels, 1) << "a new game";
        if (!files) {
            for (const char* list : lists) EXPECT_THAT(server.requests(list), testing::Not(testing::IsEmpty())) << list;
        }
    }
}

class Fuzz : public testing::TestWithParam<int> {
protected:
    // One sound run shows which files are written and which answers are fetched.
    Fuzz() {
        Game game(full_house(12), server_.options());
        serve_a_meal(game);
        const CharacterId guest = waiting_guests(game).front();
        take_order(game, guest);
        tour(game);
        game.quit();
        const Path documents = game.engine().folders().documents;
        for (const std::string& name : list_files(documents))
            files_[name] = read_file(documents / name, kResourceBound).value();
        // The maker's own advert keeps its layout templates beside its pictures.
        for (const std::string& name : list_files(documents / "xpcache")) {
            if (!name.ends_with(".png"))
                files_["xpcache/" + name] = read_file(documents / "xpcache" / name, kResourceBound).value();
        }
        EXPECT_TRUE(files_.contains("xpcache/poster_landscape"));
        for (const std::string& target : server_.requests()) {
            paths_.insert(target.substr(0, target.find('?')));
            const std::string page = LoopbackServer::page_of(target);
            answers_[page] = server_.sample(page);
        }
        // Every reader of a server's answer has had its answer.
        std::vector<std::string> pages;
        for (const auto& [page, reply] : answers_) pages.push_back(page);
        EXPECT_THAT(pages, testing::IsSupersetOf({"/c/vemora_rc.php", "/get_gdpr_config.php", "/cooking_games/list.php",
                                                  "/vemora_igxp.php", "/ads/get_settings_v3.php", "/xp/creative.json",
                                                  "/xp/template.json", "/xp/thanks.json"}));
    }

    void for_each_run(const std::function<void(Random&, Game&)>& damage) {
        const int runs = trial_size(6, 150);
        for (const std::uint64_t seed : trial_seeds(GetParam() * runs, runs)) {
            SCOPED_TRACE(replay_hint(seed));
            std::fprintf(stderr, "%s\n", replay_hint(seed).c_str());
            Random random(seed);
            Game game(server_.options({.width = 480, .height = 320, .seed = seed}));
            damage(random, game);
            tour(game);
            game.screenshot();
        }
    }

    LoopbackServer server_;
    std::map<std::string, std::string> files_;
    std::set<std::string> paths_;
    std::map<std::string, Reply> answers_;  // by the page of the sample site
};

TEST_P(Fuzz, GarbledStateFilesBreakNothing) {
    for_each_run([this](Random& random, Game& game) {
        for (const auto& [name, content] : files_) {
            const Path file = game.engine().folders().documents / name;
            make_folder(file.parent_path());
            write_file(file, random.chance(0.7) ? garbled(content, random) : content);
        }
    });
}

TEST_P(Fuzz, GarbledAnswersBreakNothing) {
    for_each_run([this](Random& random, Game& game) {
        write_file(game.context().session_file(), encode_session(full_house(12)));
        auto replies = std::make_shared<std::map<std::string, Reply>>();
        for (auto [page, reply] : answers_) {
            if (random.chance(0.4)) reply.body = garbled(reply.body, random);
            (*replies)[page] = reply;
        }
        for (const std::string& path : paths_) {
            server_.serve(path, [replies](const ServerRequest& request) {
                const auto found = replies->find(LoopbackServer::page_of(request.target));
                return found == replies->end() ? Reply{.status = 404, .body = "", .content_type = "text/plain"}
                                               : found->second;
            });
        }
    });
}

INSTANTIATE_TEST_SUITE_P(WholeGame, Fuzz, testing::Range(0, 4));

}  // namespace
}  // namespace nuffo
