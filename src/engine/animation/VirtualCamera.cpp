/*
 * Places virtual cameras by what they follow and look at, and lets the leading one drive the main
 * camera. Enabled cameras register with the director, which each frame advances all of them, picks
 * the leader and copies its view, gliding when the leader changes. Smoothing happens in two
 * stages: within each virtual camera for targets and settings, and in the director between
 * cameras.
 */
#include "engine/animation/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/render/Camera.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// The share of a gap that closes in `seconds`, the same at every frame rate.
float ShareClosed(float seconds, float timeConstant) {
    // With equal times 1 - 1/e, about 0.63, is closed. Two half steps leave the same gap as one
    // whole step. A constant of 0 closes it at once.
    return timeConstant > 0 ? 1 - std::exp(-seconds / timeConstant) : 1;
}

/// The rotation without roll that shows what lies in `direction` at `screenPosition`.
Quat AimAt(Vec3 direction, Vec2 screenPosition, float fieldOfView, float aspect) {
    // Half the view's height at distance 1. The ray through the screen centre is (0, 0, 1); y is
    // flipped because screen positions count downwards.
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2);
    const Vec3 ray = glm::normalize(
        Vec3((2 * screenPosition.x - 1) * halfHeight * aspect, (1 - 2 * screenPosition.y) * halfHeight, 1));
    direction = glm::normalize(direction);

    // Pitch brings the ray to the direction's height, which yaw then leaves alone.
    const float reach = std::hypot(ray.y, ray.z);
    // The clamp keeps a direction steeper than the ray can be pitched from giving NaN; the aim
    // then stops at the limit.
    const float rise = std::asin(std::clamp(direction.y / reach, -1.0f, 1.0f));
    const float pitch = std::atan2(ray.y, ray.z) - rise;
    // Takes off the sideways angle that the ray still has after pitching.
    const float yaw = std::atan2(direction.x, direction.z) - std::atan2(ray.x, reach * std::cos(rise));
    return FromEuler(glm::degrees(Vec3(pitch, yaw, 0)));
}

}  // namespace

/// Moves every running virtual camera, and the main camera to the leading one.
class CameraDirector final : public Subsystem {
public:
    void OnCameras() override {
        Camera* camera = Camera::Main().Get();
        if (!camera || running.empty()) return;

        VirtualCamera* best = running.front();
        for (VirtualCamera* candidate : running) {
            // All of them move, not just the leader, so one that takes over is already settled on
            // its targets.
            candidate->Advance(Time::Delta(), camera->Aspect());
            // `>=` lets the later enabled camera win a tie.
            if (candidate->priority >= best->priority) best = candidate;
        }

        Transform& transform = camera->GetTransform();
        if (leader_ != best) {
            // A leader that is gone went with its scene: there is nothing to glide from.
            blendLeft_ = leader_ ? best->blendSeconds : 0;
            // Taken from the main camera itself, so a change of leader during a glide continues
            // from the view on screen.
            from_ = {transform.Position(), transform.Rotation(), camera->fieldOfView};
            leader_ = best;
        }
        blendLeft_ = std::max(0.0f, blendLeft_ - Time::Delta());
        // The share of the old view that remains: with 0.75 s left of 1.5 s it is 0.5. The goal is
        // read anew each frame, so the glide also lands on a moving camera.
        const float left = blendLeft_ > 0 ? Eased(Ease::InOut, blendLeft_ / best->blendSeconds) : 0;
        const Transform& goal = best->GetTransform();
        transform.SetPosition(left > 0 ? Lerp(goal.Position(), from_.position, left) : goal.Position());
        transform.SetRotation(left > 0 ? glm::slerp(goal.Rotation(), from_.rotation, left) : goal.Rotation());
        camera->fieldOfView = Lerp(best->fieldOfView, from_.fieldOfView, left);
    }

    /// In the order enabled.
    std::vector<VirtualCamera*> running;

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    Ref<VirtualCamera> leader_;
    View from_;
    float blendLeft_ = 0;
};

void VirtualCamera::OnEnable() {
    // Forgets the earlier placing and targets, so the camera does not sweep over from where it was
    // when disabled.
    isPlaced_ = false;
    followed_ = watched_ = {};
    RunState<CameraDirector>().running.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(RunState<CameraDirector>().running, this);
}

Vec3 VirtualCamera::Tracker::Track(const Ref<Transform>& newTarget, Vec3 lagShare, float easeShare) {
    const Vec3 goal = newTarget->Position();
    if (!position) {
        position = goal;
    } else if (target != newTarget) {
        // Keeps the sum returned below unbroken: shown at 2 with a new target at 10, position
        // becomes 10 and handover -8, which then fades out. Adding to it preserves a handover
        // still under way.
        handover += *position - goal;
        position = goal;
    }
    target = newTarget;
    *position += (goal - *position) * lagShare;
    handover *= 1 - easeShare;
    return *position + handover;
}

void VirtualCamera::Advance(float seconds, float aspect) {
    // A share of 1 on the first call makes offset and screen position jump to their settings.
    const float ease = std::exchange(isPlaced_, true) ? ShareClosed(seconds, easeSeconds) : 1;
    const Vec3 lag(ShareClosed(seconds, lagSeconds.x), ShareClosed(seconds, lagSeconds.y),
                   ShareClosed(seconds, lagSeconds.z));
    easedOffset_ = Lerp(easedOffset_, mount.offset, ease);
    easedScreenPosition_ = Lerp(easedScreenPosition_, aim.screenPosition, ease);

    Transform& transform = GetTransform();
    // Must come before the aim, which is measured from the new position.
    if (follow) transform.SetPosition(followed_.Track(follow, lag, ease) + easedOffset_);
    if (!lookAt) return;
    const Vec3 direction = watched_.Track(lookAt, lag, ease) + aim.offset - transform.Position();
    // A target exactly at the camera gives no direction to normalize, so the rotation stays.
    if (glm::length(direction) > 0) transform.SetRotation(AimAt(direction, easedScreenPosition_, fieldOfView, aspect));
}

}  // namespace Engine
