#pragma once

#include <span>
#include <string>

#include "engine/skeleton/skeleton.h"
#include "foundation/game_object.h"

namespace nuffo {

class Emitter;

// The crumbs that fly from an eating guest's mouth: one emitter, made at the first bite and kept for the others.
class Crumbs {
public:
    explicit Crumbs(GameObject& eater) : eater_(eater) {}

    // The colours of the first call stay.
    void start(Group& layer, int seat, std::span<const Color> colors);
    void follow(const Skeleton::Bone& head);
    void release();

private:
    Emitter* emitter() const;
    std::string type_name(int kind) const;
    void create(std::span<const Color> colors);

    GameObject& eater_;
    int emitter_id_ = 0;
    std::string emitter_name_;
    int seat_ = 1;
};

}  // namespace nuffo
