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

// For readable failures.
std::ostream& operator<<(std::ostream& out, const Vec2& point);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, const Pixel& pixel);

}  // namespace nuffo
