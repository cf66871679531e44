#pragma once

#include "engine/display/snapshot.h"
#include "minigames/frame/dish.h"

namespace nuffo {

// The picture in which the dish is decorated and leaves the kitchen. It is a stack of three (the dish, the older
// decorations, the newest few), so that a stamp costs the same however many came before. Its position is the
// picture's centre on the screen.
class DishPicture : public GameObject {
public:
    // Takes the dish in, and leaves it where it is on the screen.
    DishPicture(Group& parent, Dish& dish);

    // Makes a decoration part of the picture, over all earlier ones.
    void stamp(Node& decoration, Vec2 from_centre);
    void jerk_snapshot();
    // Draws everything anew, for when the drawn pictures may have been lost.
    void redraw();

    // Takes the picture now; `done` hears later whether the file was written.
    void save(const Path& file, std::function<void(bool)> done);
    // The top of the decorated dish, measured from the centre.
    std::optional<double> min_y() const;

private:
    static constexpr Vec2 kSize{250, 250};

    void update_snapshot();

    Dish& dish_;
    Snapshot& saving_snapshot_ = add<Snapshot>(kSize);
    Snapshot& final_snapshot_ = add<Snapshot>(kSize);
    Snapshot& snapshot_ = add<Snapshot>(kSize);
};

}  // namespace nuffo
