/*
 * Holds the particle types by name and drives all emitters and clouds once a tick. Clouds move
 * before the feeds give births, so a particle born in that second pass makes its first move on the
 * next tick. Emitters and clouds are held weakly, and entries of those that have ended stay as
 * nulls until the next tick drops them, so each loop in between has to expect them.
 */
#include "engine/particles/particles.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/particles/cloud.h"

namespace nuffo {

std::vector<std::string> numbered(const std::string& stem, int count) {
    std::vector<std::string> files;
    for (int number = 1; number <= count; ++number) files.push_back(fmt::format("{}{}.png", stem, number));
    return files;
}

Particles::Particles(Engine& engine, std::uint64_t seed) : engine_(engine), random_(seed) {}

Emitter& Particles::obtain(const ParticlePreset& preset) {
    Emitter* found = emitter(preset.emitter);
    if (!found) found = &add_emitter(preset.emitter, preset.direction, preset.loops);
    // Only what is missing is made, so changes to an existing type or attachment survive another
    // call with the same preset.
    if (!type(preset.type)) define_type(preset.type, preset.look);
    if (!found->has_type(preset.type)) found->attach(preset.type, preset.emission);
    return *found;
}

void Particles::define_type(std::string name, ParticleType type) {
    // Puts a new object in place of the old one; clouds that share the old type keep it until they
    // end.
    types_[std::move(name)] = std::make_shared<ParticleType>(std::move(type));
}

ParticleType* Particles::type(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second.get();
}

void Particles::remove_type(std::string_view name) { types_.erase(std::string(name)); }

Emitter& Particles::add_emitter(std::string name, double direction, bool loops) {
    if (Emitter* earlier = emitter(name)) earlier->destroy();
    return *emitters_.emplace_back(engine_.stage().add<Emitter>(std::move(name), direction, loops));
}

Emitter* Particles::emitter(std::string_view name) const {
    for (const auto& emitter : emitters_) {
        if (emitter && emitter->name() == name) return emitter.get();
    }
    return nullptr;
}

void Particles::stop(std::string_view name) const {
    if (Emitter* found = emitter(name)) found->stop();
}

int Particles::live_count() const {
    int count = 0;
    for (const auto& cloud : clouds_) count += cloud ? cloud->count() : 0;
    return count;
}

void Particles::clean_up() {
    // Particles need no pass of their own, since an emitter clears its clouds when it is
    // destroyed.
    for (const auto& emitter : emitters_) emitter.destroy();
    types_.clear();
}

void Particles::tick() {
    std::erase(emitters_, nullptr);
    std::erase(clouds_, nullptr);
    // By index, since a listener may start more.
    for (std::size_t i = 0, count = clouds_.size(); i < count; ++i) {
        // The count was fixed before the loop, so clouds that a listener adds wait for the next
        // tick, and one that a listener ended is skipped.
        if (ParticleCloud* cloud = clouds_[i].get()) cloud->advance(random_);
    }
    for (const auto& emitter : emitters_) {
        if (!emitter) continue;
        for (auto& feed : emitter->feeds_) emitter->advance(feed);
    }
}

}  // namespace nuffo
