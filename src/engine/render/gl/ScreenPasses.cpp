#include "engine/render/gl/ScreenPasses.h"

namespace Engine::Gl {
namespace {

/// Below this a vignette changes no pixel enough to be worth a pass.
constexpr float kFaintestVignette = 0.02f;

constexpr std::string_view kWholeScreen = R"(
out vec2 vFromCenter;

void main() {
    vFromCenter = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vFromCenter, 1.0, 1.0);
})";

constexpr std::string_view kSky = R"(
in vec2 vFromCenter;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
out vec4 oColor;

void main() {
    vec3 ray = uForward + uRight * vFromCenter.x + uUp * vFromCenter.y;
    oColor = vec4(SkyColor(ray * inversesqrt(dot(ray, ray))), 1.0);
})";

// Darkens towards the rim; a colour to lay over the picture, premultiplied.
constexpr std::string_view kVignetteCover = R"(
uniform vec4 uVignetteColor;
uniform float uVignetteIntensity;

vec4 VignetteCover(vec2 fromCenter) {
    float cover = clamp(dot(fromCenter, fromCenter) * uVignetteIntensity * 2.2, 0.0, 1.0);
    return vec4(uVignetteColor.rgb, 1.0) * (cover * cover * 0.8 * uVignetteColor.a);
}
)";

// Four samples find the way an edge runs, and two more along it are averaged. Flat areas come through unchanged. The
// vignette is laid over in the same pass, which saves the software renderer a round over every pixel.
constexpr std::string_view kFilter = R"(
in vec2 vFromCenter;
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 oColor;

float Lightness(vec2 at) {
    return dot(textureLod(uPicture, at, 0.0).rgb, vec3(0.3, 0.59, 0.11));
}

void main() {
    vec2 at = vFromCenter * 0.5 + 0.5;
    vec2 corner = uTexel * 0.5;
    vec2 other = vec2(corner.x, -corner.y);
    float rising = Lightness(at + corner) - Lightness(at - corner);
    float falling = Lightness(at + other) - Lightness(at - other);
    vec2 along = vec2(falling - rising, falling + rising);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -3.0, 3.0) * uTexel * 0.36;
    vec3 filtered = (textureLod(uPicture, at + along, 0.0).rgb + textureLod(uPicture, at - along, 0.0).rgb) * 0.5;
    vec4 vignette = VignetteCover(vFromCenter);
    oColor = vec4(vignette.rgb + filtered * (1.0 - vignette.a), 1.0);
})";

constexpr std::string_view kVignette = R"(
in vec2 vFromCenter;
out vec4 oColor;

void main() {
    oColor = VignetteCover(vFromCenter);
})";

std::string WithVignette(std::string_view source) {
    return std::string(kVignetteCover).append(source);
}

/// Whether a vignette changes enough pixels to be drawn.
bool Shows(const Vignette& vignette) {
    return vignette.intensity >= kFaintestVignette;
}

void SetVignette(const Program& program, const Vignette& vignette) {
    program.Set("uVignetteColor", vignette.color);
    program.Set("uVignetteIntensity", Shows(vignette) ? Clamp01(vignette.intensity) : 0.0f);
}

}  // namespace

ScreenPasses::ScreenPasses() : sky_(kWholeScreen, kSky), filter_(kWholeScreen, WithVignette(kFilter)) {}

void ScreenPasses::DrawSky(Device& device, const WorldView& view) const {
    sky_.Use();
    sky_.SetView(view);
    sky_.Set("uRight", view.rotation * kRight / view.projection[0][0]);
    sky_.Set("uUp", view.rotation * kUp / view.projection[1][1]);
    sky_.Set("uForward", view.rotation * kForward);
    device.DrawGenerated(3);
}

void ScreenPasses::DrawFiltered(Device& device, Vec2 size, const Vignette& vignette) const {
    filter_.Use();
    filter_.Set("uTexel", 1.0f / size);
    SetVignette(filter_, vignette);
    device.DrawGenerated(3);
}

void ScreenPasses::PrepareVignette() {
    if (!vignette_) vignette_.emplace(kWholeScreen, WithVignette(kVignette));
}

void ScreenPasses::DrawVignette(Device& device, const Vignette& vignette) {
    if (!Shows(vignette)) return;
    PrepareVignette();
    vignette_->Use();
    SetVignette(*vignette_, vignette);
    device.DrawGenerated(3);
}

}  // namespace Engine::Gl
