#include "engine/render/gpu.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/display/effect.h"

namespace nuffo {
namespace {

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
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

GpuProgram build_program(const EffectProgram* effect, int mask_count) {
    const std::string defines = "#define MASKS " + std::to_string(mask_count) + "\n#define FILL " +
                                (effect ? "clamp(shade(v_uv), 0.0, 1.0)" : "picture(v_uv)");
    const GLuint name = glCreateProgram();
    attach_shader(name, GL_VERTEX_SHADER, defines + kVertexShader);
    attach_shader(name, GL_FRAGMENT_SHADER,
                  defines + kFragmentPrelude + (effect ? effect->source : "") + kFragmentMain);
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
    glUseProgram(name);
    glUniform1i(uniform("u_picture"), GpuProgram::kPicture);
    glUniform1i(uniform("u_second_picture"), GpuProgram::kSecondPicture);
    glUniform1iv(uniform("u_mask_pictures"), mask_count, kMaskUnits);
    return {name, uniform("u_view"), uniform("params"), uniform("time"), uniform("texel"), uniform("u_masks")};
}

}  // namespace

PreparedPicture::PreparedPicture(Bitmap picture) : pixels(std::move(picture)), coverage(pixels) {
    pixels.premultiply();
}

GpuTexture::GpuTexture(PreparedPicture picture, std::shared_ptr<TextureBin> bin)
    : width(picture.pixels.width),
      height(picture.pixels.height),
      coverage(std::move(picture.coverage)),
      bin_(std::move(bin)) {
    create(picture.pixels.pixels.data());
}

GpuTexture::GpuTexture(int width, int height, std::shared_ptr<TextureBin> bin)
    : width(width), height(height), bin_(std::move(bin)) {
    create(nullptr);
}

GpuTexture::~GpuTexture() { bin_->push_back(name_); }

void GpuTexture::create(const Pixel* pixels) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GpuTexture::bind(int unit, bool repeats, bool smooth) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (std::exchange(repeats_, repeats) != repeats) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (smooth && !std::exchange(has_mipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    if (std::exchange(smooth_, smooth) != smooth) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
}

const GpuProgram& GpuPrograms::get(const EffectProgram* effect, int mask_count) {
    const std::pair key{effect, mask_count};
    if (!programs_.contains(key)) {
        if (effect) programs_[key] = get(nullptr, mask_count);
        programs_[key] = build_program(effect, mask_count);
    }
    return programs_[key];
}

}  // namespace nuffo
