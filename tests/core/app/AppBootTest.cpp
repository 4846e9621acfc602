/*
 * Boots a small app and writes down, as words in one shared trace, what reaches its hooks: pauses,
 * focus changes, loading screen calls and the loaded scene. The tests change the application's
 * state, step time, then take the trace and compare the order of its words. The fixture boots a
 * plain app first; the scene test removes that one before it starts its own boot from a scene
 * object.
 */
#include "core/app/AppSceneBoot.h"
#include "core/modules/StatefullBehaviourModule.h"
#include "engine/storage/Preferences.h"
#include "support/AppTest.h"

namespace VantorFramework::Core {
namespace {

// The text lives in the run's state, so that callbacks and components without a link to the test
// can reach it. A space follows each word, which is why expected strings end in one.
struct Trace {
    std::string text;

    static void Note(const std::string& word) { RunState<Trace>().text += word + " "; }
    // Empties the text as it is read, so the next expectation sees only what came since.
    static std::string Take() { return std::exchange(RunState<Trace>().text, {}); }
};

class Curtain final : public Component, public ILoadingScreen {
    // The comma notes the word first and then gives back a promise that is already resolved, so
    // the curtain never holds up the boot.
    IPromise<> Show() override { return Trace::Note("show"), Promise<>::Resolved(); }
    IPromise<> Hide() override { return Trace::Note("hide"), Promise<>::Resolved(); }
    void SetLoadProgress(float) override {}
    void SetVersion(const std::string& version) override { Trace::Note(version); }

    DESCRIBE(Curtain, (Component, ILoadingScreen))
};

class SceneApp final : public App<SceneApp> {};

class SceneAppBoot final : public AppSceneBoot<SceneApp> {
    void OnMainSceneLoaded() override { Trace::Note("loaded"); }
    DESCRIBE(SceneAppBoot, (AppSceneBoot<SceneApp>))
};

// The default of 5 tells a fresh record from a loaded one.
struct Tally {
    int count = 5;
    DESCRIBE(Tally, (), count)
};

class Tallier final : public StatefullBehaviourModule<Tally> {
    DESCRIBE(Tallier, (StatefullBehaviourModule<Tally>))
};

class Booted : public Testing::AppTest {
protected:
    // The modules have to be listed before Boot. The handlers are added after it, so the trace
    // holds nothing from the start itself.
    Booted() {
        ListDeviceModules();
        List<IModule, Tallier>();
        Boot();
        IBoot& boot = *App().Boot();
        boot.OnPaused.Add([] { Trace::Note("paused"); });
        boot.OnResumed.Add([] { Trace::Note("resumed"); });
        boot.OnFocused.Add([](bool focused) { Trace::Note(focused ? "focused" : "unfocused"); });
    }

    // The time passes while the app is paused; the frame at the end comes after the pause is
    // lifted, so the resume can arrive before the trace is read.
    void PauseFor(double seconds) {
        Application::SetPaused(Application::PauseReason::Covered, true);
        Seconds(seconds);
        Application::SetPaused(Application::PauseReason::Covered, false);
        Frames();
    }
};

TEST_F(Booted, PausesFocusAndTheQuitReachTheModules) {
    Application::SetFocused(false);
    PauseFor(1);
    Application::SetFocused(true);
    Frames();
    // Quitting is reported as a pause, and this request does not swallow it: the trace still ends
    // in "paused".
    App().Boot()->IgnoreNextPauseEvent();
    Application::Quit();
    Frames();
    EXPECT_EQ(Trace::Take(), "unfocused paused resumed focused paused ");
}

TEST_F(Booted, AnIgnoredPauseLastsUntilItsResumeOrASecondOfGameTime) {
    App().Boot()->IgnoreNextPauseEvent();
    // However long the pause lasts, one request covers both it and its resume. The next pause is
    // reported again.
    PauseFor(30);
    EXPECT_EQ(Trace::Take(), "");
    PauseFor(1);
    EXPECT_EQ(Trace::Take(), "paused resumed ");

    App().Boot()->IgnoreNextPauseEvent();
    // With no pause to use it up, the request lapses after a second of running time, so the pause
    // that follows is reported.
    Seconds(1.1);
    PauseFor(1);
    EXPECT_EQ(Trace::Take(), "paused resumed ");
}

TEST_F(Booted, ASceneBootCoversTheStartAndARestartWithItsLoadingScreen) {
    // The fixture's boot and its app have to go first, or the scene boot below would not be the
    // one that starts the app.
    Destroy(dynamic_cast<Component&>(*App().Boot()).Owner());
    AppContainer::Unload();
    Frames();

    // The scene's builder leaves an object named "built", which shows in the trace when the scene
    // was made and can be looked up later.
    Scenes::Add("Main", [] { Trace::Note(SceneObject::Create("built").Name()); });
    SceneObject& object = SceneObject::Create("Boot");
    object.AddComponent<Curtain>();
    // The callback fills in the fields of the new boot. The object carries the curtain as well, so
    // it serves as its own loading screen.
    auto& boot = object.AddComponent<SceneAppBoot>([&](SceneAppBoot& self) {
        self.mainScene = Link::Create<SceneLink>("Scenes/Main.scene");
        self.loadingScreenWrapper = object;
    });
    Seconds(1);
    EXPECT_EQ(Trace::Take(), "1.0 show built hide loaded ");

    // These references turn false once their targets are destroyed, which shows that the restart
    // replaced both the module and the scene instead of keeping them.
    const Ref<Tallier> oldModule = Get<Tallier>();
    const Ref<SceneObject> oldScene = Scenes::FindByName("built");
    Await(boot.Restart());
    Frames();
    EXPECT_EQ(Trace::Take(), "show built hide loaded ");
    EXPECT_FALSE(oldModule);
    EXPECT_FALSE(oldScene);
    EXPECT_TRUE(Get<Tallier>().Initialized());
}

TEST_F(Booted, AStatefulModuleKeepsItsRecordAndReplacesAnUnreadableOne) {
    // Raises the default 5 to 6 and saves it; the next run has to read 6 back.
    ++Get<Tallier>().State()->count;
    Get<Tallier>().SaveState();
    Restart();
    Boot();
    EXPECT_EQ(Get<Tallier>().State()->count, 6);

    Restart();
    // The record is stored under the state's type name. A lone brace cannot be parsed, so the
    // state stays null after the boot, and saving then writes a new default record over the broken
    // one.
    Preferences::SetString("Tally", "{");
    Boot();
    EXPECT_EQ(Get<Tallier>().State(), nullptr);
    Get<Tallier>().SaveState();
    EXPECT_EQ(Preferences::GetString("Tally"), R"({"count":5})");
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Cannot deserialize")));
}

}  // namespace
}  // namespace VantorFramework::Core
