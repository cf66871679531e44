#include "engine/audio/audio.h"
#include "engine/display/texture.h"
#include "engine/render/renderer.h"
#include "restaurant/places.h"
#include "restaurant/saved_games.h"
#include "support/player.h"

namespace nuffo {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

double scroll_offset(Game& game) { return world_point(game, {}).x - game.engine().screen().area.left; }

int count_wishes(Game& game, Food food) {
    return static_cast<int>(std::ranges::count_if(
        waiting_guests(game), [&](CharacterId id) { return saved_seat(game, id)->minigame_id.food == food; }));
}

// The share of the screen that changes from one picture to another, pixels whose colour moves by more than a tenth.
double changed_share(const Bitmap& one, const Bitmap& other) {
    int changed = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const Pixel& a = one.pixels[i];
        const Pixel& b = other.pixels[i];
        changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24;
    }
    return static_cast<double>(changed) / static_cast<double>(one.pixels.size());
}

// The restaurant's first picture after the map shows it as those after it do, the guests seated and the paintings in
// their places, rather than moving there in the next: it changes in the next no more than they change in theirs.
TEST(Restaurant, ItsFirstPictureAfterTheMapIsLikeTheNext) {
    Game game(full_house(3));
    game.enter("scene_map_new");
    game.wait(2s);
    game.tap("buttons/backward.png");
    ASSERT_TRUE(game.wait_until([&] { return game.scene() == "scene_main"; }));
    std::vector<Bitmap> pictures{game.screenshot()};
    for (int tick = 0; tick < 6; ++tick) {
        game.tick();
        pictures.push_back(game.screenshot());
    }
    double later = 0;
    for (std::size_t i = 2; i < pictures.size(); ++i)
        later = std::max(later, changed_share(pictures[i - 1], pictures[i]));
    EXPECT_LE(changed_share(pictures[0], pictures[1]), later + 0.005);
}

TEST(Restaurant, ANewGameHasFiveToEightGuestsAndAnEmptyDeck) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Game game(Options{.seed = seed});
        game.enter("scene_main");
        game.quit();
        const std::vector<CharacterId> guests = waiting_guests(game);
        EXPECT_THAT(guests.size(), AllOf(Ge(5u), Le(8u)));
        for (const CharacterId id : guests) {
            const SeatRecord guest = saved_seat(game, id).value();
            EXPECT_FALSE(id.is_vip());
            EXPECT_THAT(get_unlocked_foods_array(1), testing::Contains(guest.minigame_id.food));
            EXPECT_THAT(guest.uuid,
                        testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
            EXPECT_EQ(guest.time_to_finish, saved_seat(game, guests[0])->time_to_finish);
        }
        EXPECT_THAT(game.saved().game_data.tables_array.at(6).table_decoration.value(), AllOf(Ge(2), Le(5)));
    }
}

TEST(Restaurant, ASaveFromBeforeTheDeckGainsItAndKeepsItsGuests) {
    Session old = saved_game({{{1}, Stage::cooked}, {{2}}, {{5}, Stage::paying}, {{9}}});
    old.game_data.tables_array.resize(kDiningTableCount);
    Game game(old, {.settings = {"vip_room_full_from_start=true"}});
    open_restaurant(game);
    game.quit();
    GameData repaired = game.saved().game_data;
    ASSERT_EQ(repaired.tables_array.size(), 7u);
    EXPECT_GE(count_wishes(game, Food::kSeafood) + count_wishes(game, Food::kCakes), 3);
    repaired.tables_array.resize(kDiningTableCount);
    EXPECT_EQ(repaired.tables_array, old.game_data.tables_array);
    EXPECT_EQ(repaired.taken_orders_array, old.game_data.taken_orders_array);
}

// A fling's end is known when the finger lifts, so what the view will show there is read from then on, long before the
// view is near it: here no tick passes after the lift, and those pictures still reach the device.
TEST(Restaurant, WhatAFlingWillShowAtItsEndIsReadAheadBeforeTheViewGetsThere) {
    Game game(full_house(kLastLevel - 1));
    open_restaurant(game);
    Renderer& renderer = game.engine().renderer();
    const Rect view = game.engine().screen().area;
    const auto fling_right = [&] {
        scroll_to(game, 0);
        for (int i = 0; i < 10; ++i) {
            renderer.draw_unseen();
            renderer.warm_up();
        }
        game.down({view.right - 50, view.top + 3});
        game.slide({view.left + 100, view.top + 3}, 80ms);
        game.up();
    };
    // Played once without frames, it shows where the fling ends; nothing there has been drawn yet.
    fling_right();
    game.wait(6s);
    const double end = view_centre(game);
    ASSERT_GT(end, 3 * view.width());
    std::vector<std::shared_ptr<Texture>> at_the_end;
    for (const Shown& shown : game.shown()) {
        if (!shown.is_text && shown.name.starts_with("images/") && shown.bounds.overlaps(view))
            at_the_end.push_back(game.engine().textures().load(shown.name));
    }
    const auto all_on_device = [&] {
        return std::ranges::all_of(at_the_end, [&](const auto& texture) { return renderer.is_on_device(*texture); });
    };

    // Played again in frames that wait for nothing, the view passes pictures on its way, which leave the device as
    // more comes, so that the device never holds much more than its bound; those of the end are there while the view
    // is still more than half a screen from it.
    fling_right();
    ASSERT_FALSE(all_on_device());
    std::optional<double> there_from;
    std::size_t most_held = 0;
    while (end - view_centre(game) > 1) {
        renderer.capture_as_seen();
        // Reading takes real time, which the virtual clock does not wait for.
        repeat_until([&] { renderer.warm_up(); }, [&] { return !renderer.is_reading(); });
        most_held = std::max(most_held, game.engine().textures().bytes());
        if (!there_from && all_on_device()) there_from = end - view_centre(game);
        game.wait(kTick);
    }
    ASSERT_TRUE(there_from);
    EXPECT_GT(*there_from, view.width() / 2);
    EXPECT_LE(most_held, std::size_t{53'000'000});
}

// A picture shrunk to the means of squares of `side` pixels, which a small copy of the picture keeps near to and a
// hole does not.
Bitmap blurred(const Bitmap& picture, int side) {
    Bitmap means = Bitmap::blank(picture.width / side, picture.height / side);
    for (int y = 0; y < means.height; ++y) {
        for (int x = 0; x < means.width; ++x) {
            std::array<int, 3> sums{};
            for (int row = y * side; row < (y + 1) * side; ++row) {
                for (int column = x * side; column < (x + 1) * side; ++column) {
                    const Pixel pixel = picture.at(column, row);
                    sums[0] += pixel.r, sums[1] += pixel.g, sums[2] += pixel.b;
                }
            }
            const auto mean = [&](int sum) { return static_cast<std::uint8_t>(sum / (side * side)); };
            means.at(x, y) = {mean(sums[0]), mean(sums[1]), mean(sums[2]), 255};
        }
    }
    return means;
}

int largest_difference(const Bitmap& one, const Bitmap& other) {
    int largest = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const Pixel a = one.pixels[i];
        const Pixel b = other.pixels[i];
        largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    return largest;
}

// A fling whose end lies on pictures not yet read waits for none of them in any frame that the player sees: each
// frame shows every picture, whole or from its small copy, beside the same frame of the same game drawn with every
// picture whole, and is never held back for one that it lacks.
TEST(Restaurant, AFlingOntoPicturesNotYetReadWaitsForNoneAndShowsEveryOne) {
    constexpr int kSquare = 32;
    // Of the means of a square, in a channel: a small copy stays within it, and a picture left out does not.
    constexpr int kMostDifference = 48;
    Game seen(full_house(kLastLevel - 1));
    Game whole(full_house(kLastLevel - 1));
    Renderer& renderer = seen.engine().renderer();
    const Rect view = seen.engine().screen().area;
    for (Game* game : {&seen, &whole}) {
        open_restaurant(*game);
        scroll_to(*game, 0);
    }
    const auto as_seen = [&] {
        std::optional<Bitmap> frame = renderer.capture_as_seen();
        renderer.warm_up();
        return frame;
    };
    // The restaurant has been seen, its first frame whole, and every picture of the strip has its small copy on the
    // device before the finger lifts; those at the fling's end are not on it themselves.
    const auto pictures = [&](const Rect& within) {
        std::vector<std::shared_ptr<Texture>> found;
        for (const Shown& shown : seen.shown()) {
            if (!shown.is_text && shown.name.starts_with("images/") && shown.bounds.overlaps(within))
                found.push_back(seen.engine().textures().load(shown.name));
        }
        return found;
    };
    const auto all_of = [&](const std::vector<std::shared_ptr<Texture>>& textures, auto is) {
        return std::ranges::all_of(textures, [&](const auto& texture) { return (renderer.*is)(*texture); });
    };
    as_seen();
    ASSERT_TRUE(repeat_until([&] { as_seen(); },
                             [&] {
                                 return !seen.engine().waits_to_be_shown() &&
                                        all_of(pictures(view.grown(1e6)), &Renderer::has_small_copy);
                             }));
    // A picture that has just come is shown whole or not at all for the first half second, as a scene opens.
    for (int i = 0; i < 30; ++i) as_seen();
    const std::vector<std::shared_ptr<Texture>> far_right = pictures(view.moved({3 * view.width(), 0}));
    ASSERT_FALSE(far_right.empty());
    ASSERT_FALSE(all_of(far_right, &Renderer::is_on_device));

    const int waited = renderer.frames_waited();
    for (Game* game : {&seen, &whole}) {
        game->down({view.right - 50, view.top + 3});
        game->slide({view.left + 100, view.top + 3}, 40ms);
        game->up();
    }
    int frames = 0;
    int small_frames = 0;
    for (const double start = view_centre(seen); frames < 300; ++frames) {
        const std::optional<Bitmap> frame = as_seen();
        ASSERT_TRUE(frame) << "frame " << frames << " was held back";
        const Bitmap reference = whole.screenshot();
        const int difference = largest_difference(blurred(*frame, kSquare), blurred(reference, kSquare));
        EXPECT_LE(difference, kMostDifference) << "frame " << frames << " at " << view_centre(seen);
        small_frames += difference > 0;
        for (Game* game : {&seen, &whole}) game->wait(kTick);
        ASSERT_GT(view_centre(seen), start);
    }
    EXPECT_EQ(renderer.frames_waited(), waited);
    EXPECT_GT(view_centre(seen), 3 * view.width());
    // At rest, with every picture whole, the two are the same.
    EXPECT_TRUE(repeat_until([&] { as_seen(); }, [&] { return all_of(pictures(view), &Renderer::is_on_device); }));
    EXPECT_EQ(as_seen()->pixels, whole.screenshot().pixels);
    RecordProperty("frames_with_small_copies", small_frames);
}

// Every guest draws from one large sheet of animals. While the view is at the far end of the strip, away from every
// guest, the sheet stays on the device, so that the guests are whole in the first frame that shows them again, while
// the props around them, which left, come back from their small copies for a few frames.
TEST(Restaurant, GuestsAreWholeAsSoonAsTheViewComesBackFromTheFarEnd) {
    // Of the guests' pixels, nearly half differ from the whole picture when the guests are drawn small, and a few
    // hundredths when only the props that overlap them are.
    constexpr double kMostShareDiffering = 0.15;
    constexpr int kMostDifference = 24;
    Game seen(Options{.seed = 1});
    Game whole(Options{.seed = 1});
    Renderer& renderer = seen.engine().renderer();
    const Rect view = seen.engine().screen().area;
    for (Game* game : {&seen, &whole}) open_restaurant(*game);
    const double with_the_guests = view_centre(seen);
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            renderer.capture_as_seen();
            repeat_until([&] { renderer.warm_up(); }, [&] { return !renderer.is_reading(); });
            for (Game* game : {&seen, &whole}) game->wait(kTick);
        }
    };
    frames(60);
    for (Game* game : {&seen, &whole}) scroll_to(*game, kWorldWidth);
    frames(100);
    for (Game* game : {&seen, &whole}) scroll_to(*game, with_the_guests);

    const std::optional<Bitmap> frame = renderer.capture_as_seen();
    ASSERT_TRUE(frame);
    const Bitmap reference = whole.screenshot();
    const double scale = frame->width / view.width();
    int differing = 0;
    int pixels = 0;
    for (const Shown& shown : seen.shown()) {
        if (shown.name != "images/characters/animal.png" || !shown.bounds.overlaps(view)) continue;
        const Rect area = shown.bounds.intersected(view).moved(-view.top_left());
        for (int y = static_cast<int>(area.top * scale); y < static_cast<int>(area.bottom * scale); ++y) {
            for (int x = static_cast<int>(area.left * scale); x < static_cast<int>(area.right * scale); ++x) {
                const Pixel a = frame->at(x, y);
                const Pixel b = reference.at(x, y);
                ++pixels;
                differing +=
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kMostDifference;
            }
        }
    }
    ASSERT_GT(pixels, 10'000);
    EXPECT_LT(differing, kMostShareDiffering * pixels);
}

TEST(Restaurant, AReopenedGamePansToTheCounterBeforeItShowsItsButtons) {
    Game game(saved_game({}));
    game.enter("scene_main");
    game.wait(5s);
    game.show("reopening");
    EXPECT_FALSE(game.sees("home.png"));
    EXPECT_EQ(game.pixel({240, 310}), (Pixel{0, 0, 0, 255}));
    game.wait(5100ms);
    EXPECT_NEAR(view_centre(game), 3060, 0.01);
    EXPECT_TRUE(game.sees("home.png"));

    game.back();
    game.wait(1s);
    EXPECT_EQ(game.scene(), "scene_menu");
    game.enter("scene_main");
    EXPECT_NEAR(view_centre(game), 3060, 0.01);
}

TEST(Scroller, AFlickGlidesOnButASlowDragDoesNot) {
    Game game(saved_game({}));
    open_restaurant(game);
    const auto swipe = [&](double way, Millis time) {
        const double before = scroll_offset(game);
        game.drag({240 - way / 2, 3}, {240 + way / 2, 3}, time - kTick);
        game.wait(5100ms);
        return scroll_offset(game) - before;
    };
    scroll_to(game, 0);
    EXPECT_NEAR(swipe(-300, 200ms), -300, 0.01);
    EXPECT_NEAR(swipe(-300, 100ms), -3300, 0.01);
    swipe(-300, 100ms);
    EXPECT_NEAR(scroll_offset(game), game.engine().screen().area.width() - kWorldWidth, 0.01);

    const double at_the_end = scroll_offset(game);
    game.engine().queue_touch(Touch::Phase::began, {240, 3});
    game.engine().queue_touch(Touch::Phase::ended, {240, 3});
    game.wait(1s);
    game.quit();
    EXPECT_NEAR(game.saved().game_data.decoration.last_pos.value(), at_the_end, 0.01) << "a tap within one tick";
}

// After a slow frame the press, the moves and the release of a quick flick may all reach the game in one tick.
TEST(Scroller, AFlickThatComesInOneTickGlidesOn) {
    Game game(saved_game({}));
    open_restaurant(game);
    scroll_to(game, 0);
    using enum Touch::Phase;
    for (const auto& [phase, x] : {std::pair{began, 390.0}, {moved, 240.0}, {moved, 90.0}, {ended, 90.0}}) {
        game.engine().queue_touch(phase, {x, 3});
    }
    game.wait(5100ms);
    EXPECT_NEAR(scroll_offset(game), game.engine().screen().area.width() - kWorldWidth, 0.01);
}

TEST(Scroller, MusicAndVoicesFollowTheView) {
    Game game(saved_game({{{3}}}));
    open_restaurant(game);
    const auto volume = [&](int channel) { return game.engine().audio().volume(channel); };
    const int voice = CharacterId{3}.voice_channel();
    scroll_to_table(game, 2);
    EXPECT_EQ(volume(voice), 1);
    EXPECT_EQ(volume(channel::kChefVoice), 0);
    EXPECT_EQ(volume(channel::kVipMusic), 0);
    scroll_to(game, table_place(2).x + 73.6 + 220);
    EXPECT_NEAR(volume(voice), 0.5, 0.001);
    scroll_to(game, 3058);
    EXPECT_EQ(volume(channel::kFireplace), 1);
    scroll_to_table(game, 7);
    EXPECT_EQ(volume(channel::kVipMusic), 1);
    EXPECT_EQ(volume(channel::kBgMusic), 0);
    game.enter("scene_menu");
    EXPECT_EQ(volume(channel::kVipMusic), 0);
    EXPECT_EQ(volume(channel::kBgMusic), 1);
}

TEST(Hud, TheCloudVisitsTheWaitingTablesInTurnAndGoesWithTheLastOrder) {
    Game game(saved_game({{{3}}, {{4}, Stage::waiting, kTea}, {{9}}}));
    open_restaurant(game);
    for (const int table : {5, 2, 5}) {
        game.tap("buttons/cloud.png");
        game.wait(600ms);
        EXPECT_NEAR(view_centre(game), table_place(table).x, 0.01);
    }
    for (const CharacterId guest : waiting_guests(game)) take_order(game, guest);
    EXPECT_FALSE(game.sees("buttons/cloud.png"));
}

TEST(Hud, TheTodoListTakesTheDialsPlaceUntilTheWorldIsDragged) {
    Game game(saved_game({}));
    open_restaurant(game);
    scroll_to(game, 2000);
    game.tap("to_do.png");
    game.wait(300ms);
    EXPECT_NEAR(view_centre(game), 2100, 0.01);
    EXPECT_FALSE(game.sees("button_fill.png"));
    scroll_to(game, 2000);
    game.wait(300ms);
    EXPECT_FALSE(game.sees("todo_bg.png"));
    EXPECT_TRUE(game.sees("button_fill.png"));
}

TEST(Table, ItsDecorationChangesAtATouchAndADragFromItScrolls) {
    Game game(saved_game({}));
    open_restaurant(game);
    scroll_to_table(game, 2);
    for (const int next : {2, 3, 4, 1}) {
        game.tap(table_point(game, {3}, {0, -50}));
        game.tap(table_point(game, {3}, {0, -50}));
        game.wait(1500ms);
        EXPECT_TRUE(game.sees("tables/decoration_" + std::to_string(next) + ".png"));
        EXPECT_EQ(game.sees("decoration_4_flame.png"), next == 4);
    }
    game.drag({240, 245}, {40, 245}, 500ms);
    EXPECT_GT(view_centre(game), table_place(2).x + 150);
    game.quit();
    EXPECT_EQ(game.saved().game_data.tables_array[1].table_decoration, 2);
}

TEST(Rewards, ANewFoodGetsItsStickerAndThreeWishes) {
    Game game(saved_game({{{1}}, {{2}}, {{3}, Stage::ordered}, {{4}}, {{5}}, {{9}}}, 5));
    revisit(game, [](Flags& flags) {
        flags.new_food_sticker = true;
        flags.new_furniture = Furniture::kBalloons;
    });
    EXPECT_NEAR(scroll_offset(game), -1400, 0.01);
    EXPECT_EQ(count_wishes(game, Food::kTacos), 3);
    EXPECT_EQ(saved_seat(game, {3})->minigame_id, kBurger);
    EXPECT_TRUE(game.sees("food_sticker_4.png"));
    EXPECT_FALSE(game.sees("food_sticker_3.png"));
    game.wait(2200ms);
    game.show("new_sticker");
    EXPECT_TRUE(game.heard("sticker"));
    EXPECT_TRUE(game.sees("food_sticker_3.png"));
    EXPECT_FALSE(game.sees("food_sticker_11.png"));
    EXPECT_FALSE(game.context().flags.new_food_sticker);
    EXPECT_TRUE(game.context().flags.new_furniture) << "it waits for the next visit";
}

TEST(Rewards, ANewDecorationGlowsInTheBowlForOneVisit) {
    Game game(saved_game({}, 3));
    revisit(game, [](Flags& flags) { flags.new_food_decoration = true; });
    game.show("new_decoration");
    EXPECT_TRUE(game.sees("effects/ring.png"));
    EXPECT_TRUE(game.context().flags.new_progress_decor);
    game.tap("rest_decoration_37.png");
    EXPECT_TRUE(game.heard("pots_jump"));
    game.enter("scene_menu");
    game.enter("scene_main");
    EXPECT_FALSE(game.sees("effects/ring.png"));
}

TEST(Rewards, NewFurnitureIsAPresentToOpenAndLaterPiecesAreLocked) {
    Game game(saved_game({}, 9));
    revisit(game, [](Flags& flags) { flags.new_furniture = Furniture::kPaint; });
    game.show("gift");
    EXPECT_FALSE(game.sees("mini_tables/paint.png"));
    game.tap("level_8.png");
    game.wait(800ms);
    EXPECT_FALSE(game.sees("level_8.png"));
    for (const int wallpaper : {2, 3, 4, 5, 1}) {
        game.tap("mini_tables/paint.png");
        game.wait(1500ms);
        game.show("wallpaper_" + std::to_string(wallpaper));
        EXPECT_EQ(game.saved().game_data.decoration.wallpaper, wallpaper);
    }

    scroll_to(game, 0);
    game.tap("level_11.png");
    game.wait(600ms);
    game.show("locked");
    EXPECT_TRUE(game.heard("locker"));
    EXPECT_GT(game.find("level 11")->bounds.width(), 20);
    game.wait(800ms);
    EXPECT_LT(game.find("level 11")->bounds.width(), 1);
}

// Any picture that is missing anywhere along the way fails it too.
TEST(Restaurant, TheStripFillsEveryShapeOfScreen) {
    const std::pair<std::string, Options> screens[] = {
        {"16x9", {}},
        {"4x3", {.width = 1024, .height = 768, .settings = {R"(ui_direction="horizontal")"}}},
        {"21x9", {.width = 1260, .height = 540}},
    };
    for (const auto& [name, options] : screens) {
        Session saved =
            saved_game({{{1}}, {{2}, Stage::paying}, {{3}, Stage::cooked}, {{5}}, {{7}}, {{8}}, {{10}}}, 22);
        for (int i = 0; i < kTableCount; ++i) saved.game_data.tables_array[i].table_decoration = i % 6 + 1;
        saved.xmas_enabled = name == "4x3";
        Game game(saved, options);
        open_restaurant(game);
        EXPECT_EQ(game.find_all("christmas_door.png").size(), name == "4x3");
        game.engine().background = {1, 0, 1};
        for (int x = 0; x < kWorldWidth + 200; x += 470) {
            scroll_to(game, x + 240);
            game.wait(1100ms);
            game.show("strip_" + name + "_" + std::to_string(10000 + x).substr(1));
            const auto shows_through = [](Pixel pixel) { return pixel.r > 240 && pixel.g < 120 && pixel.b > 240; };
            EXPECT_EQ(std::ranges::count_if(game.screenshot().pixels, shows_through), 0) << name << " at " << x;
        }
    }
}

}  // namespace
}  // namespace nuffo
