/*
 * Assembles the GLSL for one pairing of shading and mask count, links it and hands back the
 * uniform locations. A single vertex source serves all shadings, while the fragment source is a
 * shared head, a body picked by shading and one multiplication per mask. The sources carry no
 * version line, because attach puts that and the MASKS count in front.
 */
#include "engine/render/shaders.hpp"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/base/startup_error.hpp"

namespace pellvane {

namespace {

// Texture coordinates arrive multiplied by q, the third component. Scaling gl_Position by w = 1 /
// q leaves the vertex where it was after the hardware's divide, but makes the interpolation of uv
// follow perspective. With q = 0.5, w is 2, and a stored 0.15 becomes a uv of 0.3.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 uvq;
layout(location = 2) in vec4 color;
uniform vec4 projection;
out vec2 uv;
out vec4 tint;
#if MASKS > 0
uniform mat3x2 masks[MASKS];
out vec2 mask_uv[MASKS];
#endif

void main() {
    float w = 1.0 / uvq.z;
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0) * w;
    uv = uvq.xy * w;
    tint = color;
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) mask_uv[i] = masks[i] * vec3(position, 1.0);
#endif
}
)";

// within_region gives clear black outside the region, so shadings that sample around a pixel pick
// up nothing from beyond its edges. MASK averages red, green and blue: a white mask texel keeps
// the pixel and a black one removes it.
constexpr const char* kFragmentHead = R"(
precision highp float;
in vec2 uv;
in vec4 tint;
out vec4 result;
uniform sampler2D image;
uniform vec4 region;
uniform vec2 reach;
uniform mat4 matrix;
uniform vec4 bias;
#if MASKS > 0
uniform sampler2D mask_images[MASKS];
in vec2 mask_uv[MASKS];
#endif

vec4 within_region(vec2 at) {
    vec2 inside = step(region.xy, at) * step(at, region.zw);
    return texture(image, at) * inside.x * inside.y;
}

#define MASK(i) dot(texture(mask_images[i], mask_uv[i]).rgb, vec3(1.0 / 3.0))
)";

const char* fragment_body(Shading shading) {
    switch (shading) {
        case Shading::solid: return "result = tint;";
        case Shading::picture: return "result = texture(image, uv) * tint;";
        case Shading::glyph: return "result = texture(image, uv).r * tint;";
        // One of the four neighbours at the distance of reach having some alpha is enough for the
        // full tint.
        case Shading::outline:
            return R"(
                vec2 across = vec2(reach.x, 0.0), down = vec2(0.0, reach.y);
                float near = within_region(uv + across).a + within_region(uv - across).a +
                             within_region(uv + down).a + within_region(uv - down).a;
                result = near > 0.0 ? tint : vec4(0.0);)";
        // The texel is taken out of premultiplied alpha before the matrix and put back after it;
        // the 0.001 avoids a division by zero on clear texels. As the vector stands on the left,
        // each matrix column holds the weights of one output channel.
        case Shading::color_matrix:
            return R"(
                vec4 texel = within_region(uv);
                vec4 plain = vec4(texel.rgb / max(texel.a, 0.001), texel.a);
                vec4 mixed = clamp(plain * matrix + bias, 0.0, 1.0);
                result = vec4(mixed.rgb * mixed.a, mixed.a) * tint;)";
        // Takes 17 samples along reach, so one call blurs in one direction. Weights fall from 1 in
        // the middle to about 0.05 at the ends, and dividing by their total keeps the brightness.
        case Shading::blur:
            return R"(
                vec4 sum = vec4(0.0);
                float total = 0.0;
                for (float t = -1.0; t <= 1.0; t += 0.125) {
                    float weight = exp(-3.0 * t * t);
                    sum += within_region(uv + reach * t) * weight;
                    total += weight;
                }
                result = sum / total * tint;)";
    }
    return "";
}

std::string fragment_source(Shading shading, int mask_count) {
    std::string body = fragment_body(shading);
    // The loop is unrolled into text since GLSL ES 3.00 indexes sampler arrays by constant
    // expressions only. Two masks add "result *= MASK(0);result *= MASK(1);".
    for (int i = 0; i < mask_count; ++i) body += fmt::format("result *= MASK({});", i);
    return fmt::format("{}void main() {{{}}}", kFragmentHead, body);
}

void attach(GLuint program, GLenum stage, int mask_count, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\n#define MASKS {}\n{}", mask_count, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked here; it stays alive while it is attached to the program. Compile
    // errors are not queried, so they come up as a failed link.
    glDeleteShader(shader);
}

void link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw StartupError(fmt::format("The graphics driver refused a shader ({}).", reason.data()));
}

}  // namespace

Program build_program(Shading shading, int mask_count) {
    const GLuint id = glCreateProgram();
    attach(id, GL_VERTEX_SHADER, mask_count, kVertexSource);
    attach(id, GL_FRAGMENT_SHADER, mask_count, fragment_source(shading, mask_count));
    link(id);
    // glUniform1iv acts on the program in use, so this must come first; the program is still in
    // use on return. The image sampler needs no call, as uniforms start at 0.
    glUseProgram(id);
    const auto uniform = [id](const char* name) { return glGetUniformLocation(id, name); };
    // The mask count must not exceed kMaxMasks, the length of this array.
    constexpr std::array<GLint, kMaxMasks> kMaskUnits{1, 2, 3};
    if (mask_count > 0) glUniform1iv(uniform("mask_images"), mask_count, kMaskUnits.data());
    // A uniform that the chosen shading does not use has location -1, which OpenGL ignores when it
    // is set.
    return {.id = id,
            .projection = uniform("projection"),
            .masks = uniform("masks"),
            .region = uniform("region"),
            .reach = uniform("reach"),
            .matrix = uniform("matrix"),
            .bias = uniform("bias")};
}

}  // namespace pellvane
