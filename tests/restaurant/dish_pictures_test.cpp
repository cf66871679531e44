#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <semaphore>
#include <thread>

#include "components/characters/character_store.h"
#include "engine/display/texture.h"
#include "engine/particles/particles.h"
#include "platform/files.h"
#include "restaurant/places.h"
#include "restaurant/saved_games.h"
#include "support/cook.h"
#include "support/hostile_pictures.h"
#include "support/thread_hold.h"

namespace nuffo {
namespace {

constexpr CharacterId kCook{3};
// What the restaurant's view may hold on the device.
constexpr std::size_t kDeviceBound = std::size_t{64} << 20;

struct WindowSize {
    int width;
    int height;
};

Path dish_file(const ScratchFolder& folder, CharacterId guest) {
    return folder.path() / "temporary" / guest.dish_picture();
}

Options window(const ScratchFolder& folder, WindowSize size) {
    return {.data = folder.path(), .width = size.width, .height = size.height};
}

void find_pictures(Node& node, const std::string& name, std::vector<Picture*>& found) {
    auto* picture = dynamic_cast<Picture*>(&node);
    if (!node.visible || (picture && picture->alpha == 0)) return;
    if (picture && picture->file().ends_with(name)) found.push_back(picture);
    if (auto* group = dynamic_cast<Group*>(&node)) {
        for (Node* child : group->children()) find_pictures(*child, name, found);
    }
}

// For each name, whether a picture of it is drawn on the screen, or in a part of it: whether the screen where it is
// changes once all of them are hidden.
std::vector<bool> drawn(Game& game, const std::vector<std::string>& names, std::optional<Rect> within = {}) {
    std::vector<std::vector<Picture*>> pictures(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        find_pictures(game.stage(), names[i], pictures[i]);
        std::erase_if(pictures[i],
                      [&](Picture* picture) { return within && !within->contains(picture->bounds().centre()); });
    }
    const Bitmap shown = game.screenshot();
    for (const auto& some : pictures) {
        for (Picture* picture : some) picture->visible = false;
    }
    const Bitmap hidden = game.screenshot();
    const Screen& view = game.engine().screen();
    std::vector<bool> seen;
    for (const auto& some : pictures) {
        int changed = 0;
        for (Picture* picture : some) {
            picture->visible = true;
            const Rect place = Rect::at((picture->bounds().top_left() - view.whole.top_left()) * view.pixels_per_unit,
                                        picture->bounds().size() * view.pixels_per_unit)
                                   .intersected({0, 0, 1.0 * shown.width, 1.0 * shown.height});
            for (int y = static_cast<int>(place.top); y < static_cast<int>(place.bottom); ++y) {
                for (int x = static_cast<int>(place.left); x < static_cast<int>(place.right); ++x) {
                    changed += shown.at(x, y) != hidden.at(x, y);
                }
            }
        }
        seen.push_back(changed > 100);
    }
    return seen;
}

bool is_drawn(Game& game, const std::string& name, std::optional<Rect> within = {}) {
    return drawn(game, {name}, within).at(0);
}

// Cooks a tea for `kCook` and sees it on the counter, in the picture that the bell wrote.
void cook_a_tea(Game& game) {
    enter_kitchen(game, Food::kTea);
    cook(game, kTea);
    skip_intro(game);
    scroll_to(game, kCounterViewX);
    game.wait(2800ms);
    const Vec2 size = game.engine().screen().whole.size() * game.engine().screen().pixels_per_unit;
    game.show(fmt::format("{}x{}-counter", std::lround(size.x), std::lround(size.y)));
    EXPECT_TRUE(is_drawn(game, kCook.dish_picture()));
    const auto written = measure_bitmap(game.engine().folders().temporary / kCook.dish_picture());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width, 563) << "250 units at the density of a 720-pixel screen, as the art around it";
}

void cook_a_tea(const ScratchFolder& folder, WindowSize size) {
    Game game(session_with_order(kTea, kCook), window(folder, size));
    cook_a_tea(game);
}

// A save in which guests 1 to 8 each have a tea waiting on the counter, with a copy of the picture in `folder`.
Session eight_waiting(const ScratchFolder& folder) {
    for (int number = 1; number <= 8; ++number) {
        if (number != kCook.number) std::filesystem::copy_file(dish_file(folder, kCook), dish_file(folder, {number}));
    }
    const auto tea = [](int number) { return SavedGuest{{number}, Stage::cooked, kTea}; };
    return saved_game({tea(1), tea(2), tea(3), tea(4), tea(5), tea(6), tea(7), tea(8)});
}

TEST(DishPictures, OneCookedOnALargeScreenIsDrawnOnTheCounterAndOnTheTable) {
    const ScratchFolder folder;
    Game game(session_with_order(kTea, kCook), window(folder, {4320, 2880}));
    cook_a_tea(game);
    serve(game, kCook);
    EXPECT_TRUE(seen_at(game, kCook, kCook.dish_picture()));
    EXPECT_TRUE(is_drawn(game, kCook.dish_picture()));
    game.show("4320x2880-table");
}

// Eight finished dishes, each with the picture that the game wrote on that screen.
class EightDishes : public testing::TestWithParam<WindowSize> {};

TEST_P(EightDishes, AreAllDrawnOnTheCounterWithinTheBoundOfTheDevice) {
    const ScratchFolder folder;
    cook_a_tea(folder, GetParam());
    Game game(eight_waiting(folder), window(folder, GetParam()));
    open_restaurant(game);
    scroll_to(game, kCounterViewX);
    game.wait(1s);
    game.screenshot();
    game.show(fmt::format("{}x{}-eight", GetParam().width, GetParam().height));
    std::vector<std::string> dishes;
    for (int number = 1; number <= 8; ++number) dishes.push_back(CharacterId{number}.dish_picture());
    EXPECT_THAT(drawn(game, dishes), testing::Each(true));
    EXPECT_LE(game.engine().textures().bytes(), kDeviceBound);
}

INSTANTIATE_TEST_SUITE_P(DishPictures, EightDishes, testing::Values(WindowSize{3840, 2160}, WindowSize{7680, 4320}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

TEST(DishPictures, OneThatTheGameDidNotWriteIsRefusedAndTheOrderWaits) {
    const ScratchFolder folder;
    cook_a_tea(folder, {1280, 720});
    const Session saved = eight_waiting(folder);
    ASSERT_TRUE(save_png(Bitmap::blank(kServerPictureSide + 1, 600), dish_file(folder, {1})));
    Game game(saved, {.data = folder.path()});
    open_restaurant(game);
    scroll_to(game, kCounterViewX);
    game.wait(1s);
    EXPECT_THAT(game.take_faults(), testing::ElementsAre("missing: food_snapshot1.png"));
    std::vector<std::string> dishes{kTea.picture()};
    for (int number = 2; number <= 8; ++number) dishes.push_back(CharacterId{number}.dish_picture());
    EXPECT_THAT(drawn(game, dishes), testing::Each(true)) << "the first as the plain picture";
    EXPECT_EQ(game.saved().game_data.taken_orders_array, saved.game_data.taken_orders_array);
    EXPECT_EQ(measure_bitmap(dish_file(folder, {1}))->width, kServerPictureSide + 1);
}

// Writes a small PNG whose header claims this size.
void write_png_claiming(const Path& file, int width, int height) {
    ASSERT_TRUE(save_png(Bitmap::blank(16, 16), file));
    std::string bytes = read_file(file, kSettingsBound).value();
    const auto put = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    // The header's chunk holds the size from byte 16 on, and ends in the checksum of its type and data.
    put(16, width);
    put(20, height);
    std::uint32_t crc = 0xffffffff;
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= static_cast<std::uint8_t>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    put(29, ~crc);
    ASSERT_TRUE(write_file(file, bytes));
}

// A tea for `kCook` as it is seen on the counter, on the tray and on the guest's table.
struct Sightings {
    std::vector<Bitmap> screens;
    std::vector<Rect> plain_places;  // in pixels of the screen: where a plain tea is in each, when it is one
    std::vector<std::string> faults;
};

constexpr const char* kPlaces[] = {"counter", "tray", "table"};

// How much of the place where the plain tea stands in `plain` looks the same in `seen`.
double share_alike(const Sightings& seen, const Sightings& plain, std::size_t place) {
    const Bitmap& one = seen.screens.at(place);
    const Bitmap& other = plain.screens.at(place);
    const Rect& pixels = plain.plain_places.at(place);
    int alike = 0;
    int all = 0;
    for (int y = static_cast<int>(pixels.top); y < static_cast<int>(pixels.bottom); ++y) {
        for (int x = static_cast<int>(pixels.left); x < static_cast<int>(pixels.right); ++x, ++all) {
            const Pixel a = one.at(x, y);
            const Pixel b = other.at(x, y);
            alike += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 48;
        }
    }
    return all == 0 ? 0 : 1.0 * alike / all;
}

// Follows the tea from the counter to the table, with what `make_picture` puts where its picture is written.
Sightings follow_a_tea(const std::string& name, const std::function<void(const Path&)>& make_picture) {
    const ScratchFolder folder;
    make_folder(folder.path() / "temporary");
    if (make_picture) make_picture(dish_file(folder, kCook));
    Game game(saved_game({{kCook, Stage::cooked, kTea}}), {.data = folder.path()});
    Sightings seen;
    const auto look = [&](const std::optional<Shown>& plain) {
        game.wait(500ms);
        seen.screens.push_back(game.screenshot());
        const Screen& view = game.engine().screen();
        const Rect screen{0, 0, 1.0 * seen.screens.back().width, 1.0 * seen.screens.back().height};
        const Vec2 origin = view.whole.top_left();
        seen.plain_places.push_back(plain ? Rect::at((plain->bounds.top_left() - origin) * view.pixels_per_unit,
                                                     plain->bounds.size() * view.pixels_per_unit)
                                                .intersected(screen)
                                          : Rect{});
        game.show(fmt::format("dish-{}-{}", name, kPlaces[seen.screens.size() - 1]));
    };
    open_restaurant(game);
    scroll_to(game, kCounterViewX);
    look(game.find(kTea.picture()));
    fetch_tray(game, kCook);
    look(game.find(kTea.picture()));
    game.tap(game.centre_of("ui/tray.png") - Vec2{0, 10});
    EXPECT_TRUE(game.wait_until([&] { return saved_seat(game, kCook)->is_eating; }));
    look(seen_at(game, kCook, kTea.picture()));
    seen.faults = game.take_faults();
    return seen;
}

// Whatever keeps the dish's own picture from being drawn, the plain picture of the tea stands in its place, as it does
// when there is no picture at all; the dish's own picture, when it can be drawn, looks otherwise.
TEST(DishPictures, OneThatCannotBeDrawnShowsThePlainPictureOnTheCounterTheTrayAndTheTable) {
    const Sightings plain = follow_a_tea("none", {});
    for (const Rect& place : plain.plain_places) ASSERT_GT(place.width(), 20);

    const std::string whole = real_png(563);
    std::string scrambled = whole;
    for (std::size_t i = 64; i < scrambled.size(); i += 5) scrambled[i] = static_cast<char>(~scrambled[i]);
    const auto bytes = [](std::string content) {
        return [content](const Path& file) { ASSERT_TRUE(write_file(file, content)); };
    };
    const struct {
        const char* name;
        std::function<void(const Path&)> make;
        bool is_refused;
    } kDamages[] = {
        {"cut-short", bytes(whole.substr(0, whole.size() / 2)), false},
        {"scrambled", bytes(scrambled), false},
        {"larger-than-any-server-picture", [](const Path& file) { write_png_claiming(file, 3375, 3375); }, true},
        {"empty", bytes(""), false},
        {"9000-a-side", [](const Path& file) { write_png_claiming(file, 9000, 9000); }, false},
        {"pipe", [](const Path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, false},
    };
    for (const auto& [name, make, is_refused] : kDamages) {
        SCOPED_TRACE(name);
        const Sightings damaged = follow_a_tea(name, make);
        // On the counter the dish wobbles about its foot, which for a picture that stands in a decorated one's
        // place lies a little lower: the edges differ by a pixel or two.
        for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
            EXPECT_GT(share_alike(damaged, plain, i), 0.8) << kPlaces[i];
        }
        // A picture refused by its size is said to be missing each time that it is not used.
        if (is_refused) {
            EXPECT_THAT(damaged.faults,
                        testing::AllOf(testing::SizeIs(3), testing::Each("missing: food_snapshot3.png")));
        } else {
            EXPECT_THAT(damaged.faults, testing::IsEmpty());
        }
    }
    const Sightings own = follow_a_tea("whole", bytes(whole));
    for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
        EXPECT_LT(share_alike(own, plain, i), 0.5) << kPlaces[i];
    }
}

// A dish that the player decorated is eaten in three bites; the plain picture of a food stays, small, through three
// and goes with the meal's end, when the coins take its place.
TEST(DishPictures, ADecoratedDishIsGoneAfterThreeBitesAndAPlainOneAtTheEndOfTheMeal) {
    for (const bool is_decorated : {true, false}) {
        SCOPED_TRACE(is_decorated ? "decorated" : "plain");
        const ScratchFolder folder;
        make_folder(folder.path() / "temporary");
        if (is_decorated) {
            ASSERT_TRUE(write_file(dish_file(folder, kCook), real_png(563)));
        }
        Game game(saved_game({{kCook, Stage::cooked, kBurger}}), {.data = folder.path()});
        open_restaurant(game);
        serve(game, kCook);
        const std::string dish = is_decorated ? kCook.dish_picture() : kBurger.picture();
        const Rect place = seen_at(game, kCook, dish).value().bounds.grown(10);
        EXPECT_TRUE(is_drawn(game, dish, place));
        ASSERT_TRUE(game.wait_until([&] { return saved_seat(game, kCook)->nr_bites == 4; }, 40s));
        game.show(fmt::format("three-bites-{}", is_decorated ? "decorated" : "plain"));
        EXPECT_EQ(is_drawn(game, dish, place), !is_decorated);
        ASSERT_TRUE(game.wait_until([&] { return saved_seat(game, kCook)->money_left > 0; }, 40s));
        game.wait(100ms);
        game.show(fmt::format("paid-{}", is_decorated ? "decorated" : "plain"));
        EXPECT_FALSE(is_drawn(game, dish, place));
    }
}

// How many pixels of each colour the screen gains, outside the dish, once the guest has taken the next bite: the
// crumbs show as their colours where they are whole.
std::vector<int> crumb_pixels(Game& game, const std::string& dish_picture, const std::vector<Pixel>& colours,
                              const std::string& shot) {
    const auto count = [&](std::vector<int>& counts) {
        const Bitmap screen = game.screenshot();
        const Screen& view = game.engine().screen();
        const Rect dish = seen_at(game, kCook, dish_picture).value_or(Shown{}).bounds;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                if (dish.contains(view.whole.top_left() + Vec2{x + 0.5, y + 0.5} / view.pixels_per_unit)) continue;
                const Pixel pixel = screen.at(x, y);
                for (std::size_t i = 0; i < colours.size(); ++i) {
                    const Pixel& colour = colours[i];
                    counts[i] += std::abs(pixel.r - colour.r) <= 2 && std::abs(pixel.g - colour.g) <= 2 &&
                                 std::abs(pixel.b - colour.b) <= 2;
                }
            }
        }
    };
    // As many looks as come before the next bite, and as many as the crumbs fly for after it.
    const std::optional<int> bites = saved_seat(game, kCook)->nr_bites;
    std::vector<int> before(colours.size());
    int looks_before = 0;
    for (; looks_before < 40 && saved_seat(game, kCook)->nr_bites == bites; ++looks_before) {
        count(before);
        game.wait(100ms);
    }
    EXPECT_TRUE(game.wait_until([&] { return saved_seat(game, kCook)->nr_bites > bites; }, 20s));
    constexpr int kLooksAfter = 50;
    std::vector<int> after(colours.size());
    for (int look = 0; look < kLooksAfter; ++look) {
        game.wait(100ms);
        count(after);
        if (look == 3) game.show(shot);
    }
    std::vector<int> gained;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        gained.push_back(after[i] - (looks_before == 0 ? 0 : before[i] * kLooksAfter / looks_before));
    }
    return gained;
}

// As on a busy machine, where the ticks go on while a picture is read: the thread that reads the dish's colours, which
// starts as the dish is put on the table, is held until the guest has taken the first bite. It is held wherever it is,
// which may be inside the memory allocator with a lock that the game thread then waits for: it is let go after a while
// all the same, so that the test goes on rather than hangs, without the late colours in that run.
//
// A meal that is taken up again has its dish put down while the restaurant is built, on the tick after the fixture is
// made, and the thread mostly ends within that tick: another thread looks for it while the tick goes on, and it is
// held until the next bite.
class ColoursAfterTheFirstBite {
public:
    ColoursAfterTheFirstBite(Game& game, bool is_resumed) : game_(game), watching_(is_resumed) {
        game.engine().textures().set_patience(0ms);
        game.after_tick = [this] { look(); };
        if (is_resumed) {
            keeper_ = std::thread([this, before = before_, done = done_.get_future()] {
                watch(before);
                keep(done);
            });
        }
    }
    ColoursAfterTheFirstBite(const ColoursAfterTheFirstBite&) = delete;
    ~ColoursAfterTheFirstBite() {
        game_.after_tick = {};
        stop_watching();
        if (hold_) hold_->let_go();
        done_.set_value();
        if (keeper_.joinable()) keeper_.join();
    }

    // Whether the thread was caught before it ended, as a busy machine may let it end first.
    bool caught() const { return caught_; }

private:
    void look() {
        stop_watching();
        const SeatRecord& guest = *game_.context().session.game_data.guest(kCook);
        std::set<pid_t> threads = threads_of_this_process();
        if (guest.is_eating && !std::exchange(looked_, true)) {
            bites_ = guest.nr_bites;
            std::vector<pid_t> started;
            std::ranges::set_difference(threads, before_, std::back_inserter(started));
            if (!keeper_.joinable() && started.size() == 1) {
                hold(started.front());
                keeper_ = std::thread([this, done = done_.get_future()] { keep(done); });
            }
        }
        if (hold_ && guest.nr_bites > bites_) hold_->let_go();
        before_ = std::move(threads);
    }

    void hold(pid_t thread) { caught_ = hold_.emplace(thread).held(); }

    // Holds the one thread that starts first besides this one, until told to stop.
    void watch(std::set<pid_t> before) {
        before.insert(gettid());
        while (watching_) {
            std::set<pid_t> threads = threads_of_this_process();
            std::vector<pid_t> started;
            std::ranges::set_difference(threads, before, std::back_inserter(started));
            if (started.size() == 1) hold(started.front());
            if (!started.empty()) break;
        }
        watched_.release();
    }

    // The game thread waits until the other has stopped looking, and so sees what it found.
    void stop_watching() {
        if (watching_.exchange(false)) watched_.acquire();
    }

    // Lets the thread go after a while, whatever the game thread waits for. Nothing here takes memory.
    void keep(const std::future<void>& done) {
        if (done.wait_for(10s) != std::future_status::ready && hold_) hold_->let_go();
    }

    Game& game_;
    std::set<pid_t> before_ = threads_of_this_process();
    bool looked_ = false;
    std::optional<int> bites_;  // as the dish was put down
    bool caught_ = false;
    std::optional<ThreadHold> hold_;
    std::atomic<bool> watching_;
    std::binary_semaphore watched_{0};
    std::promise<void> done_;
    std::thread keeper_;
};

// One meal of `TheCrumbsTakeTheColoursOfTheDishAsItIsDrawn`.
struct Meal {
    OrderId dish;
    bool is_decorated;
    std::vector<Pixel> colours;
    bool colours_late = false;
    bool is_resumed = false;  // from a save made after the first bite
};

// Serves the meal and sees its crumbs. Says, for a meal whose colours come late, whether they were caught late.
bool eat(const Meal& meal) {
    const Pixel kBread{249, 192, 105, 255};
    const auto& [dish, is_decorated, colours, colours_late, is_resumed] = meal;
    std::optional<Game> game;
    if (is_decorated) {
        game.emplace(session_with_order(dish, kCook));
        enter_kitchen(*game, dish.food);
        cook(*game, dish);
        skip_intro(*game);
    } else {
        game.emplace(saved_game({{kCook, Stage::cooked, dish}}));
        open_restaurant(*game);
    }
    if (is_resumed) {
        serve(*game, kCook);
        EXPECT_TRUE(game->wait_until([&] { return saved_seat(*game, kCook)->nr_bites == 2; }, 20s));
        const Session saved = game->saved();
        game.emplace(saved);
        game->start();
    }
    std::optional<ColoursAfterTheFirstBite> late;
    if (colours_late) late.emplace(*game, is_resumed);
    if (is_resumed) {
        open_restaurant(*game);
        scroll_to_table(*game, kCook.table());
    } else {
        serve(*game, kCook);
    }
    std::vector<Pixel> wanted = colours;
    wanted.push_back(kBread);
    const std::string shot = fmt::format("crumbs-{}{}{}{}", is_decorated ? "decorated-" : "plain-", dish.number(),
                                         colours_late ? "-late" : "", is_resumed ? "-resumed" : "");
    const std::vector<int> gained =
        crumb_pixels(*game, is_decorated ? kCook.dish_picture() : dish.picture(), wanted, shot);

    // Each crumb is small and lives a third of a second, so the screen shows some colours more than others.
    EXPECT_GT(gained[0] + gained[1] + gained[2] + gained[3], 100) << "in the dish's colours";
    EXPECT_LT(gained[4], 20) << "in bread's";
    const int emitter = CharacterStore::of(game->context()).last_emitter_id;
    for (int kind = 1; kind <= 4; ++kind) {
        const ParticleType* crumb = game->engine().particles().type(fmt::format("food_particle{}{}", kind, emitter));
        EXPECT_TRUE(crumb);
        if (!crumb) continue;
        const Pixel& colour = colours[kind - 1];
        EXPECT_NEAR(crumb->color.r * 255, colour.r, 0.5) << kind;
        EXPECT_NEAR(crumb->color.g * 255, colour.g, 0.5) << kind;
        EXPECT_NEAR(crumb->color.b * 255, colour.b, 0.5) << kind;
    }
    return late && late->caught();
}

// The crumbs take four colours of the dish as it is drawn: of the picture that the player decorated, or of the plain
// picture when there is none, also when they come after the first bite of a meal, served or taken up again from a save.
// The colour of bread is what a crumb gets where the dish has none. A meal whose colours are to come late is served
// again, a few times at most, until they did: a busy machine may read them before they can be held.
TEST(DishPictures, TheCrumbsTakeTheColoursOfTheDishAsItIsDrawn) {
    constexpr int kTriesAtTheLateColours = 4;
    const std::vector<Pixel> kBurgerColours{
        {243, 194, 52, 255}, {162, 71, 54, 255}, {255, 214, 81, 255}, {164, 83, 26, 255}};
    const Meal kMeals[] = {
        {kTea, true, {{224, 168, 126, 255}, {197, 112, 55, 255}, {184, 102, 51, 255}, {172, 94, 49, 255}}},
        {{Food::kPizza, 1},
         true,
         {{39, 111, 45, 255}, {254, 220, 112, 255}, {254, 218, 104, 255}, {241, 209, 126, 255}}},
        {kBurger, false, kBurgerColours},
        {kBurger, false, kBurgerColours, true},
        {kBurger, false, kBurgerColours, true, true},
    };
    for (const Meal& meal : kMeals) {
        SCOPED_TRACE(meal.dish.picture() + (meal.colours_late ? ", its colours late" : "") +
                     (meal.is_resumed ? ", resumed" : ""));
        int tries = 1;
        bool caught = eat(meal);
        for (; meal.colours_late && !caught && tries < kTriesAtTheLateColours; ++tries) caught = eat(meal);
        if (meal.colours_late) {
            RecordProperty(meal.is_resumed ? "tries_on_resume" : "tries_before_the_first_bite", tries);
            EXPECT_TRUE(caught) << "the colours came in time in each of " << tries << " tries";
        }
    }
}

}  // namespace
}  // namespace nuffo
