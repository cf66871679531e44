#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/display/group.h"

namespace nuffo {

// Where around its emitter a particle is born.
enum class EmissionShape { point, line, ring, disc };

// The files "<stem>1.png" to "<stem><count>.png".
std::vector<std::string> numbered(const std::string& stem, int count);

// The look and life of one kind of particle. Rates are per second; name the fields in this order.
struct ParticleType {
    std::vector<std::string> pictures{};  // each particle takes one at random; a family comes from `numbered`
    Vec2 size{};
    Millis life = 1000ms;

    double speed = 0;
    double speed_variation = 0;  // to either side
    double speed_change = 0;     // the share of its speed that it gains in a second; negative slows it
    double spread = 0;           // degrees around the emitter's direction; 360 is every direction
    double weight = 0;           // negative rises

    double rotation = 0;
    double rotation_variation = 0;  // half of it to either side
    double spin = 0;

    double alpha = 1;
    double fade_in = 0;
    Millis fade_out_delay{};
    double fade_out = 0;  // of either sign

    double scale = 1;
    double scale_variation = 0;  // up to this much more
    double grow = 0;
    double scale_max = 1;
    Millis shrink_delay{};
    double shrink = 0;  // of either sign

    EmissionShape shape = EmissionShape::point;
    double radius = 0;
    double ring_step = 0;  // on a ring: each is born this many degrees after the last, and flies outward

    Millis wobble_interval{};
    double wobble = 0;  // degrees by which its course may turn at each interval

    Blend blend = Blend::normal;
    Color color = kWhite;
    bool turns_along_flight = false;
    bool ends_off_screen = false;
    Weak<Group> draw_group{};  // without one, the group that holds the emitter
};

// How much of a type an emitter gives: `rate` a second for `duration` in a stream, `rate` at once in a burst.
struct Emission {
    double rate = 1;
    Millis duration = 1000ms;
    Millis delay{};
};

struct ParticleEnd {
    std::string_view emitter;
    Vec2 position;  // in the group that held the emitter
    Vec2 on_screen;
    double scale;
};

class ParticleCloud;

// An unseen node that gives off particles. They do not follow it once they are born.
class Emitter : public Node {
public:
    Emitter(Group& parent, std::string name, double direction, bool loops);

    double direction;  // degrees: 0 is up, 180 down
    bool loops;
    double emission_scale = 1;  // scales the size and flight of particles born from now on

    const std::string& name() const { return name_; }
    Emitter& attach(std::string type, const Emission& emission);
    bool has_type(std::string_view type) const;
    // Moves it into `group` (unless it is there) at `at`.
    Emitter& place(Group& group, Vec2 at);

    // A stream, from its beginning; it repeats while the emitter loops.
    void start();
    void burst();
    void stop();
    bool active() const;
    // Removes its live particles, unheard by the listener.
    void clear();
    // Hears each of its particles end, in place of any earlier listener.
    void on_particle_end(Owner& owner, std::function<void(const ParticleEnd&)> listener);

private:
    friend class ParticleCloud;
    friend class Particles;

    struct Feed {
        std::string type;
        Emission emission;
        enum class State { idle, streaming, bursting } state = State::idle;
        Millis age{};
        double owed = 0;
        double ring_angle = 0;
    };

    void on_destroy() override { clear(); }
    void begin(Feed::State state);
    void advance(Feed& feed);
    void emit(Feed& feed, int count);
    ParticleCloud& cloud_in(Group& group, const std::shared_ptr<const ParticleType>& type);

    std::string name_;
    std::vector<Feed> feeds_;
    std::vector<Weak<ParticleCloud>> clouds_;
    std::function<void(const ParticleEnd&)> listener_;
};

// One particle type on one emitter: all that most effects need.
struct ParticlePreset {
    std::string emitter;
    std::string type;
    double direction = 0;
    bool loops = false;
    Emission emission{};
    ParticleType look{};
};

// The registry of particle types and emitters. Look an emitter up before each use: it is gone after
// `clean_up`, and when the group that held it ends.
class Particles {
public:
    // Units a second squared for a weight of 1.
    static constexpr double kGravity = 1000;

    Particles(Engine& engine, std::uint64_t seed);

    // The preset's emitter. What is missing of it (emitter, type, attachment) is made first, so presets that
    // name the same emitter add up to one emitter with several types.
    Emitter& obtain(const ParticlePreset& preset);

    void define_type(std::string name, ParticleType type);
    // Null when there is none. A change also reaches the particles that are alive.
    ParticleType* type(std::string_view name) const;
    void remove_type(std::string_view name);

    // Replaces any emitter of that name. `Emitter::destroy` removes it, and its particles.
    Emitter& add_emitter(std::string name, double direction = 0, bool loops = false);
    Emitter* emitter(std::string_view name) const;
    // Stops the emitter of that name, if there is one.
    void stop(std::string_view name) const;

    int live_count() const;
    // Removes every emitter, type and particle.
    void clean_up();

private:
    friend class Emitter;
    friend class Engine;

    void tick();

    Engine& engine_;
    Random random_;  // its own, so that sparkle never changes how a game goes
    std::map<std::string, std::shared_ptr<ParticleType>, std::less<>> types_;
    std::vector<Weak<Emitter>> emitters_;
    std::vector<Weak<ParticleCloud>> clouds_;
};

}  // namespace nuffo
