#pragma once

#include "foundation/game_object.h"
#include "support/game.h"

namespace nuffo {

// An empty scene that notes what the application tells it.
class BlankScene : public GameScene {
public:
    explicit BlankScene(Group& parent) : GameScene(parent) { add_rect(screen().size(), kContentCentre, kFloor); }

    void on_back_button_pressed() override { ++back_presses; }
    void on_application_event(SystemEvent::Type type) override { system_events.push_back(type); }

    int back_presses = 0;
    std::vector<SystemEvent::Type> system_events;

private:
    static constexpr Color kFloor = Color::hex(0xe2ab6c);
};

// A started game in the scene "blank", for trying one thing by itself. "elsewhere" is a second such scene.
class BlankGame : public Game {
public:
    explicit BlankGame(const Options& options = {}) : Game(options) {
        for (const char* name : {"blank", "elsewhere"}) {
            engine().scenes().add(name, [](Group& parent) -> Scene& { return parent.add<BlankScene>(); });
        }
        enter("blank");
        forget();
    }

    BlankScene& root() { return static_cast<BlankScene&>(*engine().scenes().current()); }
};

}  // namespace nuffo
