/*
 * Builds a skeleton's data from two JSON tables, one for the atlas page and one for the figure. A
 * `Reader` goes through them once and replaces names by indices, so that posing needs no search by
 * name. It reads bones, then slots, then skins and animations, because each looks up names among
 * those read before. A name that is not found ends the loading with an exception. Afterwards the
 * data answers searches by name and gives the value of a curve at a time.
 */
#include "engine/skeleton/skeleton_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace nuffo {
namespace {

struct Property {
    std::string_view name;
    double BonePose::*member;
};

// The names serve twice: as fields of a bone's setup pose and as the `property` of a curve.
constexpr Property kProperties[] = {
    {"x", &BonePose::x},
    {"y", &BonePose::y},
    {"rotation", &BonePose::rotation},
    {"scale_x", &BonePose::scale_x},
    {"scale_y", &BonePose::scale_y},
};

[[noreturn]] void throw_unknown(std::string_view kind, std::string_view name) {
    throw std::runtime_error(fmt::format("The skeleton has no {} \"{}\"", kind, name));
}

template <class List>
std::size_t index_of(const List& list, std::string_view kind, std::string_view name) {
    // Goes through the list in order, so of two entries with one name the first is found.
    const auto found = std::ranges::find_if(list, [name](const auto& entry) { return entry.name == name; });
    if (found == std::end(list)) throw_unknown(kind, name);
    return found - std::begin(list);
}

// Fills a SkeletonData from its tables, turning every name into an index.
class Reader {
public:
    Reader(SkeletonData& data, const Json& atlas) : data_(data), atlas_(atlas) {}

    void read(const Json& skeleton) {
        data_.page = atlas_.at("page").at("file");
        for (const Json& entry : skeleton.at("bones")) data_.bones.push_back(bone(entry));
        for (const Json& entry : skeleton.at("slots")) {
            // The slot is not in the list yet, so the list's size is the index that it is about to
            // get.
            data_.slots.push_back({entry.at("name"), bone_of(entry), key(data_.slots.size(), entry.at("attachment"))});
        }
        for (const auto& [name, entries] : skeleton.at("skins").items()) {
            for (const Json& entry : entries) data_.skins[name].push_back(attachment(entry));
        }
        for (const auto& [name, entry] : skeleton.at("animations").items()) {
            data_.animations[name] = animation(name, entry);
        }
        // Taken last, since animations too can make new keys. The skeleton sizes its table of worn
        // attachments by this, so every key must lie below it.
        data_.key_count = keys_.size();
    }

private:
    // Numbers each pair of slot and name in the order of first use. If slot 0 with "a" gets 0 and
    // slot 1 with "a" gets 1, asking again for slot 0 with "a" gives 0. Skins that name the same
    // pair thus share a key, which lets one replace the other's attachment.
    AttachmentKey key(std::size_t slot, const std::string& name) {
        return keys_.try_emplace({slot, name}, keys_.size()).first->second;
    }

    std::size_t slot_named(const std::string& name) const { return index_of(data_.slots, "slot", name); }
    std::size_t bone_of(const Json& entry, const char* field = "bone") const {
        return data_.find_bone(entry.at(field).get<std::string>());
    }

    SkeletonData::Bone bone(const Json& entry) const {
        SkeletonData::Bone bone{entry.at("name"), {}, {}, entry.value("inherits_scale", true)};
        // Only bones read so far can be found, so a parent must come before its children in the
        // table. `Skeleton::place_bones` relies on that order to finish in one pass.
        if (!member(entry, "parent").is_null()) bone.parent = bone_of(entry, "parent");
        // A field that the table leaves out keeps the default of `BonePose`.
        for (const auto& [name, number] : kProperties) bone.setup.*number = entry.value(name, bone.setup.*number);
        return bone;
    }

    Attachment attachment(const Json& entry) {
        const Vec2 page{atlas_.at("page").at("width"), atlas_.at("page").at("height")};
        const Json& region = atlas_.at("regions").at(entry.at("region").get<std::string>());
        const auto point = [](const Json& numbers, std::size_t first = 0) {
            return Vec2{numbers.at(first), numbers.at(first + 1)};
        };
        const Json& corners = entry.at("corners");
        // Pixels become shares of the page: on one of 512 by 256, the point 128, 64 becomes 0.25,
        // 0.25.
        return {key(slot_named(entry.at("slot")), entry.at("name")),
                {point(corners.at(0)), point(corners.at(1)), point(corners.at(2)), point(corners.at(3))},
                Rect::at(point(region) / page, point(region, 2) / page)};
    }

    Animation::Curve curve(const Json& entry) const {
        const auto property = index_of(kProperties, "property", entry.at("property").get<std::string>());
        Animation::Curve curve{bone_of(entry), kProperties[property].member, entry.at("times"), entry.at("values")};
        // `Curve::at` takes the first and last values without a check, and uses positions in
        // `times` as positions in `values`.
        if (curve.times.empty() || curve.times.size() != curve.values.size()) {
            throw std::runtime_error("A curve of the skeleton needs one value for each time");
        }
        return curve;
    }

    Animation::Switch switches(std::size_t slot, const Json& entries) {
        Animation::Switch result{slot, {}, {}};
        for (const Json& entry : entries) {
            result.times.push_back(entry.at(0));
            // A null name becomes an empty key, which clears the slot when the animation is
            // applied.
            result.keys.push_back(entry.at(1).is_null() ? std::nullopt : std::optional(key(slot, entry.at(1))));
        }
        return result;
    }

    Animation animation(const std::string& name, const Json& entry) {
        Animation animation{name, entry.at("length"), {}, {}, {}};
        for (const Json& keys : member(entry, "curves")) animation.curves.push_back(curve(keys));
        for (const auto& [slot, keys] : member(entry, "attachments").items()) {
            animation.switches.push_back(switches(slot_named(slot), keys));
        }
        for (const Json& event : member(entry, "events")) {
            // The third entry of an event is optional and counts as 0 when left out.
            animation.events.push_back({event.at(0), event.at(1), event.size() > 2 ? event[2].get<int>() : 0});
        }
        return animation;
    }

    SkeletonData& data_;
    const Json& atlas_;
    std::map<std::pair<std::size_t, std::string>, AttachmentKey> keys_;
};

Json read_table(const Path& file) {
    std::optional<Json> table = load_table(file, kResourceBound);
    if (!table) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    return *std::move(table);
}

}  // namespace

double Animation::Curve::at(double time) const {
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size()) return values.back();
    const double share = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return values[next - 1] + (values[next] - values[next - 1]) * share;
}

SkeletonData::SkeletonData(const Json& atlas, const Json& skeleton) { Reader(*this, atlas).read(skeleton); }

SkeletonData SkeletonData::load(const Path& atlas_file, const Path& skeleton_file) {
    // Both tables last until the constructor is done, which is as long as the reader refers to
    // them.
    return {read_table(atlas_file), read_table(skeleton_file)};
}

std::size_t SkeletonData::find_bone(std::string_view name) const { return index_of(bones, "bone", name); }

const Animation& SkeletonData::find_animation(std::string_view name) const {
    const auto found = animations.find(name);
    if (found == animations.end()) throw_unknown("animation", name);
    return found->second;
}

// Gives null for an unknown name where the other searches throw, so that a figure may do without a
// "default" skin.
const Skin* SkeletonData::find_skin(std::string_view name) const {
    const auto found = skins.find(name);
    return found == skins.end() ? nullptr : &found->second;
}

}  // namespace nuffo
