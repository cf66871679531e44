#pragma once

#include "foundation/game_object.h"

namespace nuffo {

// A kitchen without a game, for trying the restaurant out: one button finishes the order, without a dish picture,
// and the other gives up.
class StubScene : public GameScene {
public:
    explicit StubScene(Group& parent);

private:
    void add_button(std::string label, double y, Callback outcome);
};

}  // namespace nuffo
