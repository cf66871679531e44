#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/canvas.h"
#include "platform/json.h"

namespace nuffo {

// A bone's place in its parent's frame.
struct BonePose {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scale_x = 1;
    double scale_y = 1;
};

// Stands for one slot together with one attachment name. Animations ask for keys, and skins answer them.
using AttachmentKey = std::size_t;

// A piece of the atlas, fixed to the bone of its slot.
struct Attachment {
    AttachmentKey key = 0;
    Quad corners{};
    Rect region{};  // in shares of the page
};

using Skin = std::vector<Attachment>;

// A performance. Its times are in the units that AnimationState::update is given.
struct Animation {
    // One number of one bone, in straight lines from key to key.
    struct Curve {
        std::size_t bone = 0;
        double BonePose::*property = nullptr;
        std::vector<float> times;
        std::vector<float> values;

        double at(double time) const;
    };
    // What one slot shows from each key on.
    struct Switch {
        std::size_t slot = 0;
        std::vector<float> times;
        std::vector<std::optional<AttachmentKey>> keys;
    };
    struct Event {
        double time = 0;
        std::string name;
        int value = 0;
    };

    std::string name;
    double length = 0;
    std::vector<Curve> curves;
    std::vector<Switch> switches;
    std::vector<Event> events;  // earliest first
};

// What all skeletons of one kind share. The skin named "default" is worn from the start.
struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  // always an earlier bone
        BonePose setup;
        bool inherits_scale = true;  // false: its parent's own scale moves it, but does not stretch it
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        AttachmentKey setup = 0;
    };

    // Throws when the tables are malformed, or name a bone, slot or region that is not there.
    SkeletonData(const Json& atlas, const Json& skeleton);
    static SkeletonData load(const Path& atlas_file, const Path& skeleton_file);

    // These throw for an unknown name.
    std::size_t find_bone(std::string_view name) const;
    const Animation& find_animation(std::string_view name) const;
    // Null for an unknown name.
    const Skin* find_skin(std::string_view name) const;

    std::string page;  // the atlas's picture
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // back to front
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;
    std::size_t key_count = 0;
};

}  // namespace nuffo
