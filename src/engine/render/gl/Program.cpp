/*
 * Builds a program from two sources, each placed behind a preamble that declares the world's
 * uniforms and the sky and fog functions. `SetView` fills those uniforms from a `WorldView`. The
 * setters look a name up in this program but write to the one in use, hence `Use` comes first. One
 * flag, shared by all programs, tells `ReleaseCompiler` whether there is anything to let go.
 */
#include "engine/render/gl/Program.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/errors/Error.h"

namespace Engine::Gl {
namespace {

constexpr std::string_view kPreamble = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uHorizon;
uniform vec3 uToZenith;
uniform vec3 uToNadir;
uniform vec2 uFog;  // the start, and one over the depth

// The horizon's colour keeps to a narrow band, because a portrait camera sees little of the sky.
vec3 SkyColor(vec3 direction) {
    float nearness = max(1.0 - 1.6 * abs(direction.y), 0.0);
    return uHorizon + (direction.y > 0.0 ? uToZenith : uToNadir) * (1.0 - nearness * nearness);
}

vec3 Fogged(vec3 color, vec3 fromEye) {
    float squared = dot(fromEye, fromEye);
    float inverse = inversesqrt(squared);
    float fog = clamp((squared * inverse - uFog.x) * uFog.y, 0.0, 1.0);
    return mix(color, SkyColor(fromEye * inverse), fog * (2.0 - fog));
}
#line 1
)";

// The zeroed buffer yields an empty string if nothing is written. Longer logs are cut to fit.
std::string InfoLog(GLuint id, decltype(glGetShaderInfoLog) read) {
    char text[1024] = {};
    read(id, sizeof text, nullptr, text);
    return text;
}

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string whole = std::string(kPreamble).append(source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string log = InfoLog(shader, glGetShaderInfoLog);
    // An attached shader is only marked for deletion here, and goes when the program does.
    glDeleteShader(shader);
    return log;
}

/// Whether the driver's compiler has been needed since it was last let go.
bool compilerInUse = false;

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : id_(glCreateProgram()) {
    compilerInUse = true;
    std::string log = Attach(id_, GL_VERTEX_SHADER, vertexSource);
    log += Attach(id_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    // A stage that failed to compile cannot link, so this one check covers both stages and the
    // link.
    if (linked) return;

    log += InfoLog(id_, glGetProgramInfoLog);
    // The destructor does not run for a constructor that throws.
    glDeleteProgram(id_);
    throw InvalidOperationError("A shader does not compile: " + log);
}

void Program::ReleaseCompiler() {
    if (std::exchange(compilerInUse, false)) glReleaseShaderCompiler();
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::Use() const {
    glUseProgram(id_);
}

void Program::SetView(const WorldView& view) const {
    Set("uViewProjection", view.viewProjection);
    Set("uEye", view.eye);
    Set("uHorizon", Rgb(view.sky.horizon));
    Set("uToZenith", Rgb(view.sky.zenith - view.sky.horizon));
    Set("uToNadir", Rgb(view.sky.nadir - view.sky.horizon));
    // Fog from 30 to 90 gives 1/60, so a point 45 away is 0.25 of the way in. The floor prevents a
    // division by zero when the two distances meet.
    Set("uFog", Vec2(view.fog.start, 1 / std::max(view.fog.end - view.fog.start, 0.001f)));
}

void Program::Set(const char* uniform, int value) const {
    // A uniform the linked program does not use has location -1, which OpenGL ignores. So
    // `SetView` also suits shaders that leave out the sky or fog.
    glUniform1i(glGetUniformLocation(id_, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(id_, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(id_, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(id_, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4f(glGetUniformLocation(id_, uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, Color value) const {
    Set(uniform, Vec4(Rgb(value), value.a));
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(id_, uniform), 1, GL_FALSE, &value[0][0]);
}

}  // namespace Engine::Gl
