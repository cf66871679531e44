#include "engine/display/snapshot.h"

#include "engine/display/texture.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace nuffo {

Snapshot::Snapshot(Group& parent, Vec2 size, Vec2 at)
    : Group(parent, at), size_(size), texture_(engine().textures().make_target(size)) {}

bool Snapshot::save(const std::string& file) { return save_png(engine().renderer().capture(*this), file); }

void Snapshot::save_later(const std::string& file, std::function<void(bool)> done) {
    engine().textures().save_png_later(*this, engine().renderer().capture(*this), file, std::move(done));
}

}  // namespace nuffo
