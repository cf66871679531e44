#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <numeric>
#include <thread>

#include "engine/display/snapshot.h"
#include "engine/display/texture.h"
#include "engine/render/renderer.h"
#include "platform/files.h"
#include "support/game.h"
#include "support/hostile_pictures.h"
#include "support/open_file_limit.h"
#include "support/swatch.h"

namespace nuffo {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Pixel kWhitePixel{255, 255, 255, 255};

MATCHER_P(IsAbout, wanted, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

// One pixel to the unit, on a black ground.
class Drawing : public testing::Test {
protected:
    // A 40 x 40 picture file of two colours.
    std::string halves(const std::string& name, Pixel left, Pixel right) {
        Bitmap picture = Bitmap::blank(40, 40);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = i % 40 < 20 ? left : right;
        const std::string file = test_.engine().folders().temporary / name;
        EXPECT_TRUE(save_png(picture, file));
        return file;
    }

    TestEngine test_{{.width = 480, .height = 320}};
    Group& stage_ = test_.stage();
};

TEST_F(Drawing, BlendsWithInheritedAlpha) {
    test_.engine().background = {0.4, 0.4, 0.4};
    Group& group = stage_.add_group();
    group.alpha = 0.5;
    Shape& shape = group.add_rect({50, 50}, {100, 100}, {1, 0.5, 0});
    for (const auto& [blend, wanted] : {std::pair{Blend::normal, Pixel{178, 115, 51, 255}},
                                        {Blend::add, Pixel{230, 166, 102, 255}},
                                        {Blend::multiply, Pixel{102, 77, 51, 255}}}) {
        shape.blend = blend;
        EXPECT_THAT(test_.pixel({100, 100}), IsAbout(wanted));
    }
}

TEST_F(Drawing, AContainerClipsUprightAndTurned) {
    auto& container = stage_.add<Container>(Vec2{100, 100}, Vec2{200, 100});
    container.add_rect({400, 400}, {}, kRed);
    const Vec2 corner{245, 145};
    const Vec2 beside{260, 100};
    EXPECT_EQ(test_.pixel(corner), kRedPixel);
    EXPECT_EQ(test_.pixel(beside), kBlackPixel);
    container.rotation = 45;
    EXPECT_EQ(test_.pixel(corner), kBlackPixel);
    EXPECT_EQ(test_.pixel(beside), kRedPixel);
}

TEST_F(Drawing, AMaskWorksInsideANestedSnapshot) {
    auto& outer = stage_.add<Snapshot>(Vec2{200, 200}, Vec2{240, 160});
    Group& masked = outer.add<Snapshot>(Vec2{100, 100}, Vec2{0, -40}).add_group();
    masked.add_rect({100, 100}, {}, kRed);
    masked.set_mask(halves("mask.png", kWhitePixel, kBlackPixel), {0, -10});
    EXPECT_EQ(test_.pixel({230, 95}), kRedPixel);
    EXPECT_EQ(test_.pixel({250, 95}), kBlackPixel) << "under the mask's black half";
    EXPECT_EQ(test_.pixel({230, 140}), kBlackPixel) << "beyond the mask";
}

TEST_F(Drawing, ASnapshotKeepsWhatItDrewUntilAChildLeaves) {
    auto& snapshot = stage_.add<Snapshot>(Vec2{100, 100}, Vec2{100, 100});
    Shape& first = snapshot.add_rect({20, 20}, {-30, 0}, kRed);
    test_.screenshot();
    first.color = kBlue;
    Shape& second = snapshot.add_rect({20, 20}, {30, 0}, kBlue);
    EXPECT_EQ(test_.pixel({70, 100}), kRedPixel);
    EXPECT_EQ(test_.pixel({130, 100}), kBluePixel);
    second.destroy();
    EXPECT_EQ(test_.pixel({70, 100}), kBluePixel);
    EXPECT_EQ(test_.pixel({130, 100}), kBlackPixel);
    // Once the last has left, nothing of what it drew is shown.
    first.destroy();
    EXPECT_EQ(test_.pixel({70, 100}), kBlackPixel);
    snapshot.add_rect({20, 20}, {30, 0}, kRed);
    EXPECT_EQ(test_.pixel({70, 100}), kBlackPixel);
    EXPECT_EQ(test_.pixel({130, 100}), kRedPixel);
}

TEST_F(Drawing, ASavedSnapshotHasCleanTransparentEdges) {
    auto& snapshot = stage_.add<Snapshot>(Vec2{60, 60});
    snapshot.add_picture(halves("half.png", kRedPixel, {0, 255, 0, 0}), {50, 50}).rotation = 20;
    snapshot.add_circle(8, {15, 0}, kRed.with_alpha(0.5));
    const std::string file = test_.engine().folders().temporary / "saved.png";
    ASSERT_TRUE(snapshot.save(file));

    const Bitmap saved = load_bitmap(file);
    ASSERT_EQ(saved.width, 60);
    EXPECT_EQ(saved.at(59, 0).a, 0);
    EXPECT_THAT(saved.at(45, 30), IsAbout(Pixel{255, 0, 0, 128}));
    for (const Pixel pixel : saved.pixels) {
        ASSERT_TRUE(pixel.a == 0 || pixel == (Pixel{255, 0, 0, pixel.a})) << pixel;
    }
    EXPECT_FALSE(snapshot.save("/no/such/folder/saved.png"));
}

TEST(SavedSnapshot, HasNoMorePixelsThanTheArtAndTheSameLookOnAnyScreen) {
    std::vector<Bitmap> saved;
    for (const auto& [width, height] : {std::pair{1280, 720}, {4320, 2880}, {7680, 4320}}) {
        SCOPED_TRACE(width);
        TestEngine test{{.width = width, .height = height}};
        auto& snapshot = test.stage().add<Snapshot>(Vec2{60, 60});
        snapshot.add_rect({40, 40}, {-5, 0}, kRed).rotation = 20;
        snapshot.add_circle(6, {20, 22}, kBlue.with_alpha(0.5));
        const std::string file = test.engine().folders().temporary / "saved.png";
        ASSERT_TRUE(snapshot.save(file));
        saved.push_back(load_bitmap(file));
        ASSERT_EQ(saved.back().width, 135) << "60 units at 2.25 pixels a unit";
        EXPECT_EQ(saved.back().at(134, 0).a, 0);
        EXPECT_THAT(saved.back().at(112, 117), IsAbout(Pixel{0, 0, 255, 128}));
        // The edges of the square fade into nothing, with no dark rim.
        for (const Pixel pixel : saved.back().pixels) {
            ASSERT_TRUE(pixel.b > 0 || pixel.a == 0 || pixel == (Pixel{255, 0, 0, pixel.a})) << pixel;
        }
    }
    const auto opacity = [](const Bitmap& picture) {
        return std::accumulate(picture.pixels.begin(), picture.pixels.end(), 0.0,
                               [](double sum, Pixel pixel) { return sum + pixel.a; });
    };
    for (const Bitmap& picture : saved) EXPECT_NEAR(opacity(picture) / opacity(saved[0]), 1, 0.01);
}

TEST_F(Drawing, ASnapshotSavedInTheBackgroundIsWholeWhenItIsRead) {
    auto& snapshot = stage_.add<Snapshot>(Vec2{60, 60});
    Shape& square = snapshot.add_rect({60, 60}, {}, kRed);
    const std::string file = test_.engine().folders().temporary / "later.png";
    std::vector<bool> answers;
    snapshot.save_later(file, [&](bool saved) { answers.push_back(saved); });
    snapshot.save_later("/no/such/folder/later.png", [&](bool saved) { answers.push_back(saved); });
    square.color = kBlue;
    snapshot.redraw();
    EXPECT_TRUE(answers.empty()) << "the answer waits for a later tick";

    const Bitmap read = test_.engine().textures().read_pixels(file);
    ASSERT_EQ(read.width, 60);
    EXPECT_EQ(read.at(30, 30), kRedPixel) << "as it was when it was saved";
    ASSERT_TRUE(test_.wait_until([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ::testing::UnorderedElementsAre(true, false));

    auto& ending = stage_.add<Snapshot>(Vec2{60, 60});
    ending.add_rect({60, 60}, {}, kBlue);
    bool heard = false;
    ending.save_later(file, [&](bool) { heard = true; });
    ending.destroy();
    EXPECT_EQ(test_.engine().textures().read_pixels(file).at(30, 30), kBluePixel);
    test_.wait(200ms);
    EXPECT_FALSE(heard) << "its owner has ended";
}

TEST_F(Drawing, ARewrittenFileIsReadAfresh) {
    stage_.add_picture(halves("dish.png", kRedPixel, kRedPixel), {40, 40}, {50, 50});
    stage_.add_picture(halves("dish.png", kBluePixel, kBluePixel), {40, 40}, {150, 50});
    EXPECT_EQ(test_.pixel({50, 50}), kRedPixel);
    EXPECT_EQ(test_.pixel({150, 50}), kBluePixel);
    EXPECT_EQ(test_.shown().front().name, "dish.png");
}

// Gives a file the time of writing that `like` has, moved by `later`.
void set_written(const std::string& file, const std::string& like, std::chrono::seconds later) {
    struct stat status {};
    ASSERT_EQ(::stat(like.c_str(), &status), 0);
    timespec times[2] = {status.st_atim, status.st_mtim};
    times[1].tv_sec += later.count();
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// A picture from outside holds nothing of its file once it is drawn: what reads its pixels again reads the file again,
// and gets none once that is no longer the file that was drawn, while the screen goes on showing what was. Another
// picture in as many bytes tells only by the file's time when it is written over the drawn one's bytes, and only by
// the file itself when it takes the name with the drawn one's time.
TEST_F(Drawing, APictureFromOutsideIsReadAgainOnlyFromTheFileThatWasDrawn) {
    const auto another = [this](const std::string& file) {
        const std::string other = halves("another.png", Pixel{0, 255, 0, 255}, kBluePixel);
        EXPECT_EQ(std::filesystem::file_size(other), std::filesystem::file_size(file)) << "as many bytes";
        return other;
    };
    const struct {
        const char* name;
        std::function<void(const std::string&)> change;
        bool is_read_again;
    } kChanges[] = {
        {"left alone", [](const std::string&) {}, true},
        {"rewritten at the same size", [](const std::string& file) { save_png(Bitmap::blank(40, 40), file); }, false},
        {"removed", [](const std::string& file) { remove_file(file); }, false},
        {"written over in place, later",
         [&](const std::string& file) {
             std::ofstream(file, std::ios::binary | std::ios::in | std::ios::out) << *read_file(another(file), 1 << 20);
             set_written(file, file, 1s);
         },
         false},
        {"replaced by a file of the same time",
         [&](const std::string& file) {
             const std::string other = another(file);
             set_written(other, file, 0s);
             std::filesystem::rename(other, file);
         },
         false},
    };
    Textures& textures = test_.engine().textures();
    for (const auto& [name, change, is_read_again] : kChanges) {
        SCOPED_TRACE(name);
        const std::string file = halves(fmt::format("{}.png", name), kRedPixel, kBluePixel);
        const std::shared_ptr<Texture> texture = textures.load(file);
        Picture& picture = stage_.add<Picture>(texture, Vec2{40, 40}, Vec2{100, 100});
        EXPECT_EQ(test_.pixel({90, 100}), kRedPixel);

        change(file);
        std::optional<Bitmap> read;
        textures.read_later(picture, *texture, [&](const Bitmap& pixels) { read = pixels; });
        ASSERT_TRUE(test_.wait_until([&] { return read.has_value(); }));
        if (is_read_again) {
            ASSERT_EQ(read->width, 40);
            EXPECT_EQ(read->at(10, 20), kRedPixel);
            EXPECT_EQ(read->at(30, 20), kBluePixel);
        } else {
            EXPECT_TRUE(read->empty());
        }
        EXPECT_EQ(test_.pixel({90, 100}), kRedPixel);
        EXPECT_EQ(test_.pixel({110, 100}), kBluePixel);
        picture.destroy();
    }
}

// Each picture from outside is held open until it is first drawn, so that it shows the file that it was made from,
// but only a share of the files that the process may open, and never more than a share of the usual limit: the others
// are read from their names when they are drawn, and all of them are drawn. Meanwhile the game's own pictures and its
// saves lack no file.
TEST(OpenFiles, PicturesFromOutsideHoldOnlyAShareOfTheFilesThatMayBeOpen) {
    const struct {
        rlim_t limit;
        std::ptrdiff_t most_held;
    } kLimits[] = {{64, 16}, {4096, 256}};
    const auto colour = [](int i) { return Pixel{static_cast<std::uint8_t>(i % 250), 255, 100, 255}; };
    const auto place = [](int i) { return Vec2{10.0 + i % 24 * 20, 10.0 + i / 24 * 20}; };
    for (const auto& [limit, most_held] : kLimits) {
        SCOPED_TRACE(limit);
        const OpenFileLimit lowered(limit);
        TestEngine test({.width = 480, .height = 320});
        const Folders& folders = test.engine().folders();
        std::vector<std::string> files;
        for (int i = 0; i < 300; ++i) {
            Bitmap picture = Bitmap::blank(16, 16);
            std::ranges::fill(picture.pixels, colour(i));
            files.push_back(folders.temporary / fmt::format("icon{}.png", i));
            ASSERT_TRUE(save_png(picture, files.back()));
        }
        const auto before = open_files();
        for (int i = 0; i < 300; ++i) test.stage().add_picture(files[i], {16, 16}, place(i));
        EXPECT_LE(open_files() - before, most_held) << "the most that are held open";
        EXPECT_GE(open_files() - before, most_held * 3 / 4) << "as many as that are";

        test.stage().add_picture("images/ui/buttons/play_unactive.png", {40, 40}, {440, 300});
        EXPECT_TRUE(write_file(folders.documents / "session.dat", "saved"));
        const Bitmap shown = test.screenshot();  // at a pixel to the unit
        const auto pixel = [&](Vec2 point) { return shown.at(static_cast<int>(point.x), static_cast<int>(point.y)); };
        for (int i = 0; i < 300; ++i) EXPECT_EQ(pixel(place(i)), colour(i)) << i;
        EXPECT_NE(pixel({440, 300}), kBlackPixel) << "the game's own picture";
        EXPECT_LT(open_files() - before, 8) << "none is held open once drawn";
    }
}

TEST_F(Drawing, FillsRepeatMirrorAndTakeEffects) {
    Picture& picture = stage_.add_picture(halves("tile.png", kRedPixel, kBluePixel), {80, 40}, {}, kTopLeft);
    picture.set_repeat({2, 1});
    EXPECT_EQ(test_.pixel({50, 20}), kRedPixel);
    picture.position.x = 80;
    picture.scale.x = -1;
    EXPECT_EQ(test_.pixel({50, 20}), kBluePixel);
    picture.set_effect(kGrayscaleEffect);
    EXPECT_THAT(test_.pixel({50, 20}), IsAbout(Pixel{29, 29, 29, 255}));

    Effect& burn = picture.multiply_with(halves("soot.png", kBlackPixel, kBlackPixel), 0);
    picture.animate().value(burn.parameter("alpha"), 1, 1000ms);
    test_.wait(500ms);
    EXPECT_THAT(test_.pixel({50, 20}), IsAbout(Pixel{0, 0, 128, 255}));

    picture.set_effect(kBlurEffect, {32});
    EXPECT_GT(test_.pixel({57, 20}).r, 40);
    picture.set_effect(kIrisEffect, {0.3});
    picture.set_repeat({1, 1});
    EXPECT_EQ(test_.pixel({40, 20}), kBlackPixel);
    EXPECT_EQ(test_.pixel({5, 5}), kBluePixel);
}

TEST_F(Drawing, APictureDrawnFarBelowItsSizeIsSmoothed) {
    // Stripes one pixel wide, which a plain drawing at a third of the size would show as stripes of three.
    Bitmap stripes = Bitmap::blank(60, 60);
    for (std::size_t i = 0; i < stripes.pixels.size(); ++i) stripes.pixels[i] = i % 2 ? kRedPixel : kBluePixel;
    const std::string file = test_.engine().folders().temporary / "stripes.png";
    ASSERT_TRUE(save_png(stripes, file));
    const Pixel purple{128, 0, 128, 255};

    Picture& shrunk = stage_.add_picture(file, {20, 20}, {100, 100});
    EXPECT_THAT(test_.pixel({100, 100}), IsAbout(purple));
    shrunk.destroy();
    Picture& whole = stage_.add_picture(file, {60, 60}, {100, 100});
    test_.screenshot();
    whole.size = {20, 20};
    for (const double x : {91.5, 94.5, 97.5, 100.5}) EXPECT_THAT(test_.pixel({x, 100}), IsAbout(purple)) << x;
}

// A small picture that is read ahead brings its halvings along; drawn small, it must look as one that was not.
TEST(ReadAhead, APictureReadAheadLooksTheSameDrawnSmall) {
    const auto draw_star = [](bool read_ahead) {
        TestEngine test({.width = 480, .height = 320});
        const auto star = test.engine().textures().load("images/effects/star1.png");
        Renderer& renderer = test.engine().renderer();
        if (read_ahead) repeat_until([&] { renderer.warm_up(); }, [&] { return renderer.is_on_device(*star); });
        EXPECT_EQ(renderer.is_on_device(*star), read_ahead);
        test.stage().add_picture("images/effects/star1.png", {20, 20}, {100, 100});
        return test.screenshot();
    };
    const Bitmap plain = draw_star(false);
    const Bitmap ahead = draw_star(true);
    for (std::size_t i = 0; i < plain.pixels.size(); ++i) ASSERT_EQ(ahead.pixels[i], plain.pixels[i]) << i;
}

// The threads that read pictures ahead share the memory's locks with the frames, and a frame that found one of them
// holding a lock would wait for it: they run at the frames' own priority. A frame that needs a picture still being read
// ahead waits for that reading instead of starting another.
TEST(ReadAhead, AFrameTakesOverAPictureBeingReadAheadAtItsOwnPriority) {
    struct Hold {
        std::atomic<int> reads = 0;
        std::atomic<int> niceness = 0;
        std::promise<void> started;
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
    };
    const auto hold = std::make_shared<Hold>();
    TestEngine test({.width = 480, .height = 320});
    const auto texture = std::make_shared<Texture>("red", 8, 8, 1, [hold] {
        hold->niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        if (hold->reads++ == 0) {
            hold->started.set_value();
            hold->released.wait_for(30s);
        }
        Bitmap red = Bitmap::blank(8, 8);
        std::ranges::fill(red.pixels, kRedPixel);
        return red;
    });
    test.engine().renderer().read_soon(texture);
    hold->started.get_future().wait();
    EXPECT_EQ(hold->niceness, getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())));

    test.stage().add<Swatch>(texture, Rect{80, 80, 120, 120});
    const std::jthread releaser([&] {
        std::this_thread::sleep_for(50ms);
        hold->release.set_value();
    });
    EXPECT_THAT(test.pixel({100, 100}), IsAbout(kRedPixel));
    EXPECT_EQ(hold->reads, 1);
}

// A large picture far from the view leaves the device after a while, and is read ahead again before it is in view.
TEST(ReadAhead, APictureFarFromTheViewLeavesTheDeviceAndComesBackAsItNears) {
    TestEngine test({.width = 480, .height = 320});
    Renderer& renderer = test.engine().renderer();
    const auto frame = [&] {
        renderer.draw_unseen();
        renderer.warm_up();
    };
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i, std::this_thread::sleep_for(1ms)) frame();
    };
    Picture& far = test.stage().add_picture("images/ui/splash_screen/bg.png", {704, 360}, {240, 160});
    const auto texture = test.engine().textures().load("images/ui/splash_screen/bg.png");
    frames(1);
    ASSERT_TRUE(renderer.is_on_device(*texture));
    const std::size_t shown = test.engine().census().texture_bytes;

    far.position = {3000, 160};
    frames(200);
    EXPECT_FALSE(renderer.is_on_device(*texture));
    EXPECT_LT(test.engine().census().texture_bytes, shown);

    far.position = {900, 160};  // just beside the view
    EXPECT_TRUE(repeat_until(frame, [&] { return renderer.is_on_device(*texture); }));
}

// Pictures that go far from the view all at once, as after a jump along a long scene, leave the device at once while
// it holds more than it should, and not after the while that they are otherwise kept for; their small copies, which
// come meanwhile and stay, count as they come. One kept while it is drawn stays, and the others make room for it.
TEST(ReadAhead, ManyLargePicturesFarFromTheViewLeaveAtOnce) {
    TestEngine test({.width = 1280, .height = 720});
    Renderer& renderer = test.engine().renderer();
    std::vector<Picture*> pictures;
    for (const char* file :
         {"images/characters/animal.png", "images/map/map1.png", "images/map/map2.png", "images/map/map3.png",
          "images/main_scene/bg/bg_1.png", "images/main_scene/bg/bg_2.png", "images/main_scene/bg/bg_3.png",
          "images/main_scene/bg/bg_4.png", "images/main_scene/bg/bg_5.png", "images/ui/splash_screen/bg.png",
          "images/main_scene/mole/front/front_UntitledSheet.png",
          "images/main_scene/mole/back/back_UntitledSheet.png"}) {
        pictures.push_back(&test.stage().add_picture(file, {100, 100}, {100, 100}));
    }
    const auto kept = test.engine().textures().load("images/characters/animal.png");
    kept->keep_while_drawn();
    renderer.draw_unseen();
    const std::size_t shown = test.engine().census().texture_bytes;
    ASSERT_GT(shown, std::size_t{60} << 20);

    for (Picture* picture : pictures) picture->position = {1e5, 100};
    const auto frame = [&] {
        renderer.draw_unseen();
        renderer.warm_up();
    };
    frame();
    EXPECT_LE(test.engine().census().texture_bytes, std::size_t{32} << 20) << "in the first frame";
    const std::vector<std::shared_ptr<Texture>> textures = test.engine().textures().all();
    ASSERT_TRUE(repeat_until(frame, [&] {
        return std::ranges::all_of(textures, [&](const auto& texture) { return renderer.has_small_copy(*texture); });
    }));
    EXPECT_LE(test.engine().census().texture_bytes, std::size_t{32} << 20) << "in the frame that the copies came in";
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_TRUE(renderer.is_on_device(*kept));
    EXPECT_LE(test.engine().census().texture_bytes, std::size_t{32} << 20) << "with the kept one";
}

// Small copies that come are counted in what the device holds in the frame that they come in: a picture far from the
// view leaves then to make room for them, and the device is not past its bound until the next look.
TEST(ReadAhead, AFarPictureMakesRoomForSmallCopiesInTheFrameThatTheyCome) {
    constexpr std::size_t kMostKept = std::size_t{32} << 20;
    TestEngine test({.width = 1280, .height = 720});
    Renderer& renderer = test.engine().renderer();
    const auto frame = [&] {
        renderer.draw_unseen();
        renderer.warm_up();
    };
    // Two pictures in the view, and seven of 4.32 MB each that go far from it, of which four fit beside them within
    // the bound, by 0.23 MB; the small copies of the nine take 0.73 MB. Each is drawn at its own size, without
    // halvings.
    std::vector<std::shared_ptr<Texture>> all;
    std::vector<std::pair<Picture*, std::shared_ptr<Texture>>> far;
    for (const char* file :
         {"characters/animal", "main_scene/mole/back/back_UntitledSheet", "main_scene/bg/bg_1", "main_scene/bg/bg_2",
          "main_scene/bg/bg_3", "main_scene/bg/bg_4", "main_scene/bg/bg_5", "map/map1", "map/map2"}) {
        const std::string name = fmt::format("images/{}.png", file);
        const auto texture = test.engine().textures().load(name);
        Picture& picture = test.stage().add_picture(name, texture->size(), {240, 160});
        if (all.size() >= 2) far.emplace_back(&picture, texture);
        all.push_back(texture);
    }
    renderer.draw_unseen();
    ASSERT_TRUE(std::ranges::none_of(all, [&](const auto& texture) { return renderer.has_small_copy(*texture); }));
    const auto far_on_device = [&] {
        return std::ranges::count_if(far, [&](const auto& one) { return renderer.is_on_device(*one.second); });
    };
    for (auto& [picture, texture] : far) picture->position = {1e5, 160};
    frame();
    ASSERT_EQ(far_on_device(), 4);
    ASSERT_LE(test.engine().census().texture_bytes, kMostKept);
    // The copies are read meanwhile, and come in one frame.
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(repeat_until(frame, [&] {
        return std::ranges::any_of(all, [&](const auto& texture) { return renderer.has_small_copy(*texture); });
    }));
    ASSERT_TRUE(std::ranges::all_of(all, [&](const auto& texture) { return renderer.has_small_copy(*texture); }));
    EXPECT_EQ(far_on_device(), 3);
    EXPECT_LE(test.engine().census().texture_bytes, kMostKept);
}

// Pictures that were drawn small, and left, come back with their halvings, which take a third more of the device: what
// is read ahead and what the device holds stay within their bound with those counted.
TEST(ReadAhead, PicturesReadAheadWithTheirHalvingsStayWithinTheBound) {
    TestEngine test({.width = 1280, .height = 720});
    Renderer& renderer = test.engine().renderer();
    renderer.set_cores(16);
    const auto frame = [&] {
        renderer.draw_unseen();
        renderer.warm_up();
    };
    std::vector<Picture*> pictures;
    std::vector<std::shared_ptr<Texture>> textures;
    // Six of about 5.8 MB with their halvings, and beyond them one of 12.5 MB, 16.7 MB with its halvings, which fits
    // beside them only when its halvings are left out of the count.
    for (const char* file : {"main_scene/bg/bg_1", "main_scene/bg/bg_2", "main_scene/bg/bg_3", "main_scene/bg/bg_4",
                             "main_scene/bg/bg_5", "map/map1", "characters/animal"}) {
        const std::string picture = fmt::format("images/{}.png", file);
        pictures.push_back(&test.stage().add_picture(picture, {100, 100}, {100, 100}));
        textures.push_back(test.engine().textures().load(picture));
    }
    renderer.draw_unseen();
    for (Picture* picture : pictures) picture->position = {1e5, 100};
    ASSERT_TRUE(repeat_until(frame, [&] {
        return std::ranges::none_of(textures, [&](const auto& texture) { return renderer.is_on_device(*texture); });
    }));

    // Just beside the view, where all are read ahead as far as the bound lets them.
    const Rect view = test.engine().screen().whole;
    for (Picture* picture : pictures) picture->position = {view.right + 60, view.centre().y};
    pictures.back()->position.x += 200;
    std::size_t most = 0;
    const auto watched = [&] {
        frame();
        most = std::max(most, test.engine().census().texture_bytes);
    };
    ASSERT_TRUE(repeat_until(watched, [&] {
        return !renderer.is_reading() &&
               std::ranges::any_of(textures, [&](const auto& texture) { return renderer.is_on_device(*texture); });
    }));
    EXPECT_EQ(std::ranges::count_if(textures, [&](const auto& texture) { return renderer.is_on_device(*texture); }), 6)
        << "the nearest are read";
    EXPECT_LE(most, std::size_t{48} << 20);
}

// Large pictures that come near together are read a few at a time, so that they are not all held twice at once,
// decoded and on the device, and every one of them reaches the device.
TEST(ReadAhead, ManyLargePicturesNearTheViewAreReadAFewAtATimeAndAllReachTheDevice) {
    // Eight pictures of 4 MB, which read all at once would hold more than 50 MB beside the device.
    constexpr std::size_t kMostHeldAhead = std::size_t{24} << 20;
    TestEngine test({.width = 1280, .height = 720});
    Renderer& renderer = test.engine().renderer();
    // As on a machine with cores enough to read all eight at once, whatever this one has: only their bytes hold
    // them back.
    renderer.set_cores(16);
    renderer.draw_unseen();
    std::vector<std::shared_ptr<Texture>> textures;
    for (const char* file : {"main_scene/bg/bg_1", "main_scene/bg/bg_2", "main_scene/bg/bg_3", "main_scene/bg/bg_4",
                             "main_scene/bg/bg_5", "map/map1", "map/map2", "map/map3"}) {
        const std::string picture = fmt::format("images/{}.png", file);
        test.stage().add_picture(picture, {480, 320}, {900, 160});  // just beside the view
        textures.push_back(test.engine().textures().load(picture));
    }
    const auto held_beside_device = [&] {
        const auto heap = mallinfo2();
        return static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd - test.engine().census().texture_bytes);
    };
    const std::ptrdiff_t before = held_beside_device();
    std::ptrdiff_t most = 0;
    const auto all_on_device = [&] {
        return std::ranges::all_of(textures, [&](const auto& texture) { return renderer.is_on_device(*texture); });
    };
    const auto frame = [&] {
        renderer.draw_unseen();
        renderer.warm_up();
        most = std::max(most, held_beside_device() - before);
    };
    EXPECT_TRUE(repeat_until(frame, all_on_device));
    EXPECT_LT(most, static_cast<std::ptrdiff_t>(kMostHeldAhead)) << "held beside the device";
}

TEST_F(Drawing, OnePictureIsOneDrawCallAndWhatIsOffScreenIsNone) {
    for (int i = 0; i < 200; ++i) {
        stage_.add_picture("images/effects/star1.png", {85, 85}, {2.0 * i, 100}).blend =
            i % 2 ? Blend::add : Blend::normal;
        stage_.add_picture("images/effects/star2.png", {85, 85}, {-100, 100});
    }
    test_.screenshot();
    EXPECT_EQ(test_.engine().renderer().draw_calls(), 1);
}

TEST_F(Drawing, LeavingOutWhatIsHiddenOrClearChangesNoPixel) {
    Node* const layers[] = {
        &stage_.add_picture("images/ui/splash_screen/bg.png", {704, 360}, {233.3, 161.7}),
        &stage_.add_rect({200, 150}, {100.2, 90}, kBlue.with_alpha(0.5)),
        &stage_.add_picture("images/map/restaurant.png", {630, 340}, {250, 150}),
        &stage_.add<Container>(Vec2{150, 150}, Vec2{400, 200}).add_picture("images/map/palm.png", {240, 290})};
    layers[2]->scale.x = -1;
    const Bitmap cut = test_.screenshot();
    // What is turned, however little, is painted whole.
    for (Node* layer : layers) layer->rotation = 1e-6;
    const Bitmap whole = test_.screenshot();
    for (std::size_t i = 0; i < cut.pixels.size(); ++i) ASSERT_THAT(cut.pixels[i], IsAbout(whole.pixels[i])) << i;
}

TEST_F(Drawing, APointOfTheScreenCanBeSampled) {
    stage_.add_rect({4, 4}, {300, 40}, kBlue);
    std::optional<Color> seen;
    test_.engine().sample_color(stage_, {300, 40}, [&](Color color) { seen = color; });
    test_.tick();
    EXPECT_EQ(seen, kBlue);
}

TEST_F(Drawing, WhatCannotBeDrawnIsReportedAndTheRestGoesOn) {
    test_.engine().effects().define({"broken", {}, "nonsense"});
    stage_.add_picture("images/none.png", {40, 40});
    stage_.add_rect({40, 40}).set_effect("broken");
    stage_.add_rect({40, 40}, {100, 100}, kRed);
    EXPECT_EQ(test_.pixel({100, 100}), kRedPixel);
    EXPECT_THAT(test_.take_faults(),
                testing::ElementsAre("missing: images/none.png", testing::HasSubstr("does not compile")));
}

TEST_F(Drawing, PicturesFromOutsideTheResourcesAreHeldToAServersLimits) {
    Textures& textures = test_.engine().textures();
    const auto picture = [&](const std::string& name, int width, int height) {
        const std::string file = test_.engine().folders().temporary / name;
        EXPECT_TRUE(save_png(Bitmap::blank(width, height), file));
        return file;
    };
    // Too long a side is refused whatever the rest of the picture.
    EXPECT_FALSE(textures.load(picture("edge.png", kServerPictureSide, 1))->missing());
    const std::string wide = picture("wide.png", kServerPictureSide + 1, 1);
    EXPECT_TRUE(textures.load(wide)->missing());
    EXPECT_TRUE(textures.load(picture("tall.png", 1, kServerPictureSide + 1))->missing());

    // Four of the largest fill the bound; a fifth waits until one of them has gone.
    const std::string largest = picture("largest.png", kServerPictureSide, kServerPictureSide);
    std::vector<std::shared_ptr<Texture>> held;
    for (int i = 0; i < 4; ++i) held.push_back(textures.load(largest));
    EXPECT_TRUE(std::ranges::none_of(held, &Texture::missing));
    EXPECT_TRUE(textures.load(largest)->missing());
    held.pop_back();
    EXPECT_FALSE(textures.load(largest)->missing());

    // While the bound is full, a picture that the game saved of a 60-unit snapshot is shown; one larger than the game
    // saves it is not what the game wrote, and waits like the rest.
    held.push_back(textures.load(largest));
    const Textures::StandIn star{"images/effects/star1.png", {30, 30}};
    EXPECT_FALSE(textures.load_saved(picture("saved.png", 135, 135), {60, 60}, star)->missing());
    EXPECT_TRUE(textures.load_saved(picture("replaced.png", 135, 136), {60, 60}, star)->missing());
    EXPECT_TRUE(textures.load_saved(wide, {60, 60}, star)->missing());
    const std::string elsewhere = test_.engine().folders().documents / "saved.png";
    std::filesystem::copy_file(picture("saved.png", 135, 135), elsewhere);
    EXPECT_TRUE(textures.load_saved(elsewhere, {60, 60}, star)->missing())
        << "the game saves only into its temporary folder";
    EXPECT_THAT(test_.take_faults(),
                testing::ElementsAre("missing: wide.png", "missing: tall.png", "missing: largest.png",
                                     "missing: replaced.png", "missing: wide.png", "missing: saved.png"));
}

// A picture that the game saved, and that was cut short or damaged after its header since, is known to be so only
// once it is decoded: it then shows its stand-in in its place, as the stand-in would be drawn there itself.
TEST_F(Drawing, ASavedPictureThatDoesNotDecodeShowsItsStandInInItsPlace) {
    constexpr Vec2 kSnapshot{250, 251};
    const Textures::StandIn plain{"images/mini_games/mg_1/food_1.png", {96, 125}};
    const Vec2 at{240, 160};
    const auto screen_with = [&](const std::shared_ptr<Texture>& texture, Vec2 size) {
        Picture& picture = stage_.add<Picture>(texture, size, at);
        Bitmap screen = test_.screenshot();
        picture.destroy();
        return screen;
    };
    const Bitmap stand_in = screen_with(test_.engine().textures().load(plain.picture), plain.size);

    const std::string whole = real_png(250);
    std::string scrambled = whole;
    for (std::size_t i = 64; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(~scrambled[i]);
    for (const auto& [name, bytes] :
         {std::pair{"whole", whole}, {"cut short", whole.substr(0, whole.size() / 2)}, {"scrambled", scrambled}}) {
        SCOPED_TRACE(name);
        const std::string file = test_.engine().folders().temporary / "saved.png";
        ASSERT_TRUE(write_file(file, bytes));
        const auto saved = test_.engine().textures().load_saved(file, kSnapshot, plain);
        ASSERT_FALSE(saved->missing());
        const Bitmap screen = screen_with(saved, kSnapshot);
        std::size_t differ = 0;
        for (std::size_t i = 0; i < screen.pixels.size(); ++i) differ += screen.pixels[i] != stand_in.pixels[i];
        if (bytes == whole) {
            EXPECT_GT(differ, std::size_t{200 * 200}) << "its own pixels";
        } else {
            EXPECT_EQ(differ, 0u);
        }
    }
}

TEST(Display, SizesIgnoreTheOwnScaleAndBoundsIncludeHiddenChildren) {
    TestEngine test;
    Group& group = test.stage().add_group({100, 100});
    group.scale = {-2, 2};
    group.add_rect({10, 10}).visible = false;
    Shape& far = group.add_rect({10, 10}, {20, 0});
    far.set_anchor_in_place(kBottomCentre);
    EXPECT_EQ(group.width(), 30);
    EXPECT_EQ(group.bounds(), (Rect{50, 90, 110, 110}));

    test.stage().insert(far);
    EXPECT_EQ(far.position, (Vec2{20, 5}));
    EXPECT_THROW(group.add_group().insert(group), std::logic_error);
}

TEST(Display, TheScreenFollowsTheWindowsShape) {
    EXPECT_EQ(Screen::for_window(1024, 768).whole, (Rect{0, -20, 480, 340}));
    EXPECT_EQ(Screen::for_window(1280, 640).whole, (Rect{-80, 0, 560, 320}));
    EXPECT_TRUE(Screen::for_window(840, 560).hd);
    EXPECT_FALSE(Screen::for_window(1200, 559).hd);
}

}  // namespace
}  // namespace nuffo
