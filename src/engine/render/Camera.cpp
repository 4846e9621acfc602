/*
 * Builds the view the world is drawn with from the transform and the `Screen`'s present size, and
 * keeps enabled cameras in the roster that `Main` reads.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Screen.h"
#include "engine/render/Roster.h"
#include "engine/scene/Transform.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    return Roster<Camera>::Current();
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 clip = View().viewProjection * Vec4(point, 1);
    // Clip w is the distance in front. At 0 nothing can be divided, so the screen's centre stands
    // in; behind the camera the point comes out mirrored, so look at z first.
    const Vec2 fromCenter = clip.w == 0 ? Vec2() : Vec2(clip) / clip.w;
    return {(fromCenter + 1.0f) * 0.5f * Screen::Size(), clip.w};
}

WorldView Camera::View(const Sky& sky, const Fog& fog) const {
    const Mat4 projection = glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    return {GetTransform().Position(), GetTransform().Rotation(), projection, sky, fog};
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

}  // namespace Engine
