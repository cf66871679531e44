/*
 * Poses a figure of bones and draws it as textured quads. Posing writes the bones' local values
 * and picks attachments for slots; `update_world_transform` turns these into world transforms
 * first, and then into the corners that `draw` hands to the canvas, since each piece is placed by
 * its bone. What the figure wears lies in `combined_skin_`, where a null entry leaves a slot
 * empty.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>

#include "engine/display/texture.h"
#include "engine/engine.h"

namespace nuffo {

Skeleton::Skeleton(Group& parent, std::shared_ptr<const SkeletonData> data)
    : Node(parent),
      data_(std::move(data)),
      texture_(engine().textures().load(data_->page)),
      bones_(data_->bones.size()),
      unscaled_(data_->bones.size()),
      combined_skin_(data_->key_count),
      shown_(data_->slots.size()) {
    if (const Skin* skin = data_->find_skin("default")) merge_skin(*skin);
    set_to_setup_pose();
}

void Skeleton::merge_skin(const Skin& skin) {
    // Keeps pointers into the skin, so the skin must outlive their use here.
    for (const Attachment& attachment : skin) combined_skin_[attachment.key] = &attachment;
}

void Skeleton::empty_slots_of(const Skin& skin) {
    for (std::size_t slot = 0; slot < shown_.size(); ++slot) {
        if (std::ranges::find(skin, data_->slots[slot].setup, &Attachment::key) == skin.end()) continue;
        if (!shown_[slot]) return;
        shown_[slot] = nullptr;
    }
}

void Skeleton::reset_bones() {
    for (std::size_t bone = 0; bone < bones_.size(); ++bone) bones_[bone].local = data_->bones[bone].setup;
}

void Skeleton::set_to_setup_pose() {
    reset_bones();
    for (std::size_t slot = 0; slot < shown_.size(); ++slot) shown_[slot] = combined_skin_[data_->slots[slot].setup];
}

void Skeleton::apply(const Animation& animation, double time) {
    // Without this, a property that the animation has no curve for would keep its value from the
    // animation before.
    reset_bones();
    for (const auto& curve : animation.curves) bones_[curve.bone].local.*curve.property = curve.at(time);
    for (const auto& [slot, times, keys] : animation.switches) {
        // With times 0 and 0.5, a time of 0.5 has passed both, so the second key holds. Before the
        // first key the slot stays as it was.
        const auto passed = std::ranges::upper_bound(times, time) - times.begin();
        if (passed == 0) continue;
        const auto& key = keys[passed - 1];
        shown_[slot] = key ? combined_skin_[*key] : nullptr;
    }
}

void Skeleton::update_world_transform() {
    place_bones();
    place_pieces();
}

void Skeleton::place_bones() {
    const Transform flipped = Transform::of({}, 0, {flip_x ? -1.0 : 1.0, flip_y ? -1.0 : 1.0});
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        Bone& bone = bones_[index];
        const auto& [name, parent, setup, inherits_scale] = data_->bones[index];
        // The data lists parents before their children, so the parent's `world` is already up to
        // date here.
        const Transform& carrier = parent ? bones_[*parent].world : flipped;
        // Only the axes lose the parent's own scale. Under a root scaled by 2, a child at x 10
        // still lies 20 out, but is not itself stretched.
        const Transform& axes = parent && !inherits_scale ? unscaled_[*parent] : carrier;
        Transform& unscaled = unscaled_[index];
        unscaled = axes * Transform::of({}, bone.local.rotation);
        bone.world = {unscaled.x_axis * bone.local.scale_x, unscaled.y_axis * bone.local.scale_y,
                      carrier.apply({bone.local.x, bone.local.y})};
    }
}

void Skeleton::place_pieces() {
    pieces_.clear();
    Rect covered = Rect::nothing();
    for (std::size_t slot = 0; slot < shown_.size(); ++slot) {
        if (!shown_[slot]) continue;
        const Transform& world = bones_[data_->slots[slot].bone].world;
        Piece piece{shown_[slot]->corners, shown_[slot]};
        for (Vec2& corner : piece.corners) {
            corner = world.apply(corner);
            covered = covered.united(Rect::at(corner, {}));
        }
        pieces_.push_back(piece);
    }
    extent_ = covered;
}

void Skeleton::draw(Canvas& canvas) const {
    for (const Piece& piece : pieces_) {
        canvas.quad(piece.corners, {.texture = texture_.get(), .region = piece.attachment->region});
    }
}

}  // namespace nuffo
