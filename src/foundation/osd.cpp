/*
 * Each copy of a note is a scheduled node that two parallel tween chains animate, the second of
 * which destroys it.
 */
#include "foundation/osd.h"

namespace nuffo {
namespace {

Node& add_face(Group& group, const Note& note) {
    if (!note.image.empty()) return group.add_picture(note.image, note.image_size, note.at);
    return group.add_text(note.text, {.font = Font::bold, .size = note.size, .color = note.color}, note.at);
}

void float_away(Node& node, const Note& note) {
    node.set_scale(0.01);
    node.visible = false;
    const Tween rise = node.animate().wait(note.delay).then([&node] { node.visible = true; });
    // The rise spans the other chain's three stages, by default 250 + 100 + 250 = 600 ms, so both
    // end together.
    if (!note.fixed) rise.by({.y = -note.distance}, note.scalein_time + note.fadeout_delay + note.fadeout_time);
    node.animate()
        .wait(note.delay)
        .to({.scale = 1}, note.scalein_time)
        .wait(note.fadeout_delay)
        .to({.alpha = 0}, note.fadeout_time)
        .then([&node] { node.destroy(); });
}

}  // namespace

void show_note(Group& group, const Note& note) {
    for (int i = 0; i < note.count; ++i) {
        // The note is captured by value, since the caller's may be gone when the timer fires.
        group.after(note.count_delay * i, [&group, note] { float_away(add_face(group, note), note); });
    }
}

}  // namespace nuffo
