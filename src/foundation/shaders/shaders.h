#pragma once

#include <string_view>

// The game's own fill effects: glow.set_effect(kFlagShader, {0.08, 10, 2, 0}).

namespace nuffo {

class Effects;

// These wave a picture. Parameters: amount, intensity, speed, offset.
inline constexpr std::string_view kFlagShader = "filter.custom.flag_shader";
inline constexpr std::string_view kFlagShaderH = "filter.custom.flag_shader_h";
inline constexpr std::string_view kBbqShader = "filter.custom.bbq_shader";      // also pulses
inline constexpr std::string_view kWaterShader = "filter.custom.water_shader";  // a fixed ripple

// A flame that adds light, whatever the fill. It burns from the top edge, so draw it upside down.
inline constexpr std::string_view kFireShader = "filter.custom.fire_shader";

// A burst of ten, or five, sparks, for a noise picture. Parameters: param1, param2, type, time.
inline constexpr std::string_view kParticlesShader = "filter.custom.particles_shader";
inline constexpr std::string_view kLessParticlesShader = "filter.custom.shader_less_particles";

void define_shaders(Effects& effects);

}  // namespace nuffo
