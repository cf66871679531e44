#pragma once

#include "app/application.h"
#include "support/driver.h"

namespace nuffo {

// The whole game on a virtual clock, from the moment of its launch.
class Harness : public Driver {
public:
    explicit Harness(const Options& options = {}, Window* window = nullptr);
    ~Harness() override { quit(); }

    Context& context() { return application_.context(); }
    // Runs through start-up, until the title is up and takes touches.
    void start();
    // Jumps to a scene, through start-up if need be, and returns once it is shown.
    void enter(std::string_view scene);
    // As when the window closes.
    void quit();

    // What the save file holds now; throws when it does not decode whole.
    Session saved();

private:
    Application application_;
    bool running_ = true;
};

}  // namespace nuffo
