#include "engine/display/snapshot.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace nuffo {

Snapshot::Snapshot(Group& parent, Vec2 size, Vec2 at)
    : Group(parent, at), size_(size), texture_(engine().textures().make_target(size)) {}

bool Snapshot::save(const std::string& file) { return save_png(engine().renderer().capture(*this), file); }

}  // namespace nuffo
