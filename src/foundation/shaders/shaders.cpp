/*
 * Builds the sources and parameter lists of the game's fill effects and registers them with
 * Effects under the names from the header. A source supplies a function shade that gives the color
 * at uv, and reads its parameters from params in the order in which they are listed. The waving
 * effects also carry a reach, a function that tells how far their shade may sample away from uv.
 * The sizes in a source and in its reach are written separately and have to be changed together.
 */
#include "foundation/shaders/shaders.h"

#include "engine/display/effect.h"

namespace nuffo {
namespace {

// Shared by the flag and barbecue effects, whose shade calls it, so it must come before them in
// the joined source. params holds amount, intensity, speed and offset, and the offset shifts the
// time before the speed scales it. The second line uses the uv.x that the first has already moved.
constexpr auto kWave = R"(
vec4 waved(vec2 uv, vec2 reach) {
    float amount = params.x;
    float intensity = params.y;
    float phase = (time + params.w) * params.z;
    uv.x += sin(intensity * uv.y + phase) * amount * reach.x;
    uv.y += cos(intensity * uv.x + phase) * amount * reach.y;
    return picture(uv);
})";

// Sways mostly sideways: with the default amount of 0.25 a point moves by up to 0.1875 across and
// 0.025 down or up.
constexpr auto kFlag = R"(
vec4 shade(vec2 uv) { return waved(uv, vec2(0.75, 0.1)); })";

// The wave is mostly vertical here. The pulse takes between 0.03 and 0.63 of the alpha from every
// channel, as sin(time) + 1.1 runs from 0.1 to 2.1; max keeps the result from going negative.
constexpr auto kBbq = R"(
vec4 shade(vec2 uv) {
    vec4 glow = waved(uv, vec2(0.1, 0.75));
    return max(glow - 0.3 * glow.a * (sin(time) + 1.1), 0.0);
})";

// Reads only the time, never params, so the four parameters that waving gives it have no effect on
// the ripple.
constexpr auto kWater = R"(
vec4 shade(vec2 uv) {
    float dx = 0.01 * cos(-2.0 * time + 60.0 * uv.y) + 0.009 * cos(-2.3 * time + 5.0 * uv.y);
    float dy = 0.0025 * sin(-3.0 * time + 30.0 * uv.x) + 0.00019 * sin(-2.7 * time + 7.0 * uv.x);
    return picture(uv + vec2(dx, dy));
})";

constexpr auto kFire = R"(
float corner_weight(vec2 corner, vec2 offset) {
    vec2 hash = vec2(dot(corner, vec2(127.1, 311.7)), dot(corner, vec2(269.5, 183.3)));
    vec2 gradient = 2.0 * fract(sin(hash) * 43758.5453123) - 1.0;
    float falloff = max(0.5 - dot(offset, offset), 0.0);
    falloff *= falloff;
    return falloff * falloff * dot(offset, gradient);
}

float simplex_noise(vec2 point) {
    const float skew = 0.366025404;
    const float unskew = 0.211324865;
    vec2 cell = floor(point + (point.x + point.y) * skew);
    vec2 offset = point - cell + (cell.x + cell.y) * unskew;
    vec2 middle = offset.x > offset.y ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    return 70.0 * (corner_weight(cell, offset) + corner_weight(cell + middle, offset - middle + unskew) +
                   corner_weight(cell + 1.0, offset - 1.0 + 2.0 * unskew));
}

float turbulence(vec2 point) {
    float sum = 0.0;
    float weight = 0.5;
    for (int octave = 0; octave < 4; ++octave) {
        sum += weight * simplex_noise(point);
        point = vec2(1.6 * point.x - 1.2 * point.y, 1.2 * point.x + 1.6 * point.y);
        weight *= 0.5;
    }
    return 0.5 + 0.5 * sum;
}

vec4 shade(vec2 uv) {
    vec2 place = uv / params.xy;
    float height = 2.5 * place.y;
    float fuel = 1.5 - height * height * height * height;
    if (fuel <= 0.0) return vec4(0.0);

    float flame = floor(place.x + 1.0);
    vec2 point = vec2(fract(place.x), 5.0 * place.y) - 0.5;
    float flicker = turbulence(flame * point - vec2(0.0, max(2.0, 1.25 * flame) * time));
    float from_core = length(point * vec2(1.8 + 1.5 * point.y, 0.75)) - flicker * max(0.0, point.y + 0.3);
    float body = max(1.0 - 16.0 * pow(max(from_core, 0.0), 1.5), 0.0);
    float heat = clamp(flicker * body * fuel, 0.0, 1.0);
    float cubed = heat * heat * heat;
    return vec4(vec3(1.5 * heat, 1.5 * cubed, cubed * cubed) * body * (1.0 - place.y * place.y * place.y), 0.0);
})";

// Needs the constant `sparks` before it.
constexpr auto kSparks = R"(
vec2 chance(float x, float y) { return 2.0 * picture(vec2(x, y)).rg - 1.0; }

vec4 shade(vec2 uv) {
    vec2 point = 2.0 * uv / params.xy - 1.0;
    point.x *= params.x / params.y;
    vec2 seed = chance(0.0, 0.0);
    float age = mod(1.5 * params.w, 6.0 * (1.0 + seed.x));
    vec3 light = vec3(0.0);
    for (int spark = 0; spark < sparks; ++spark) {
        float i = float(spark);
        vec2 direction = chance(params.z * i, 0.1 * i) - vec2(0.0, 0.3 * age);
        float glow = 1.0 / (150.0 * length(point - 0.1 * seed - age * direction));
        light += pow(abs(glow * chance(0.2 * i, 0.2 * i).yxx * vec3(1.0, 0.6, 0.5)), vec3(1.25));
    }
    return vec4(light, 0.0);
})";

using Reach = decltype(EffectProgram::reach);

// A waving whose reach grows with its amount: `reach` is that of an amount of 1.
Reach by_amount(Vec2 reach) {
    // The absolute value is needed because a negative amount waves just as far the other way. An
    // amount of 0.25 with the flag's reach gives 0.1875 by 0.025. Index 0 relies on waving listing
    // the amount first.
    return [reach](const EffectProgram::Parameters& parameters) { return reach * std::abs(parameters[0]); };
}

EffectProgram waving(std::string_view name, double amount, const std::string& source, Reach reach) {
    return {std::string(name),
            {{"amount", amount}, {"intensity", 1}, {"speed", 1}, {"offset", 0}},
            source,
            false,
            std::move(reach)};
}

// The count is written into the source as a constant, which gives the loop a fixed bound. These
// sparks age by the "time" parameter and not by the running time, so the caller must change it to
// move them. "type" is the step across the noise picture from one spark to the next.
EffectProgram sparks(std::string_view name, int count) {
    return {std::string(name),
            {{"param1", 1}, {"param2", 1}, {"type", 0.04}, {"time", 0}},
            "const int sparks = " + std::to_string(count) + ";" + kSparks};
}

}  // namespace

void define_shaders(Effects& effects) {
    // A std::string, because two plain character pointers could not be joined with +.
    const std::string wave = kWave;
    constexpr Vec2 kFlagReach{0.75, 0.1};
    // The sum of the ripple's two sizes, each way.
    const auto water_reach = [](const EffectProgram::Parameters&) { return Vec2{0.01 + 0.009, 0.0025 + 0.00019}; };
    effects.define(waving(kFlagShader, 0.25, wave + kFlag, by_amount(kFlagReach)));
    effects.define(waving(kWaterShader, 0, kWater, water_reach));
    effects.define(waving(kFlagShaderH, 0.25, wave + kFlag, by_amount(kFlagReach)));
    effects.define(waving(kBbqShader, 0.25, wave + kBbq, by_amount({0.1, 0.75})));
    effects.define({std::string(kFireShader), {{"param1", 1}, {"param2", 1}, {"param3", 0}, {"param4", 0}}, kFire});
    effects.define(sparks(kParticlesShader, 10));
    effects.define(sparks(kLessParticlesShader, 5));
}

}  // namespace nuffo
