/*
 * Builds a flask that swells and gives off looping particles while it is held, then shrinks and
 * flies home when released. The preset's emitter name ties the two ends of a carry together: the
 * pick-up starts the emitter from the preset, and the release stops it by that name.
 */
#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"
#include "restaurant/props/kit/tool.h"

namespace nuffo {
namespace {

const ParticlePreset kScentParticles{.emitter = "scent_emitter",
                                     .type = "scent_particle",
                                     .loops = true,
                                     .emission = {.rate = 3},
                                     .look = drifting("images/effects/scent_particle.png", {40, 40})};

// A flask of scented reeds that gives off its scent while it is carried.
class Scent : public Tool {
public:
    Scent(Group& parent, Vec2 home) : Tool(parent, home, {.time_across = 250ms, .time_down = 750ms}) {}

private:
    void picked_up() override {
        to_front();
        engine().particles().obtain(kScentParticles).place(*this, {0, -15}).start();
        resize(1.1);
    }

    void let_go() override {
        engine().particles().stop(kScentParticles.emitter);
        resize(1);
        fly_home();
    }

    // The size is a target, not a factor: 1.1 and then 1 bring the flask back to its own size
    // after every carry.
    void resize(double size) { animate(flask_).to({.scale = size}, 250ms, Ease::out_sine); }

    Picture& flask_ = add_picture("images/main_scene/scent/scent.png", {35, 80});
};

}  // namespace

Node& new_scent(const Site& site) { return site.group.add<Scent>(site.at); }

}  // namespace nuffo
