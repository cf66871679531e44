#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace nuffo {

class Texture;

// A per-pixel program for a fill. `source` is OpenGL ES shading language that defines
//
//     vec4 shade(vec2 uv)
//
// and may use `vec4 picture(vec2)`, `vec4 second_picture(vec2)`, `vec4 params`, `float time` (seconds) and
// `vec2 texel`. Colours are premultiplied. The engine applies tint, opacity and masks to the result.
struct EffectProgram {
    struct Parameter {
        std::string name;
        double initial = 0;
    };
    using Parameters = std::array<double, 4>;

    std::string name;
    std::vector<Parameter> parameters;  // at most four
    std::string source;
    bool blurs = false;  // it reads `vec4 soft_picture(vec2 uv, float halvings)`
    // How far from its own coordinate a pixel reads the picture at most, in shares of the picture, for the given
    // parameters; where the picture is clear within that reach, the result is clear too, and is left out. Without
    // it, any pixel may show something.
    std::function<Vec2(const Parameters&)> reach{};
};

// One fill's use of a program. Its parameters can be tweened: animate(glow).value(effect.parameter("amount"), ...).
struct Effect {
    const EffectProgram* program = nullptr;
    EffectProgram::Parameters parameters{};
    std::shared_ptr<Texture> second_picture;

    explicit operator bool() const { return program != nullptr; }
    // Throws for a name that the program lacks.
    double& parameter(std::string_view name);
    // The program's, for these parameters.
    std::optional<Vec2> reach() const;
};

// The engine's own programs, with their parameters.
inline constexpr std::string_view kGrayscaleEffect = "filter.grayscale";
inline constexpr std::string_view kIrisEffect = "filter.iris";             // aperture, aspect_ratio, smoothness
inline constexpr std::string_view kBlurEffect = "filter.blurGaussian";     // size, in texels
inline constexpr std::string_view kMultiplyEffect = "composite.multiply";  // alpha; needs a second picture

// Every effect program by name.
class Effects {
public:
    Effects();

    void define(EffectProgram program);
    const EffectProgram* find(std::string_view name) const;

private:
    std::vector<std::unique_ptr<EffectProgram>> programs_;
};

}  // namespace nuffo
