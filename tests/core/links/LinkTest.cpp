/*
 * Registers text resources and templates, makes links to them by path and checks what the links
 * give back, both as values and as text. A link holds a path and fetches its target on demand, so
 * the tests change the path or the registered template between reads to see that no old target is
 * kept.
 */
#include "base/json/Json.h"
#include "core/helpers/ExtentionMethods.h"
#include "core/links/LinkAttributes.h"
#include "core/links/LinkTo.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace VantorFramework::Core {
namespace {

// The folder is put in front when a link is made from a folder and an asset. A path read from JSON
// is taken as it stands.
class NoteLink : public LinkTo<TextAsset> {
    DESCRIBE(NoteLink, (Link))
    ATTRIBUTES(LinkFolderAttribute{"Notes"})
};

class IMarked {
public:
    virtual ~IMarked() = default;
    DESCRIBE(IMarked, ())
};

class Mark final : public Component, public IMarked {
    DESCRIBE(Mark, (Component, IMarked))
};

using Links = Testing::EngineTest;

TEST_F(Links, LoadLazilyAndAgainAfterBeingRead) {
    WriteResource("Notes/a.b/First.txt", "one");
    WriteResource("Notes/Second.txt", "two");
    NoteLink link;
    // A link that was never set is written with the word "null" as its path and has no value.
    EXPECT_EQ(Json::Write(link), R"({"Path":"null"})");
    EXPECT_FALSE(link.HasValue());

    Json::Overwrite(R"({"Path":"Notes/a.b/First.txt"})", link);
    EXPECT_EQ(link.Value()->text, "one");
    // The path is put together from the attribute's folder, the given subfolder and the asset's
    // name. The dot in "a.b" must survive the dropping of the extension.
    EXPECT_EQ(Link::Create<NoteLink>("a.b", *link.Value()).ResourcesPath(), "Notes/a.b/First");
    // Reading over a link that has already loaded has to discard the loaded asset, or the next
    // line would still see "one".
    Json::Overwrite(R"({"Path":"Notes/Second"})", link);
    EXPECT_EQ(link.Value()->text, "two");
    // A resource exists at this path, but it is a text and not a scene object, so the link has no
    // value.
    EXPECT_FALSE(Link::Create<SceneObjectLink>("Notes/Second").HasValue());
}

TEST_F(Links, AnInterfaceIsFoundOnItsTemplatesRoot) {
    Resources::AddTemplate("Marked",
                           []() -> SceneObject& { return SceneObject::Create("").AddComponent<Mark>().Owner(); });
    Resources::AddTemplate("Bare", []() -> SceneObject& { return SceneObject::Create(""); });
    const std::vector links{Link::Create<LinkToInterface<IMarked>>("Marked"),
                            Link::Create<LinkToInterface<IMarked>>("Bare")};
    EXPECT_TRUE(links[0].HasValue());
    EXPECT_FALSE(links[1].HasValue());

    // Asking whether there is one keeps nothing: a template registered anew is what the link then gives.
    Resources::AddTemplate("Marked", []() -> SceneObject& {
        SceneObject& root = SceneObject::Create("");
        root.AddComponent<Mark>();
        // The child tells this template from the one registered first; its count is checked below.
        SceneObject::Create("Child").GetTransform().SetParent(&root.GetTransform());
        return root;
    });
    // The values keep the places of their links: a link that finds nothing gives an empty entry
    // and is not left out.
    const auto values = ExtentionMethods::GetValues(links);
    ASSERT_TRUE(values[0]);
    EXPECT_EQ(dynamic_cast<Mark&>(*values[0]).Owner().GetTransform().Children().size(), 1u);
    EXPECT_FALSE(values[1]);
}

TEST_F(Links, TextFormsAndEmptiness) {
    const auto link = Link::Create<Link>("Scenes/a\\b/Main.scene");
    const auto scene = Link::Create<SceneLink>(link.Path);
    // Both kinds of slash turn into dashes here, while the name is what follows the last one. A
    // scene link's text is its name without the extension.
    EXPECT_EQ(link.ToString(), "Scenes-a-b-Main.scene");
    EXPECT_EQ(link.GetName(), "Main.scene");
    EXPECT_EQ(scene.ToString(), "Main");
    // Equality goes by path, so links of different types can be equal.
    EXPECT_TRUE(link == scene);

    EXPECT_TRUE(Link::Create<Link>("").IsEmpty());
    EXPECT_TRUE(Link::Create<Link>("").HasValue());
    EXPECT_FALSE(Link::Create<SceneLink>("").HasValue());
}

}  // namespace
}  // namespace VantorFramework::Core
