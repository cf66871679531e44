#pragma once

#include <memory>
#include <vector>

#include "engine/display/node.h"
#include "engine/skeleton/skeleton_data.h"

namespace nuffo {

// A figure of bones with pictures fixed to them, drawn from one texture. Posing it and changing what it wears
// show only after the next `update_world_transform`.
class Skeleton : public Node {
public:
    struct Bone {
        BonePose local;
        Transform world;  // to the skeleton node's own coordinates
    };

    Skeleton(Group& parent, std::shared_ptr<const SkeletonData> data);

    // Mirror the figure at its root.
    bool flip_x = false;
    bool flip_y = false;

    const SkeletonData& data() const { return *data_; }
    // Throws for an unknown name. The bone stays where it is in memory.
    Bone& find_bone(std::string_view name) { return bones_[data_->find_bone(name)]; }

    // Adds a skin's attachments to those it wears, replacing any with the same slot and name. The slots go on
    // showing what they do until they are next set.
    void merge_skin(const Skin& skin);
    // Empties, in order, the slots whose setup attachment the skin has, and stops at one that is already empty.
    void empty_slots_of(const Skin& skin);

    void set_to_setup_pose();
    // Poses the bones, and sets the slots that the animation has keys for.
    void apply(const Animation& animation, double time);
    void update_world_transform();

    Rect extent() const override { return extent_; }
    void draw(Canvas& canvas) const override;

private:
    struct Piece {
        Quad corners;
        const Attachment* attachment;
    };

    void reset_bones();
    void place_bones();
    void place_pieces();

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<Texture> texture_;
    std::vector<Bone> bones_;
    std::vector<Transform> unscaled_;               // each bone's axes without its own scale
    std::vector<const Attachment*> combined_skin_;  // by key
    std::vector<const Attachment*> shown_;          // by slot
    std::vector<Piece> pieces_;
    Rect extent_ = Rect::nothing();
};

}  // namespace nuffo
