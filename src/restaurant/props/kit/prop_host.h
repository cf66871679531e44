#pragma once

#include "foundation/ids.h"

namespace nuffo {

class Character;
class Group;
class Node;
struct Touch;

// The layers of the restaurant's world, back to front.
enum class WorldLayer { back4, back3, back25, back2, back1, back0, middle2, middle1, middle0, front2, front1, front0 };

// What the things that stand in the restaurant ask of it. The world is a node that implements this.
class PropHost {
public:
    virtual Group& layer(WorldLayer which) = 0;
    // Lies over the scrolling world, in screen coordinates.
    virtual Group& overlay() = 0;
    // Scrolls the world with this finger from here on; the touch comes as "began".
    virtual void take_over_drag(const Touch& touch) = 0;
    virtual void next_wallpaper() = 0;
    virtual void raise_counter() = 0;
    virtual void raise_table(int table) = 0;
    // Null for an empty seat.
    virtual Character* guest(CharacterId seat) = 0;

protected:
    ~PropHost() = default;
};

// The nearest ancestor that is a host. Throws when there is none.
PropHost& host_of(const Node& node);

}  // namespace nuffo
