/*
 * Checks how the windows manager queues requests, orders its stack, runs the show and hide hooks
 * and settles result promises. Small windows with different flags record their hooks as they are
 * called. The fixture registers their templates, and a test boots the app, makes requests, then
 * stops after a few frames to look inside an animation or settles to see the end state. The stack
 * lists windows that are still open, including those hidden behind a full-screen one, so many
 * tests compare it with what is visible.
 */
#include "content/style/Controls.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "ui/UiTest.h"
#include "ui/popups/PopUpWindow.h"
#include "ui/windows/WindowCover.h"
#include "ui/windows/WindowWithResult.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Logs every lifecycle call by name and in order. The int result lets tests request a window with
// or without an answer.
class Page : public WindowWithResult<int> {
public:
    std::vector<std::string> hooks;
    // Runs inside the start hook, after "showing" has been recorded, so the record stays complete
    // even if this throws.
    std::function<void()> whenStartingToShow;

    void OnAppInitialized() override { hooks.push_back("ready"); }
    void OnStartShowing() override {
        hooks.push_back("showing");
        if (whenStartingToShow) whenStartingToShow();
    }
    void OnShown() override { hooks.push_back("shown"); }
    void OnStartHiding() override { hooks.push_back("hiding"); }
    void OnHidden() override { hooks.push_back("hidden"); }
};

// clang-format off
struct Main final : Page { DESCRIBE(Main, (Window)) };
// Windows are requested by type, so each role in these tests needs a type of its own, even with
// nothing to add.
struct Home final : Page { DESCRIBE(Home, (Window)) };
struct Shop final : Page { DESCRIBE(Shop, (Window)) };
struct Note final : Page { DESCRIBE(Note, (Window)) };
// clang-format on

struct Broken final : Page {
    // Fails during boot, when the manager sets up its windows.
    void Init(WindowsManager&) override { throw Error("No parts"); }
    DESCRIBE(Broken, (Window))
};

// Registers templates without booting, since some tests first have to change the safe area, the
// module list or the set of templates.
class WindowsManagerTest : public UiTest {
protected:
    WindowsManagerTest() {
        // The one full-screen window here without a close button, so the back key cannot leave it.
        Content::AddWindowTemplate<Main>([](Main& main) {
            main.isFullScreen = true;
            Style::AddModal(main, "Main", {.closable = false});
        });
        Content::AddWindowTemplate<Home>([](Home& home) {
            home.isFullScreen = true;
            home.closeButton = Style::AddModal(home, "Home").close;
        });
        // Being kept alive, its object stays active while hidden, so tests judge it by what the
        // user sees.
        Content::AddWindowTemplate<Shop>([](Shop& shop) {
            shop.isFullScreen = shop.showTopBar = shop.keepAlive = true;
            shop.closeButton = Style::AddModal(shop, "Shop").close;
        });
        // Not full screen and without a close button, it leaves the window below visible. Its
        // cover catches taps outside.
        Content::AddWindowTemplate<Note>(
            [](Note& note) { Style::AddDimmer(note).Owner().AddComponent<WindowCover>(); });
    }

    void GoBack() {
        user.PressBack();
        Settle();
    }
};

TEST_F(WindowsManagerTest, RequestsWaitForTheAnimationWhichIgnoresTheTimeScale) {
    Boot();
    Time::SetScale(0);
    Manager().Show<Home>();
    // The shop is requested twice while Home is still opening, yet it is shown once and takes one
    // place on the stack.
    Manager().Show<Shop>();
    Manager().Show<Shop>();
    EXPECT_THAT(The<Home>().hooks, ElementsAre("ready", "showing"));
    EXPECT_FALSE(The<Shop>().IsShown());

    Frames(2);
    // The fade and scaling are applied to a parent of the window, so the window's own scale stays
    // at 1 once it has settled.
    const CanvasGroup& group = *The<Home>().Owner().GetComponentInParent<CanvasGroup>();
    EXPECT_GT(group.alpha, 0);
    EXPECT_LT(group.alpha, 1);
    EXPECT_LT(group.GetTransform().LocalScale().x, 1);

    Settle();
    EXPECT_THAT(Stack(), ElementsAre("Home", "Shop"));
    // Home is hidden when the full-screen shop covers it, but it keeps its place on the stack for
    // the way back.
    EXPECT_THAT(The<Home>().hooks, ElementsAre("ready", "showing", "shown", "hiding", "hidden"));
    EXPECT_THAT(The<Shop>().hooks, ElementsAre("ready", "showing", "shown"));
    EXPECT_EQ(Manager().GetBottomWindow().Get(), &The<Home>());
    EXPECT_EQ(Manager().GetTopWindow().Get(), &The<Shop>());
    EXPECT_EQ(The<Shop>().GetTransform().LocalScale(), Vec3(1));
    EXPECT_FALSE(User::SeesText("Home"));
}

TEST_F(WindowsManagerTest, TheBackKeyTakesOneClosableWindowAtATime) {
    Boot();
    Manager().Show<Home>();
    Manager().Show<Note>();
    Manager().Show<Shop>();
    // The second request lifts the open note above the shop instead of adding another, which is
    // why the stack below holds it once.
    Manager().Show<Note>();
    Manager().Show<PopUpWindow, std::string>("Hello");
    Settle();
    EXPECT_THAT(Stack(), ElementsAre("Home", "Shop", "Note", "PopUpWindow"));
    EXPECT_TRUE(User::CanTap(The<PopUpWindow>().okayButton));

    GoBack();
    // The first press closes the pop-up. This one meets the note, which has no close button, and
    // must not reach through to the shop.
    GoBack();
    EXPECT_THAT(Stack(), ElementsAre("Home", "Shop", "Note")) << "a note has no close button";
    user.Tap(The<Shop>().closeButton);
    Settle();
    EXPECT_THAT(Stack(), ElementsAre("Home", "Shop")) << "its cover takes the tap";

    GoBack();
    EXPECT_TRUE(User::SeesText("Home"));
    EXPECT_FALSE(User::SeesText("Shop"));
    EXPECT_TRUE(The<Shop>().Owner().ActiveInHierarchy());
    // Hiding the button does not make a window unclosable: the back key still works on Home,
    // unlike on a window that has no close button at all.
    The<Home>().SetCloseButtonActive(false);
    GoBack();
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_FALSE(Manager().GetTopWindow());
}

TEST_F(WindowsManagerTest, GoingBackTwiceWhileAWindowOpensClosesItOnceAndKeepsTheWindowBelow) {
    Boot();
    // The close button keeps its place while the window fades in, so that both taps land on it.
    Manager().animationScaleCurve = Curve::Constant(1);
    // Three ways to leave the shop, each called twice in a row below. Hiding by code is followed
    // by a frame so that the two calls do not fall into the same one.
    const struct {
        std::string way;
        std::function<void()> back;
    } ways[] = {
        {"back key", [&] { user.PressBack(); }},
        {"close button", [&] { user.Tap(The<Shop>().closeButton); }},
        {"its own code",
         [&] {
             The<Shop>().Hide();
             Frames();
         }},
    };
    // Home can be closed, so a second step back that got through would remove it. Main covers the
    // case of a window below that cannot be closed.
    for (Page* below : {static_cast<Page*>(&The<Main>()), static_cast<Page*>(&The<Home>())}) {
        for (const auto& [way, back] : ways) {
            const std::string name = below->Owner().Name();
            SCOPED_TRACE(way + " over " + name);
            Manager().Show(below);
            Settle();
            // The shop is reused in all six rounds, so its record has to start empty each time.
            The<Shop>().hooks.clear();
            Manager().Show<Shop>();
            Frames(2);
            back();
            back();
            // A step back during opening waits for the show to end, so no hiding hook has run yet.
            // The full list further down shows that it then runs once.
            EXPECT_THAT(The<Shop>().hooks, ElementsAre("showing")) << "both while it opens";
            Settle();
            EXPECT_THAT(Stack(), ElementsAre(name));
            EXPECT_TRUE(User::SeesText(name));
            EXPECT_THAT(The<Shop>().hooks, ElementsAre("showing", "shown", "hiding", "hidden"));
            Manager().HideAll();
            Settle();
        }
    }

    // A note that came up before the press's turn is not the window it was pressed on, and has no close button.
    Manager().Show<Main>();
    Settle();
    Manager().Show<Shop>();
    Manager().Show<Note>();
    user.PressBack();
    Settle();
    EXPECT_THAT(Stack(), ElementsAre("Main", "Shop", "Note"));
}

TEST_F(WindowsManagerTest, TheBackKeyLeavesAWindowThatCameUpOnTopAfterItWasPressed) {
    Boot();
    Manager().Show<Main>();
    Settle();
    Button& openShop = Style::AddTapArea(The<Main>().GetTransform());
    // Gives Main a way to open the shop from a real tap, which is needed for the mix of key and
    // pointer below.
    openShop.onClick.Add([] { Manager().Show<Shop>(); });
    Manager().Show<Home>();
    Settle();

    // Pressed at Home, before a pop-up came up over it.
    Input::Send(Input::KeyPress{Key::Escape});
    Manager().Show<PopUpWindow, std::string>("Hello");
    Settle();
    EXPECT_THAT(Stack(), ElementsAre("Main", "Home", "PopUpWindow"));
    GoBack();
    GoBack();
    EXPECT_THAT(Stack(), ElementsAre("Main")) << "once both have been seen";

    // Pressed at Main, which has no way back, before a tap in the same frame opened the shop.
    Frames();
    // All three actions are sent before another frame runs, with the key first. The press found
    // nothing to close at Main and must not be saved up for the shop.
    for (const Input::Action& action : std::initializer_list<Input::Action>{
             Input::KeyPress{Key::Escape}, Input::PointerPress{User::CenterOf(openShop)},
             Input::PointerRelease{User::CenterOf(openShop)}}) {
        Input::Send(action);
    }
    Settle();
    EXPECT_THAT(Stack(), ElementsAre("Main", "Shop"));
}

TEST_F(WindowsManagerTest, ADoubleTapOnTheCloseButtonGoesBackOnlyOnce) {
    Boot();
    Manager().SetStack<Home, Shop>();
    Settle();
    // Home lies under the shop, so this request changes nothing. Hiding it by type works on the
    // top of the stack, not on a window beneath.
    Manager().Hide<Home>();
    Settle();
    EXPECT_THAT(Stack(), ElementsAre("Home", "Shop"));

    The<Home>().SetCloseButtonActive(false);
    // Home comes back into view while the shop leaves. With its parts switched off it cannot catch
    // the second tap in place of the shop's button.
    The<Home>().Owner().FindChild("Dimmer")->SetActive(false);
    The<Home>().Owner().FindChild("Panel")->SetActive(false);
    user.Tap(The<Shop>().closeButton);
    // Proves that the second tap really hits the button, so the result depends on the manager
    // ignoring it.
    ASSERT_TRUE(User::CanTap(The<Shop>().closeButton));
    user.Tap(The<Shop>().closeButton);
    Settle();
    EXPECT_THAT(Stack(), ElementsAre("Home"));
}

TEST_F(WindowsManagerTest, ASetStackShowsItsTopLevelAndKeepsTheRestForTheBackStep) {
    Boot();
    // The last type is the top. Home and the pop-up over it form the visible level, while the note
    // below the full-screen Home waits unseen.
    Manager().SetStack<Note, Home, PopUpWindow>();
    Settle();
    EXPECT_FALSE(The<Note>().IsShown());
    EXPECT_TRUE(The<Home>().IsShown());
    EXPECT_TRUE(User::CanTap(The<PopUpWindow>().okayButton));

    // Takes the pop-up away together with the full-screen window it stands on, which brings up the
    // note.
    Manager().HideTopFullScreenWindow();
    Settle();
    EXPECT_THAT(Stack(), ElementsAre("Note"));
    EXPECT_TRUE(The<Note>().IsShown());
    EXPECT_FALSE(The<PopUpWindow>().IsShown());

    Manager().Show<PopUpWindow, std::string>("Hello");
    // Called right after a request, this must clear the pop-up as well, whether it has come up yet
    // or not.
    Manager().HideAll();
    Settle();
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_FALSE(The<Note>().IsShown() || The<PopUpWindow>().IsShown());
}

TEST_F(WindowsManagerTest, TheTopBarTravelsWithFullScreenWindowsAndReturnsToItsPlace) {
    Boot();
    const SceneObject& bar = *Manager().topBarObject;
    const Text& balance = Style::CaptionOf(bar);
    const SceneObject* home = bar.Parent();
    Frames();
    // Measured before the bar is moved between parents, to show later that the trips leave no
    // offset behind.
    const Vec2 place = User::CenterOf(balance);
    EXPECT_FALSE(User::Sees(balance));

    Manager().Show<Shop>();
    // While animating, the bar rides with the window that shows it: in with the shop here, and out
    // with the shop when Home, which has no bar, replaces it. Afterwards it returns to its own
    // parent.
    EXPECT_EQ(bar.Parent()->Name(), "showContainer");
    Settle();
    EXPECT_TRUE(User::Sees(balance));
    EXPECT_EQ(bar.Parent(), home);
    EXPECT_LT(glm::distance(User::CenterOf(balance), place), 0.01f);

    Manager().Show<Home>();
    EXPECT_EQ(bar.Parent()->Name(), "hideContainer");
    Settle();
    EXPECT_FALSE(User::Sees(balance));
    EXPECT_EQ(bar.Parent(), home);
}

TEST_F(WindowsManagerTest, AResultSettlesOnceForEveryCallerAndTheHidePromiseAtTheEndOfTheNextHide) {
    Boot();
    // Taken before the note has ever been shown, this promise stands for the end of its next hide.
    const IPromise<> hidden = The<Note>().HidePromise();
    // Requests overtaken while the show waits behind another window's, and while the window is up.
    Manager().Show<Home>();
    const IPromise<int> first = Manager().Show<Note, int>();
    const IPromise<int> second = Manager().Show<Note, int>();
    Settle();
    const IPromise<int> answer = Manager().Show<Note, int>();
    The<Note>().Resolve(1);
    // The result is settled by the first call, so this value and the rejection after it are
    // ignored and all three callers get 1.
    The<Note>().Resolve(2);
    The<Note>().Reject(Error("Late"));
    EXPECT_EQ(Await(answer), 1);
    EXPECT_EQ(Await(first), 1);
    EXPECT_EQ(Await(second), 1);

    // One that the window hid without answering is not answered by the next show's.
    const IPromise<int> unanswered = Manager().Show<Note, int>();
    Manager().Hide<Note>();
    // The hide is only requested at this point and starts within the next two frames.
    EXPECT_FALSE(Manager().IsShowingAnimation());
    Frames(2);
    EXPECT_TRUE(Manager().IsShowingAnimation());
    // Resolving did not close the note, so the promise taken at the beginning is still the current
    // one until this hide ends.
    EXPECT_EQ(The<Note>().HidePromise(), hidden);
    // Requested during the hide, this belongs to the next show. The rejection below reaches it and
    // leaves the unanswered request of the previous show pending.
    const IPromise<int> next = Manager().Show<Note, int>();
    Settle();
    EXPECT_FALSE(hidden.IsPending());
    EXPECT_TRUE(The<Note>().HidePromise().IsPending());
    The<Note>().Reject(Error("Gone"));
    EXPECT_EQ(AwaitError(next), "Gone");
    EXPECT_TRUE(unanswered.IsPending());
}

TEST_F(WindowsManagerTest, WithoutAnimationAHookThatRequestsOrThrowsUpsetsNothing) {
    Boot();
    // With no duration the whole show runs inside the call, so the hooks can be checked without
    // letting a frame pass.
    Manager().animationDuration = 0;
    The<Home>().whenStartingToShow = [] {
        // Requested from within Home's own show, the note has to wait for it to finish. The
        // exception that follows is logged and must stop neither "shown" nor the note.
        Manager().Show<Note>();
        throw Error("Bad hook");
    };
    Manager().Show<Home>();
    EXPECT_THAT(The<Home>().hooks, ElementsAre("ready", "showing", "shown"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Bad hook")));
    Frames();
    EXPECT_THAT(Stack(), ElementsAre("Home", "Note"));
}

TEST_F(WindowsManagerTest, BrokenAndDuplicateTemplatesAreLeftOut) {
    Content::AddWindowTemplate<Broken>([](Broken&) {});
    // Duplicates are told by window type, not by name: this object is called Second but carries a
    // Home, and the one already added stays.
    Resources::AddTemplate("Windows/Second", []() -> SceneObject& {
        return RectTransform::Create("Second").Owner().AddComponent<Home>().Owner();
    });
    Boot();
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(HasSubstr("No parts"), "Window <b>Broken</b> not initialized! Exception was thrown. Ignoring...",
                    "Ignoring window Second of type Home. Already added! Remove the duplicate from Resources/Windows"));

    // The plain request gives back null and logs two errors, one from the lookup and one from the
    // show that received nothing.
    EXPECT_FALSE(Manager().Show<Broken>());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Error trying to get window of type Broken. Not found! Put window prefab "
                                              "with script Broken attached to it inside Resources/Windows",
                                              "Cannot show window! Argument is null"));
    // With a result expected, the promise is rejected, so a caller does not wait for a window that
    // cannot come.
    EXPECT_THAT(AwaitError(Manager().Show<Broken, int>()), HasSubstr("Broken"));
    // The missing type is passed over and the rest of the stack is still shown.
    Manager().SetStack<Home, Broken>();
    EXPECT_THAT(Stack(), ElementsAre("Home"));
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(WindowsManagerTest, WindowsKeepToTheSafeArea) {
    Screen::SetSafeInsets({.bottom = 0.05f, .top = 0.1f});
    Boot();
    Manager().Show<Home>();
    Settle();
    const Rect area = The<Home>().GetRectTransform().ScreenRect();
    // The insets are shares of the screen height and y grows upwards. At a height of 960 the
    // bottom inset is 0.05 * 960 = 48, and the top edge lies at 0.9 * 960 = 864.
    EXPECT_NEAR(area.min.y, 48, 0.01f);
    EXPECT_NEAR(area.Max().y, 864, 0.01f);
}

TEST_F(WindowsManagerTest, ACanvasThatItHadToMakeOutlastsTheScene) {
    // Swaps the last listed module for a plain WindowsManager, which finds no canvas root and has
    // to create one.
    listed.pop_back();
    List<IWindowsManager, WindowsManager>();
    Scenes::Add("Empty", [] {});
    Boot();
    EXPECT_EQ(log.Count("Canvas root of type Window not found. Creating default one"), 1);
    // Loading another scene clears away the objects of the old one, so the window below can appear
    // only if the created canvas survived the change.
    Scenes::Load("Empty");
    Frames(2);
    Manager().Show<Home>();
    Settle();
    EXPECT_TRUE(User::SeesText("Home"));
}

}  // namespace

}  // namespace Testing
