/*
 * Covers the two ways the app reads data: records kept as JSON in preferences, and assets loaded
 * by path and kind. The storage tests write through Storage() or put raw text straight into the
 * preference named after the type, then compare the returned object, the logged errors and the
 * text left behind. Reboots show which changes had really been saved. The last test fills a
 * resource folder and checks lookup, order and promise timing.
 */
#include "DeviceTest.h"
#include "base/json/Json.h"
#include "core/services/device/IResourcesManager.h"
#include "core/services/device/ISerializator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Preferences.h"

namespace VantorFramework {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The described order of the fields is the order in the stored JSON, and an exact read insists on
// it.
struct Pet {
    std::string name;
    int age = 1;
    DESCRIBE(Pet, (), name, age)
};

class StorageTest : public DeviceTest {
protected:
    StorageTest() { Boot(); }
    static ISerializator& Storage() { return *App().Serializator(); }
};

TEST_F(StorageTest, AStoreSurvivesAKillAndADeleteOnlyAfterTheNextStore) {
    EXPECT_EQ(Storage().Deserialize<Pet>(), nullptr);
    EXPECT_EQ(Storage().Read(TypeOf<Pet>()), nullptr);
    Storage().Serialize(Pet{"Rex", 3}, false);
    // With false as the last argument an existing entry is not overwritten, so this call logs an
    // error and Rex stays.
    Storage().Serialize(Pet{"Tom", 9}, false);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot serialize object of type <b>Pet</b>. Already exists!"));
    Storage().Delete<Pet>();
    EXPECT_FALSE(Storage().Exists<Pet>());

    // The delete took effect in memory but had not been saved, so the reboot brings the record
    // back.
    Reboot();
    EXPECT_EQ(Preferences::GetString("Pet"), R"({"name":"Rex","age":3})");
    EXPECT_EQ(Storage().Deserialize<Pet>()->name, "Rex");
    Storage().Delete<Pet>();
    // Storing a record of any type also saves the pending delete, so after the next reboot Pet is
    // gone for good.
    Storage().Serialize(Color());

    Reboot();
    EXPECT_FALSE(Storage().Exists<Pet>());
}

TEST_F(StorageTest, OverwritingChangesOnlyTheStoredFields) {
    Pet pet{"Rex", 3};
    // With nothing stored, the object passed in comes back unchanged. Later the stored text has no
    // name, so just the age is replaced.
    EXPECT_EQ(Storage().Deserialize(pet).age, 3);
    Preferences::SetString("Pet", R"({"age":4})");
    EXPECT_EQ(Storage().Deserialize(pet).age, 4);
    EXPECT_EQ(pet.name, "Rex");
}

TEST_F(StorageTest, AnUnreadableEntryIsReportedAndLeftAsItIs) {
    const auto complaint = StartsWith("Cannot deserialize object of type <b>Pet</b>: ");
    // The cases are an empty text, a cut-off object, an array, bytes that are not UTF-8, and an
    // age of the wrong type. In the last one the name is readable, but Rex must survive, so a
    // record that fails halfway changes nothing.
    for (const char* text : {"", "{\"name\":", "[1]", "\xff\xfe", R"({"name":"Tom","age":"old"})"}) {
        Preferences::SetString("Pet", text);
        Pet pet{"Rex", 3};
        EXPECT_EQ(Storage().Deserialize<Pet>(), nullptr) << text;
        EXPECT_EQ(Storage().Deserialize(pet).name, "Rex");
        // Read logs the complaint and also throws, whereas both Deserialize calls just log it.
        // That makes three errors per text.
        EXPECT_THROW(Storage().Read(TypeOf<Pet>()), Json::ParseError);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(complaint, complaint, complaint));
        EXPECT_EQ(Preferences::GetString("Pet"), text);
    }
}

TEST_F(StorageTest, AnExactReadTakesOnlyWhatTheRecordWouldWriteBack) {
    // Quotes, a backslash, a line break and a byte that is not valid UTF-8 must all be written in
    // a form that the exact read accepts.
    Storage().Serialize(Pet{"T\u00f3m \"\\\n\xff", -3});
    EXPECT_EQ(Storage().Read<Pet>(true)->age, -3);
    // The texts have a missing field, swapped fields, an unknown field, and 2.0 where 2 would be
    // written. A plain read accepts all four, so the one logged error comes from the exact read.
    for (const char* text : {R"({"name":"Tom"})", R"({"age":2,"name":"Tom"})",
                             R"({"name":"Tom","age":2,"owner":"Ann"})", R"({"name":"Tom","age":2.0})"}) {
        Preferences::SetString("Pet", text);
        EXPECT_NE(Storage().Read<Pet>(), nullptr) << text;
        EXPECT_THROW(Storage().Read<Pet>(true), Json::ParseError) << text;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Cannot deserialize object of type <b>Pet</b>: ")));
        EXPECT_EQ(Preferences::GetString("Pet"), text);
    }
}

TEST_F(StorageTest, ResourcesAreFoundByKindAndTheirPromisesAreSettledInTheCall) {
    WriteResource("Shelf/note.txt", "hello");
    WriteResource("Shelf/Box/card.txt", "inside");
    WriteResource("Shelf/list.txt", "world");
    Resources::AddTemplate("Shelf/Thing", []() -> SceneObject& { return SceneObject::Create("Thing"); });
    IResourcesManager& resources = *App().ResourcesManager();
    EXPECT_TRUE(resources.Load("Shelf/note"));
    EXPECT_FALSE(resources.Exists<Sprite>("Shelf/note"));
    EXPECT_TRUE(resources.Exists<Transform>("Shelf/Thing"));

    // A callback added to any of them runs at once, a missing asset's with nothing.
    std::vector<std::string> seen;
    resources.LoadAllAsync<TextAsset>("Shelf").Done([&](const auto& all) {
        for (const auto& text : all) seen.push_back(text->text);
    });
    resources.LoadAsync<TextAsset>("Shelf/note").Done([&](const auto& note) { seen.push_back(note->text); });
    resources.LoadAsync<TextAsset>("Shelf/none").Done([&](const auto& none) { seen.push_back(none ? "?" : "none"); });
    resources.LoadAllAsync<Sprite>("Shelf").Done([&](const auto& all) { seen.push_back(std::to_string(all.size())); });
    // The folder is searched with its subfolders and sorted by path, not by the order of writing:
    // Box/card, list, note. The second hello is the single load, and 0 is the count of sprites.
    EXPECT_THAT(seen, ElementsAre("inside", "world", "hello", "hello", "none", "0"));

    // The list starts with two null entries, so an empty result shows that LoadAll clears what it
    // is given.
    std::vector<std::shared_ptr<Asset>> found(2);
    resources.LoadAll<Sprite>("Shelf", found);
    EXPECT_THAT(found, testing::IsEmpty());
}

}  // namespace
}  // namespace VantorFramework
