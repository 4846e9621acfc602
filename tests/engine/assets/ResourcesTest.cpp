#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/ThreadPool.h"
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
    EXPECT_EQ(Resources::LoadAll<TextAsset>("Box").at(0)->text, "hello");
    EXPECT_EQ(Resources::LoadAll<Probe>("Box").at(0)->Owner().Name(), "Thing");
    EXPECT_EQ(Resources::Load<Probe>("Box/Thing"), Resources::Load<Probe>("Box/Thing"));
    EXPECT_EQ(Probe::TakeTrace(), "");
}

TEST_F(ResourceLibrary, WhatIsReadAheadIsLentToALaterFrameOnly) {
    WriteResource("Box/Note.txt", "hello");
    WriteResource("Box/Other.txt", "there");
    std::string seen = "nothing yet";
    WriteResource("Shelf/Book.txt", "once");
    bool folderReadForOne = true;
    Resources::Prefetch("Box/Note", false, [&] { seen = Resources::Load<TextAsset>("Box/Note")->text; });
    Resources::Prefetch("Box/Other", false, [] {});
    Resources::Prefetch("Shelf", false,
                        [&] { folderReadForOne = Resources::Load<TextAsset>("Shelf/Book") != nullptr; });
    RunState<ThreadPool>().WaitUntilIdle();
    EXPECT_EQ(seen, "nothing yet");

    // Gone from the disk once read: what the frame loads are the bytes read ahead, and only while it is asked for.
    std::filesystem::remove_all(resourceFolder.Path() / "Box");
    std::filesystem::remove_all(resourceFolder.Path() / "Shelf");
    Frames();
    EXPECT_EQ(seen, "hello");
    EXPECT_FALSE(Resources::Load<TextAsset>("Box/Other"));
    // Only a load of the whole folder reads what is in it.
    EXPECT_FALSE(folderReadForOne);
}

TEST_F(ResourceLibrary, APathNeverLeavesTheResourceFolders) {
    WriteResource("Box/Note.txt", "hello");
    const std::string folder = resourceFolder.Path().filename();
    for (const std::string& path : {(resourceFolder / "Box/Note").string(), "../" + folder + "/Box/Note",
                                    std::string("Box/../Box/Note"), std::string("Box/Note.txt\0", 13)}) {
        EXPECT_FALSE(Resources::Load<TextAsset>(path)) << path;
    }
    EXPECT_THAT(Resources::List("../" + folder), testing::IsEmpty());
}

TEST_F(ResourceLibrary, ABrokenConfigurationIsNamedOnceAndCountsAsMissing) {
    WriteResource("Wrong.json", R"({"assetType":"Engine.Settings","volume":"loud"})");
    WriteResource("Unknown.json", R"({"assetType":"Nothing"})");
    for (const char* path : {"Wrong", "Wrong", "Unknown"}) EXPECT_FALSE(Resources::Load<Settings>(path));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::ContainsRegex("Wrong.json.*Settings.volume"),
                                                       testing::ContainsRegex("Unknown.json.*Nothing")));
}

}  // namespace
}  // namespace Engine
