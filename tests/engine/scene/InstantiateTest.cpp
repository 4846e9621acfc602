/*
 * Copies object trees and checks what a copy shares with its original and what it has of its own.
 * The components describe their fields, and those descriptions decide what is copied, while
 * references and listeners that point into the tree must lead into the copy. Doors write their
 * object's name to the trace, which shows whose door was opened.
 */
#include "engine/scene/Instantiate.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

struct IDoor {
    virtual ~IDoor() = default;
    virtual void Open() = 0;
};

// The virtual base rules out a static_cast from IDoor back to Door, so copying a Ref<IDoor> has to
// work without one.
class Door : public Probe, public virtual IDoor {
public:
    void Open() override { Note("open"); }
    DESCRIBE(Door, (Probe))
};

struct Wiring {
    Ref<IDoor> door;
    DESCRIBE(Wiring, (), door)
};

class House : public Probe {
public:
    int rooms = 1;
    int visits = 0;
    std::vector<Wiring> wirings;
    Ref<SceneObject> street;
    Event<> rang;
    // visits is left out of the description on purpose of the test: a copy starts with its initial
    // 0, whatever the original holds.
    DESCRIBE(House, (Probe), rooms, wirings, street, rang)
};

using Templates = Testing::EngineTest;

TEST_F(Templates, ACopyHasTheDescribedFieldsAndPointsIntoItself) {
    SceneObject& street = SceneObject::Create("street");
    // The return type is spelled out because a deduced one would drop the reference.
    const SceneObject& original = BuildTemplate([&]() -> SceneObject& {
        SceneObject& root = SceneObject::Create("house");
        root.SetTag("Home");
        auto& house = root.AddComponent<House>();
        auto& door = root.AddChild("door").AddComponent<Door>();
        door.GetTransform().SetLocalPosition({1, 0, 0});
        root.AddChild("cellar").AddComponent<Probe>().Owner().SetActive(false);
        house.rooms = house.visits = 3;
        house.wirings = {{door}};
        house.street = street;
        house.rang.Add(&door, &Door::Open);
        return root;
    });
    Frames();
    // The template has run a frame without any hooks, and a search of the scene does not find it.
    EXPECT_EQ(Probe::TakeTrace(), "");
    EXPECT_EQ(Scenes::Find<House>(), nullptr);

    House& copy = Instantiate(*original.GetComponent<House>(), Vec3{0, 5, 0}, Quat{});
    // The cellar's probe is missing here, because its object was copied as inactive.
    EXPECT_EQ(Probe::TakeTrace(), "house.create house.enable door.create door.enable ");
    EXPECT_EQ(Scenes::FindByTag("Home"), &copy.Owner());
    EXPECT_EQ(copy.rooms, 3);
    EXPECT_EQ(copy.visits, 0);
    // The street lies outside the copied tree, so the reference still leads to the same object.
    EXPECT_EQ(copy.street, &street);

    SceneObject& door = *copy.Owner().FindChild("door");
    // The door's own offset (1, 0, 0) is added to the place given for the copy, (0, 5, 0).
    EXPECT_EQ(door.GetTransform().Position(), Vec3(1, 5, 0));
    // With a new name, the copy's door can be told from the original's in the trace.
    door.SetName("copied");
    copy.wirings.at(0).door->Open();
    copy.rang.Raise();
    original.GetComponent<House>()->rang.Raise();
    EXPECT_EQ(Probe::TakeTrace(), "copied.open copied.open door.open ");
}

TEST_F(Templates, AnObjectCanBeCopiedBelowItself) {
    SceneObject& root = SceneObject::Create("root");
    Instantiate(root, &root.AddChild("child").GetTransform());
    // Root and child plus one copy of each make 4. The new copy hangs below the tree being copied,
    // so it must not be copied in turn.
    EXPECT_EQ(root.GetComponentsInChildren<Transform>().size(), 4u);
}

}  // namespace
}  // namespace Engine
