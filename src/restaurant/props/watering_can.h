#pragma once

#include <map>

#include "restaurant/props/kit/tool.h"

namespace nuffo {

// What the two gardens' cans share: held, they tip and pour, and their spouts tickle the guests at the tables on
// either side. The can lies directly in its garden, which comes to the front of the tables when it is picked up.
class WateringCan : public PouringTool {
public:
    struct Params {
        Vec2 home{};
        double banner_offset = 0;
        Pour pour{};
        Vec2 spout{};              // from the can's position; the point that waters and tickles
        int left_table = 0;        // the table to the right has the number before
        double tickle_height = 0;  // of a zone's centre above its guest
    };

    WateringCan(Group& garden, const Params& params);

protected:
    void picked_up() override;
    void carried() override;
    void let_go() override;

    Vec2 spout() const { return position + params_.spout; }

private:
    void tickle(CharacterId seat);

    Params params_;
    std::map<int, Rect> tickle_zones_;  // by character id; they last for one carry
};

}  // namespace nuffo
