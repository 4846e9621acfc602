/*
 * Checks the loading of resources from files and from templates built in code. The fixture
 * registers a settings type, which a JSON file then names to be created as that type. Loading by
 * path gives one shared object per resource, or nothing if the type does not match or the file
 * cannot be read.
 */
#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Probe.h"

namespace Engine {
namespace {

struct Settings : Asset {
    int volume = 5;
    DESCRIBE(Settings, (Asset), volume)
};

class ResourceLibrary : public Testing::EngineTest {
protected:
    ResourceLibrary() { TypeRegistry::Add<Settings>("Tests"); }
};

TEST_F(ResourceLibrary, LoadsEachResourceOnceAndOnlyAsWhatItIs) {
    WriteResource("Box/Loud.json", R"({"assetType":"Engine.Settings","volume":9})");
    WriteResource("Box/Deep/Note.txt", "hello");
    Resources::AddTemplate("Box/Thing", []() -> SceneObject& { return Probe::Create("").Owner(); });

    const auto settings = Resources::Load<Settings>("Box/Loud");
    EXPECT_EQ(settings->volume, 9);
    EXPECT_EQ(settings->Name(), "Loud");
    EXPECT_EQ(Resources::Load<Asset>("Box/Loud"), settings);
    EXPECT_FALSE(Resources::Load<TextAsset>("Box/Loud"));
    // Loading a folder includes its subfolders, as the note lies in Deep.
    EXPECT_EQ(Resources::LoadAll<TextAsset>("Box").at(0)->text, "hello");
    // The object was created without a name and takes the last part of its path.
    EXPECT_EQ(Resources::LoadAll<Probe>("Box").at(0)->Owner().Name(), "Thing");
    EXPECT_EQ(Resources::Load<Probe>("Box/Thing"), Resources::Load<Probe>("Box/Thing"));
    EXPECT_EQ(Probe::TakeTrace(), "");
}

TEST_F(ResourceLibrary, APathNeverLeavesTheResourceFolders) {
    WriteResource("Box/Note.txt", "hello");
    const std::string folder = resourceFolder.Path().filename();
    // Followed literally, each of these would arrive at the note written above, so a missing
    // result means the path itself was refused. In the last one a null character follows the real
    // file name, where a C function would stop reading.
    for (const std::string& path : {(resourceFolder / "Box/Note").string(), "../" + folder + "/Box/Note",
                                    std::string("Box/../Box/Note"), std::string("Box/Note.txt\0", 13)}) {
        EXPECT_FALSE(Resources::Load<TextAsset>(path)) << path;
    }
    EXPECT_THAT(Resources::List("../" + folder), testing::IsEmpty());
}

TEST_F(ResourceLibrary, ABrokenConfigurationIsNamedOnceAndCountsAsMissing) {
    WriteResource("Wrong.json", R"({"assetType":"Engine.Settings","volume":"loud"})");
    WriteResource("Unknown.json", R"({"assetType":"Nothing"})");
    // Wrong is asked for twice but may be reported only once.
    for (const char* path : {"Wrong", "Wrong", "Unknown"}) EXPECT_FALSE(Resources::Load<Settings>(path));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::ContainsRegex("Wrong.json.*Settings.volume"),
                                                       testing::ContainsRegex("Unknown.json.*Nothing")));
}

}  // namespace
}  // namespace Engine
