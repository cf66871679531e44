/*
 * Holds the sources of the built-in effects and a registry that finds programs by name. An Effect
 * pairs a program with four numbers; a parameter's position in the program's list decides which
 * number it uses, and the shader reads them as `params`.
 */
#include "engine/display/effect.h"

#include <stdexcept>

namespace nuffo {
namespace {

// The weights add up to 1, so white stays white.
constexpr const char* kGrayscale = R"(
vec4 shade(vec2 uv) {
    vec4 color = picture(uv);
    return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

// Clear inside the aperture, the picture outside. The added 0.001 keeps the two limits of
// `smoothstep` apart at smoothness 0: an aperture of 0.5 then fades from 0.499 to 0.501.
constexpr const char* kIris = R"(
vec4 shade(vec2 uv) {
    float away = length((uv - 0.5) * vec2(params.y, 1.0));
    float edge = params.x * params.z + 0.001;
    return picture(uv) * smoothstep(params.x - edge, params.x + edge, away);
})";

// A 3 x 3 bell over a copy of the picture that is already halved down to the width of one step.
constexpr const char* kBlur = R"(
vec4 shade(vec2 uv) {
    float stride = max(params.x / 4.0, 1.0);
    vec4 sum = vec4(0.0);
    for (float y = -1.0; y <= 1.0; y++) {
        for (float x = -1.0; x <= 1.0; x++) {
            sum += soft_picture(uv + vec2(x, y) * stride * texel, log2(stride)) * (2.0 - abs(x)) * (2.0 - abs(y));
        }
    }
    return sum / 16.0;
})";

// The second picture is laid over white first, so where it is clear it multiplies by 1 and changes
// nothing.
constexpr const char* kMultiply = R"(
vec4 shade(vec2 uv) {
    vec4 color = picture(uv);
    vec4 other = second_picture(uv);
    return vec4(color.rgb * mix(vec3(1.0), other.rgb + 1.0 - other.a, params.x), color.a);
})";

// For programs that read the picture at their own coordinate only.
Vec2 own_point(const EffectProgram::Parameters&) { return {}; }

}  // namespace

double& Effect::parameter(std::string_view name) {
    for (std::size_t i = 0; program && i < program->parameters.size(); ++i) {
        // The reference points into this Effect and must not outlive it.
        if (program->parameters[i].name == name) return parameters.at(i);
    }
    throw std::invalid_argument("The effect has no parameter " + std::string(name));
}

std::optional<Vec2> Effect::reach() const {
    if (!program || !program->reach) return std::nullopt;
    return program->reach(parameters);
}

Effects::Effects() {
    define({std::string(kGrayscaleEffect), {}, kGrayscale, false, own_point});
    // The order matters: the shader reads aperture as `params.x`, aspect_ratio as `params.y` and
    // smoothness as `params.z`.
    define({std::string(kIrisEffect),
            {{"aperture", 0.5}, {"aspect_ratio", 1}, {"smoothness", 0}},
            kIris,
            false,
            own_point});
    // Has no reach function, because it reads neighbouring points. Size 8 gives a stride of 2
    // texels and one halving.
    define({std::string(kBlurEffect), {{"size", 8}}, kBlur, true});
    define({std::string(kMultiplyEffect), {{"alpha", 1}}, kMultiply, false, own_point});
}

void Effects::define(EffectProgram program) {
    // Each program has its own allocation, so pointers from `find` stay valid when the vector
    // grows.
    programs_.push_back(std::make_unique<EffectProgram>(std::move(program)));
}

const EffectProgram* Effects::find(std::string_view name) const {
    // The first program defined under a name is the one found.
    for (const auto& program : programs_) {
        if (program->name == name) return program.get();
    }
    return nullptr;
}

}  // namespace nuffo
