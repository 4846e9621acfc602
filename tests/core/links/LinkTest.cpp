#include "base/json/Json.h"
#include "core/links/LinkAttributes.h"
#include "core/links/LinkTo.h"
#include "support/EngineTest.h"

namespace VantorFramework::Core {
namespace {

class NoteLink : public LinkTo<TextAsset> {
    DESCRIBE(NoteLink, (Link))
    ATTRIBUTES(LinkFolderAttribute{"Notes"})
};

using Links = Testing::EngineTest;

TEST_F(Links, LoadLazilyAndAgainAfterBeingRead) {
    WriteResource("Notes/a.b/First.txt", "one");
    WriteResource("Notes/Second.txt", "two");
    NoteLink link;
    EXPECT_EQ(Json::Write(link), R"({"Path":"null"})");
    EXPECT_FALSE(link.HasValue());

    Json::Overwrite(R"({"Path":"Notes/a.b/First.txt"})", link);
    EXPECT_EQ(link.Value()->text, "one");
    EXPECT_EQ(Link::Create<NoteLink>("a.b", *link.Value()).ResourcesPath(), "Notes/a.b/First");
    Json::Overwrite(R"({"Path":"Notes/Second"})", link);
    EXPECT_EQ(link.Value()->text, "two");
    EXPECT_FALSE(Link::Create<SceneObjectLink>("Notes/Second").HasValue());
}

TEST_F(Links, TextFormsAndEmptiness) {
    const auto link = Link::Create<Link>("Scenes/a\\b/Main.scene");
    const auto scene = Link::Create<SceneLink>(link.Path);
    EXPECT_EQ(link.ToString(), "Scenes-a-b-Main.scene");
    EXPECT_EQ(link.GetName(), "Main.scene");
    EXPECT_EQ(scene.ToString(), "Main");
    EXPECT_TRUE(link == scene);

    EXPECT_TRUE(Link::Create<Link>("").IsEmpty());
    EXPECT_TRUE(Link::Create<Link>("").HasValue());
    EXPECT_FALSE(Link::Create<SceneLink>("").HasValue());
}

}  // namespace
}  // namespace VantorFramework::Core
