/*
 * Builds a group with a sponge and a soap bottle that can each be picked up, carried and let go.
 * Both tools keep a reference to that group, and their handlers move the whole of it: to front0
 * while one is carried, back to back1 once one has landed. Carrying either tool therefore lifts
 * the other with it. The sponge blows foam from its own position, while the soap leaves the
 * pouring to its base class.
 */
#include "restaurant/props/catalogue.h"
#include "restaurant/props/kit/effects.h"
#include "restaurant/props/kit/prop_host.h"
#include "restaurant/props/kit/tool.h"

namespace nuffo {
namespace {

constexpr Tool::Handling kHandling{.knocks = false, .banner_offset = std::nullopt};

const ParticlePreset kSoapParticles{.emitter = "w_soap_emitter",
                                    .type = "w_soap_particle",
                                    .loops = true,
                                    .emission = {.rate = 50},
                                    .look = {.pictures = {"images/effects/washing_soap_particle.png"},
                                             .size = {4, 4},
                                             .life = 500ms,
                                             .speed_variation = 1,
                                             .weight = 0.2,
                                             .scale = 0.1,
                                             .scale_variation = 0.2,
                                             .grow = 10,
                                             .shape = EmissionShape::line,
                                             .radius = 1,
                                             .ends_off_screen = true}};

// The set lies over the whole world while one of its tools is carried.
void move_set(Node& set, WorldLayer layer) { host_of(set).layer(layer).insert(set); }

// A sponge that leaves foam wherever it is carried.
class Sponge : public Tool {
public:
    Sponge(Group& parent, Node& set) : Tool(parent, {17, 2}, kHandling), set_(set) {
        add_picture("images/main_scene_bar/washing_sponge.png", {38, 33});
    }

private:
    void picked_up() override {
        to_front();
        foam();
        play_sound("bubble_blow");
        animate("grow").to({.scale = 1.05}, 100ms);
    }
    void carried() override {
        move_set(set_, WorldLayer::front0);
        foam();
    }
    void let_go() override {
        // Growing takes 100 ms. If the sponge is let go sooner, the tween has to be cancelled
        // first, or it would go on changing the scale after the reset to 1.
        cancel_transition("grow");
        set_scale(1);
        fly_home();
    }
    void landed() override { move_set(set_, WorldLayer::back1); }

    // The position is in the parent's coordinates, so the foam is placed in the parent too: a
    // sponge at (17, 2) blows it at (17, 22), a little lower down.
    void foam() { blow_foam(*parent(), position + Vec2{0, 20}); }

    Node& set_;
};

// A bottle that pours soap while it is held.
class Soap : public PouringTool {
public:
    Soap(Group& parent, Node& set)
        : PouringTool(parent, {-16, -1}, kHandling,
                      {.sound = "shampoo_lop", .stream = &kSoapParticles, .mouth = {-15, 10}}),
          set_(set) {
        add_picture("images/main_scene_bar/washing_soap.png", {28, 38});
    }

private:
    void picked_up() override {
        to_front();
        move_set(set_, WorldLayer::front0);
        // This override replaces the base handler, so it has to call it, or the bottle would lose
        // what PouringTool does on being picked up. The same holds for carried.
        PouringTool::picked_up();
    }
    void carried() override {
        move_set(set_, WorldLayer::front0);
        PouringTool::carried();
    }
    void landed() override { move_set(set_, WorldLayer::back1); }

    Node& set_;
};

}  // namespace

// The washing set on the shelf over the sink.
Node& new_glassbar(const Site& site) {
    Group& set = site.group.add_group(site.at);
    Tool& sponge = set.add<Sponge>(set);
    Tool& soap = set.add<Soap>(set);
    if (site.no_touch) {
        sponge.remove_touch();
        soap.remove_touch();
        set.set_scale(0.9);
        set.position.y += 2;
    }
    return set;
}

}  // namespace nuffo
