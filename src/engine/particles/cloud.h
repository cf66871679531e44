#pragma once

#include "engine/particles/particles.h"

namespace nuffo {

// The live particles of one type, from one emitter, in one group. It comes to the front whenever one is born,
// and ends with the last of them.
class ParticleCloud : public Node {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        double rotation;
        double alpha;
        double scale;
        double emission_scale;
        int picture;
        Millis age{};
    };

    ParticleCloud(Group& parent, Emitter& emitter, std::shared_ptr<const ParticleType> type);

    const ParticleType& type() const { return *type_; }
    int count() const { return static_cast<int>(particles_.size()); }
    void add(const Particle& particle) { particles_.push_back(particle); }
    void advance(Random& random);
    void draw(Canvas& canvas) const override;

private:
    void move(Particle& particle, Random& random) const;
    void report_end(const Particle& particle);

    Weak<Emitter> emitter_;
    std::shared_ptr<const ParticleType> type_;
    std::vector<std::shared_ptr<Texture>> textures_;
    std::vector<Particle> particles_;
};

}  // namespace nuffo
