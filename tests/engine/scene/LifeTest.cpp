/*
 * Follows components and objects from creation to destruction, one frame at a time. Probes write
 * each hook they get to a shared trace, and some run an act inside a hook to destroy, move or
 * throw at an awkward moment. Destroying takes effect at the end of a frame and loading a scene
 * waits for a later one, so the tests look both before and after frames run.
 */
#include "base/errors/Error.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

using ComponentLife = Testing::EngineTest;
using testing::ElementsAre;

TEST_F(ComponentLife, HooksFollowActivityAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Probe> parent = Probe::Create("a");
    const Ref<Probe> child = Probe::Create("b", &parent->GetTransform());
    EXPECT_EQ(Probe::TakeTrace(), "a.create a.enable b.create b.enable ");
    Frames();
    EXPECT_EQ(Probe::TakeTrace(), "a.start b.start a.frame b.frame ");

    parent->Owner().SetActive(false);
    Probe::Create("c", &child->GetTransform());
    Frames();
    // A component made below an inactive object gets no hook at all, not even create, until the
    // object becomes active.
    EXPECT_EQ(Probe::TakeTrace(), "a.disable b.disable ");

    child->SetEnabled(false);
    parent->Owner().SetActive(true);
    // The child's own switch was turned off in the meantime, so activating the parent passes it
    // over, yet still reaches c below it.
    EXPECT_EQ(Probe::TakeTrace(), "a.enable c.create c.enable ");

    Destroy(parent->Owner());
    EXPECT_TRUE(child->IsDoomed());
    Frames();
    // The doomed tree still plays out the frame, including the start that c had not had yet. Then
    // b goes without a disable, as it was already disabled.
    EXPECT_EQ(Probe::TakeTrace(), "c.start a.frame c.frame a.disable a.destroy b.destroy c.disable c.destroy ");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
}

TEST_F(ComponentLife, AnObjectMayEndItselfFromAnyOfItsHooks) {
    for (const char* hook : {"create", "enable", "start", "frame", "disable", "destroy"}) {
        Ref<Probe> probe;
        SceneObject& object = SceneObject::Create("a");
        // The act is set in the initialiser, which runs before the create hook. Set after
        // AddComponent returns, it would miss both create and enable.
        probe = object.AddComponent<Probe>([&](Probe& self) {
            self.on[hook] = [&] {
                object.SetActive(false);
                Destroy(object);
                Probe::Create("child", &object.GetTransform());
            };
        });
        Frames(2);
        // For disable and destroy the act has not run by now, so the end has to be started from
        // outside.
        if (probe) Destroy(object);
        Frames();
        // Inactive objects are searched too, so the child made below the dying object must also be
        // gone.
        EXPECT_EQ(Scenes::Find<Probe>(Inactive::Include), nullptr) << hook;
        EXPECT_THAT(Probe::TakeTrace(), testing::EndsWith("a.destroy ")) << hook;
    }
}

TEST_F(ComponentLife, LastHooksMayDestroyAndMoveOtherObjects) {
    Probe& first = Probe::Create("a");
    const Ref<Probe> second = Probe::Create("b");
    const Ref<Probe> moved = Probe::Create("c");
    first.on["destroy"] = [&] {
        // This destroys the component and not its object, which is why "b" is still found at the
        // end with one component left.
        Destroy(*second);
        // Moving c below an object that is already going takes c along in the same pass.
        moved->GetTransform().SetParent(&first.GetTransform());
    };
    // The object of a must still be readable here, although its own last hook has already run.
    second->on["destroy"] = [&] { EXPECT_EQ(first.Owner().Name(), "a"); };
    Frames();
    Destroy(first.Owner());
    Frames();
    EXPECT_THAT(Probe::TakeTrace(), testing::EndsWith("a.destroy b.disable b.destroy c.disable c.destroy "));
    EXPECT_FALSE(moved);
    EXPECT_EQ(Scenes::FindByName("b")->Components().size(), 1u);
}

TEST_F(ComponentLife, AnErrorIsLoggedWithItsComponentAndTheFrameGoesOn) {
    Probe::Create("a").on["frame"] = [] { throw FormatError("broken"); };
    Probe::Create("b");
    Frames();
    // The failing hook had already left its mark when it threw, and b still gets its turn in the
    // same frame.
    EXPECT_THAT(Probe::TakeTrace(), testing::EndsWith("a.frame b.frame "));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("FormatError: broken (in Probe)"));
}

TEST_F(ComponentLife, ADelayedDestructionCountsGameTime) {
    const Ref<SceneObject> object = SceneObject::Create("a");
    Time::SetScale(0.5f);
    Destroy(*object, 1);
    // At half speed one second of game time takes two real ones, 120 frames: the object outlasts
    // 119 and goes with the next.
    Frames(119);
    EXPECT_TRUE(object);
    Frames();
    EXPECT_FALSE(object);
}

TEST_F(ComponentLife, ASceneStandsWholeBeforeItsHooksAndReplacesAllButWhatIsKept) {
    Scenes::Add("level", [] {
        // The object tagged Player is made after this one, so finding it shows that the whole
        // scene is built before the first hook runs.
        Probe::Create("a").on["create"] = [] { EXPECT_NE(Scenes::FindByTag("Player"), nullptr); };
        Probe::Create("b").Owner().SetTag("Player");
    });
    Scenes::Add("overlay", [] { SceneObject::Create("menu"); });
    SceneObject::Create("old");
    SceneObject& kept = SceneObject::Create("kept");
    kept.KeepAcrossLoads();
    // The child leaves the kept object but is still kept itself, as the last search by name
    // confirms.
    kept.AddChild("detached").GetTransform().SetParent(nullptr);

    const auto load = Scenes::Load("level");
    Scenes::Load("overlay", Scenes::LoadMode::Additive);
    // Load returns a handle at once, and the change of scene happens in the frames that follow.
    EXPECT_FALSE(load->done);
    Frames(2);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(Probe::TakeTrace(), "a.create a.enable b.create b.enable a.start b.start a.frame b.frame ");
    EXPECT_EQ(Scenes::Active(), "level");
    EXPECT_FALSE(Scenes::FindByName("old"));

    // An object made during play does not belong to the overlay, although that was loaded last, so
    // unloading the overlay must leave it.
    SceneObject::Create("spawned");
    Scenes::Unload("overlay");
    Frames();
    EXPECT_FALSE(Scenes::FindByName("menu"));
    for (const char* name : {"kept", "detached", "spawned", "a"}) EXPECT_TRUE(Scenes::FindByName(name)) << name;
    EXPECT_EQ(Scenes::Unload("overlay"), nullptr);
    EXPECT_EQ(Scenes::Load("nowhere"), nullptr);
    // Exactly one error is expected: loading an unknown scene is logged, while unloading one that
    // is already gone is passed over in silence.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("nowhere")));
}

}  // namespace
}  // namespace Engine
