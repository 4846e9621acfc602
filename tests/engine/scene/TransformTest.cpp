/*
 * Checks how a Transform converts its values when its parent changes, and how often a component is
 * told that an ancestor moved.
 */
#include "base/errors/Error.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class Watcher : public Component {
public:
    int changes = 0;

private:
    void OnTransformChanged() override { ++changes; }
    DESCRIBE(Watcher, (Component))
};

using Transforms = Testing::EngineTest;

TEST_F(Transforms, ReparentingKeepsTheWorldOrTheLocalValues) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    Transform& child = SceneObject::Create("child").GetTransform();
    child.SetPosition({14, 0, 0});

    child.SetParent(&parent);
    // The child is 4 along x from the parent; scale 2 halves that to 2, and the turn of 90 degrees
    // puts it on the local z axis.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kForward), 1e-5f);
    EXPECT_EQ(child.Scale(), Vec3(1));
    EXPECT_THROW(parent.SetParent(&child), ArgumentError);

    child.SetParent(nullptr, Keep::Local);
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 0, 2)), 1e-5f);

    // A zero scale cannot be inverted, so the local position has to come out as zero instead of
    // infinite or NaN.
    parent.SetLocalScale(Vec3(0));
    child.SetParent(&parent);
    EXPECT_EQ(child.LocalPosition(), Vec3(0));
}

TEST_F(Transforms, AWatcherHearsOfAnAncestorsMoveOnceForEachReading) {
    SceneObject& parent = SceneObject::Create("parent");
    auto& watcher = parent.AddChild("child").AddComponent<Watcher>();
    // The passes add 1, 0 and 1: the second sets equal values, and the third changes position and
    // scale with no reading in between.
    for (const float x : {1, 1, 2}) {
        watcher.GetTransform().Matrix();
        parent.GetTransform().SetPosition({x, 0, 0});
        parent.GetTransform().SetLocalScale(Vec3(x));
    }
    EXPECT_EQ(watcher.changes, 2);
}

}  // namespace
}  // namespace Engine
