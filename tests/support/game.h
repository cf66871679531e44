#pragma once

#include <gmock/gmock.h>

#include "support/harness.h"

namespace nuffo {

// The engine alone, for a test. An error or a missing resource that the test has not taken fails it.
class TestEngine : public Driver {
public:
    using Driver::Driver;
    ~TestEngine() override;
};

// The whole game, for a test, under the same rule.
class Game : public Harness {
public:
    explicit Game(const Options& options = {}) : Harness(options) {}
    // As if `saved` were left from an earlier run.
    explicit Game(const Session& saved, const Options& options = {}, Window* window = nullptr);
    ~Game() override;

    // Writes NAME.png into the folder that the environment variable NUFFO_SHOTS names, if it names one.
    void show(const std::string& name);
    // The same for a picture that the game has made, such as a served dish.
    void show(const Bitmap& picture, const std::string& name);
    // Put before every NAME, so that a test that plays one game many times keeps each round's pictures.
    std::string shot_prefix;
};

// The game as the window plays it: each tick is followed by a frame for the player, which a scene's first may hold,
// and while one is held the ticks go by in real time. It counts the steps of a cross-fade, and those that no frame
// showed.
class SeenGame : public Game {
public:
    using Game::Game;

    void tick() override;
    // Whether the last frame was held.
    bool held() const { return held_; }

    int fade_ticks = 0;
    int unseen_fade_ticks = 0;

private:
    bool held_ = false;
};

// For readable failures.
std::ostream& operator<<(std::ostream& out, const Vec2& point);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, const Pixel& pixel);

}  // namespace nuffo
