/*
 * Derives the view-projection matrix and six frustum planes from a camera's pose, and tests
 * spheres against the fog's end and those planes.
 */
#include "engine/render/WorldView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

WorldView::WorldView(Vec3 eye, const Quat& rotation, const Mat4& projection, const Sky& sky, const Fog& fog)
    : eye(eye),
      rotation(rotation),
      projection(projection),
      viewProjection(glm::translate(projection * glm::mat4_cast(glm::conjugate(rotation)), -eye)),
      sky(sky),
      fog(fog) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // A visible point has -w <= x <= w, which gives row 3 plus and minus row 0. Unit normals
        // make the results distances, comparable with a radius.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        planes_[i] = plane / glm::length(Vec3(plane));
    }
}

bool WorldView::Sees(Vec3 center, float radius) const {
    const Vec3 away = center - eye;
    const float reach = fog.end + radius;
    if (!(glm::dot(away, away) < reach * reach)) return false;
    for (const Vec4& plane : planes_) {
        if (!(glm::dot(Vec3(plane), center) + plane.w >= -radius)) return false;
    }
    return true;
}

}  // namespace Engine
