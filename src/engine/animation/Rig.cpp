/*
 * Gathers animated values for a set of joints and writes them to the scene objects. Binding a
 * track gives a joint number, and each new pose then runs through `Reset`, any number of `Blend`
 * calls and `Show`. Track values are relative to the rest pose, except opacity, which is absolute.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

#include "base/errors/Error.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Transform.h"

namespace Engine {

int Rig::Bind(SceneObject& root, const AnimationTrack& track) {
    // Joints are only ever appended, so a number handed out earlier stays valid, and binding a
    // known joint again keeps its first rest pose.
    auto joint = std::ranges::find(joints_, track.joint, &Joint::name);
    if (joint == joints_.end()) {
        const SceneObject* object = track.joint.empty() ? &root : root.FindChild(track.joint);
        if (!object) throw ArgumentError(root.Name() + " has no joint " + track.joint);
        Transform& transform = object->GetTransform();
        CanvasGroup* group = object->GetComponent<CanvasGroup>();
        // Neutral values: no shift, no turn, a scale factor of 1, and the group's own alpha.
        const Values rest{0, 0, 0, 0, 0, 0, 1, 1, 1, group ? group->alpha : 1};
        joint = joints_.insert(joint, {track.joint,
                                       transform,
                                       group,
                                       transform.LocalPosition(),
                                       transform.LocalRotation(),
                                       transform.LocalScale(),
                                       {},
                                       rest,
                                       rest,
                                       rest});
    }
    // Channels come in threes, so channel 7 sets bit 2, scale. Bits are never cleared: what an
    // earlier state moved goes back to rest when the current one leaves it alone.
    joint->moved.set(static_cast<int>(track.channel) / 3);
    return static_cast<int>(joint - joints_.begin());
}

void Rig::Reset() {
    for (Joint& joint : joints_) joint.pose = joint.rest;
}

void Rig::Blend(int joint, Channel channel, float value, float weight) {
    float& blended = joints_[joint].pose[static_cast<int>(channel)];
    // A weight of 1 replaces what earlier calls blended in, and 0 leaves it as it was.
    blended = Lerp(blended, value, weight);
}

void Rig::BeginFade() {
    for (Joint& joint : joints_) joint.fadeFrom = joint.pose;
}

void Rig::Show(float fadeShare) {
    for (Joint& joint : joints_) {
        Transform* transform = joint.transform.Get();
        if (!transform) continue;
        Values& pose = joint.pose;
        // The faded mix is written back into the pose, so a fade that begins during another one
        // starts from what is on show.
        for (int i = 0; i < kChannels && fadeShare < 1; ++i) pose[i] = Lerp(joint.fadeFrom[i], pose[i], fadeShare);

        const auto triple = [&pose](int index) {
            return Vec3(pose[3 * index], pose[3 * index + 1], pose[3 * index + 2]);
        };
        if (joint.moved[0]) transform->SetLocalPosition(joint.restPosition + triple(0));
        if (joint.moved[1]) transform->SetLocalRotation(joint.restRotation * FromEuler(triple(1)));
        if (joint.moved[2]) transform->SetLocalScale(joint.restScale * triple(2));
        if (joint.moved[3] && joint.group) joint.group->alpha = pose.back();
    }
}

}  // namespace Engine
