/*
 * Prepares pictures for the graphics device, keeps them there as textures and builds the shader
 * programs that draw them. A `PreparedPicture` does its work on plain memory, and `GpuTexture`
 * then uploads the result, which needs a current drawing context. Programs are put together from
 * shared shader text, an optional effect and a number of masks, and `GpuPrograms` keeps them for
 * later draws.
 */
#include "engine/render/gpu.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/display/effect.h"

namespace nuffo {
namespace {

// `MASKS` is defined in front of this text. The mask arrays are compiled only when there are some,
// since a shader array cannot have a length of 0. `u_view` scales with its first two parts and
// shifts with the last two.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_view;
varying vec2 v_uv;
varying vec4 v_color;
#if MASKS > 0
uniform mat3 u_masks[MASKS];
varying vec2 v_masks[MASKS];
#endif

void main() {
    gl_Position = vec4(a_position * u_view.xy + u_view.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
#if MASKS > 0
    for (int i = 0; i < MASKS; i++) v_masks[i] = (u_masks[i] * vec3(a_position, 1.0)).xy;
#endif
})";

// What an effect's source can use. It is placed between this and the main function, and has to
// define `shade`, which takes a position and gives a color.
constexpr const char* kFragmentPrelude = R"(
precision highp float;
uniform sampler2D u_picture;
uniform sampler2D u_second_picture;
uniform vec4 params;
uniform float time;
uniform vec2 texel;
varying vec2 v_uv;
varying vec4 v_color;

vec4 picture(vec2 uv) { return texture2D(u_picture, uv); }
vec4 soft_picture(vec2 uv, float halvings) { return texture2D(u_picture, uv, halvings); }
vec4 second_picture(vec2 uv) { return texture2D(u_second_picture, uv); }
)";

// A mask counts by its red part, and by nothing outside 0 to 1, where the clamped texture would go
// on with its edge. At 1.2 the distance from the middle is 0.7, above 0.5, so `step` gives 0.
constexpr const char* kFragmentMain = R"(
#if MASKS > 0
uniform sampler2D u_mask_pictures[MASKS];
varying vec2 v_masks[MASKS];
#endif

void main() {
    vec4 color = FILL * v_color;
#if MASKS > 0
    for (int i = 0; i < MASKS; i++) {
        vec2 inside = step(abs(v_masks[i] - 0.5), vec2(0.5));
        color *= texture2D(u_mask_pictures[i], v_masks[i]).r * inside.x * inside.y;
    }
#endif
    gl_FragColor = color;
})";

void attach_shader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader lives on for as long as the program holds it, so its status and log can still be
    // read below.
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

GpuProgram build_program(const EffectProgram* effect, int mask_count) {
    // The last line is left open here: the shader texts begin with a line break, which ends it.
    const std::string defines = "#define MASKS " + std::to_string(mask_count) + "\n#define FILL " +
                                (effect ? "clamp(shade(v_uv), 0.0, 1.0)" : "picture(v_uv)");
    const GLuint name = glCreateProgram();
    attach_shader(name, GL_VERTEX_SHADER, defines + kVertexShader);
    attach_shader(name, GL_FRAGMENT_SHADER,
                  defines + kFragmentPrelude + (effect ? effect->source : "") + kFragmentMain);
    // Places take effect only at linking, so they have to be bound before it. Being the same in
    // each program, they let one vertex layout serve them all.
    glBindAttribLocation(name, GpuProgram::kPosition, "a_position");
    glBindAttribLocation(name, GpuProgram::kUv, "a_uv");
    glBindAttribLocation(name, GpuProgram::kColor, "a_color");
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("A shader program does not link");

    const auto uniform = [name](const char* uniform_name) { return glGetUniformLocation(name, uniform_name); };
    constexpr GLint kMaskUnits[kMostMasks] = {GpuProgram::kFirstMask, GpuProgram::kFirstMask + 1,
                                              GpuProgram::kFirstMask + 2};
    // Uniforms are set on the program in use. Samplers keep their units from here on, and a
    // uniform that the program lacks has the place -1, which the device ignores.
    glUseProgram(name);
    glUniform1i(uniform("u_picture"), GpuProgram::kPicture);
    glUniform1i(uniform("u_second_picture"), GpuProgram::kSecondPicture);
    glUniform1iv(uniform("u_mask_pictures"), mask_count, kMaskUnits);
    return {name, uniform("u_view"), uniform("params"), uniform("time"), uniform("texel"), uniform("u_masks")};
}

// Each pixel is the mean of four; an odd last row or column is left out.
Bitmap halved(const Bitmap& picture) {
    // A picture of 5 by 3 becomes 2 by 1. A side of 1 stays 1, and the clamping below then reads
    // its only row or column twice.
    Bitmap half = Bitmap::blank(std::max(1, picture.width / 2), std::max(1, picture.height / 2));
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y, picture.height - 1);
        const int bottom = std::min(2 * y + 1, picture.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, picture.width - 1);
            const int right = std::min(2 * x + 1, picture.width - 1);
            const Pixel four[] = {picture.at(left, top), picture.at(right, top), picture.at(left, bottom),
                                  picture.at(right, bottom)};
            const auto mean = [&](std::uint8_t Pixel::*part) {
                // Adding 2 before dividing by 4 rounds to the nearest: 10, 10, 10 and 12 give 44 /
                // 4 = 11.
                return static_cast<std::uint8_t>((four[0].*part + four[1].*part + four[2].*part + four[3].*part + 2) /
                                                 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace

std::vector<Bitmap> halvings_of(const Bitmap& picture) {
    std::vector<Bitmap> halvings;
    // `last` is taken anew after each step, since a growing vector moves its pictures. From 5 by 3
    // this yields 2 by 1 and 1 by 1; a single pixel yields nothing.
    for (const Bitmap* last = &picture; last->width > 1 || last->height > 1; last = &halvings.back()) {
        halvings.push_back(halved(*last));
    }
    return halvings;
}

Bitmap small_copy_of(const Bitmap& picture) {
    Bitmap small = halved(picture);
    for (int times = 1; times < 3; ++times) small = halved(small);
    return small;
}

PreparedPicture::PreparedPicture(Bitmap picture, bool halve, bool copy_small)
    : pixels(std::move(picture)), coverage(pixels) {
    pixels.premultiply();
    // Has to follow premultiplying, or the colors of clear pixels would bleed into the means.
    if (halve) halvings = halvings_of(pixels);
    if (!copy_small || pixels.empty()) return;
    // The third halving is already an eighth of the side. A picture of 4 by 4 has only two, so its
    // copy is made separately and ends as one pixel.
    small_copy = halvings.size() >= 3 ? halvings[2] : small_copy_of(pixels);
}

GpuTexture::GpuTexture(PreparedPicture picture, std::shared_ptr<TextureBin> bin)
    : width(picture.pixels.width),
      height(picture.pixels.height),
      coverage(std::move(picture.coverage)),
      bin_(std::move(bin)) {
    create(picture.pixels.pixels.data());
    if (!picture.halvings.empty()) add_halvings(picture.halvings);
}

// Its coverage stays the default one, which answers `mixed` for any region, as what is drawn into
// it is not known here.
GpuTexture::GpuTexture(int width, int height, std::shared_ptr<TextureBin> bin)
    : width(width), height(height), bin_(std::move(bin)) {
    create(nullptr);
}

GpuTexture::~GpuTexture() { bin_->push_back(name_); }

void GpuTexture::create(const Pixel* pixels) {
    // A single pixel is a full set of halvings in itself.
    has_halvings_ = width == 1 && height == 1;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The device's default filter expects halvings, and a texture without them would not be
    // complete. This and the clamping match the initial `smooth_` and `repeats_`, on which `bind`
    // relies.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GpuTexture::add_halvings(const std::vector<Bitmap>& halvings) {
    glBindTexture(GL_TEXTURE_2D, name_);
    // Level 0 is the picture itself. The levels have to run on down to a single pixel before the
    // smoothing filter can be used.
    for (int level = 1; const Bitmap& half : halvings) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, half.width, half.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     half.pixels.data());
    }
    has_halvings_ = true;
}

void GpuTexture::fill_rows(const Bitmap& pixels, int first, int count) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.pixels.data() + static_cast<std::size_t>(first) * width);
}

void GpuTexture::bind(int unit, bool repeats, bool smooth) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_);
    // The device keeps these settings with the texture, so they are sent only when they differ
    // from the last ones.
    if (std::exchange(repeats_, repeats) != repeats) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    smooth = smooth && has_halvings_;
    if (std::exchange(smooth_, smooth) != smooth) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
}

const GpuProgram& GpuPrograms::get(const EffectProgram* effect, int mask_count) {
    const std::pair key{effect, mask_count};
    if (!programs_.contains(key)) {
        // Stored first, so that when building the effect throws, the plain program stays under its
        // key and later calls find it.
        if (effect) programs_[key] = get(nullptr, mask_count);
        programs_[key] = build_program(effect, mask_count);
    }
    return programs_[key];
}

}  // namespace nuffo
