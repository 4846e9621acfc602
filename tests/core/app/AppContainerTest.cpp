/*
 * Starts an app whose three modules follow a script, and checks the order they start in, what
 * waits for what, and what is logged when a start fails, throws, runs in a circle or is cut off by
 * unloading. Each test fills the script before it boots, because the modules read it as they
 * start. A start held back by StartLate keeps the boot open until the test resolves it, so the
 * states in between can be looked at.
 */
#include "core/app/AppContainer.h"
#include "core/app/ScriptedModules.h"
#include "support/AppTest.h"

namespace VantorFramework::Core::Scripted {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The modules are listed as A, B, C. Starts follow that order unless a dependency pulls one
// forward, and tests use it to index the list: listed[1] is B.
class StartUp : public Testing::AppTest {
protected:
    StartUp() { List<IA, A>(), List<IB, B>(), List<IC, C>(); }

    static Script& script() { return RunState<Script>(); }

    // Makes the module's start hang on a promise that the caller settles. The script's function
    // holds a copy of the handle, so both refer to the same promise.
    static Promise<> StartLate(char letter) {
        const auto start = Promise<>::Create();
        script().starts[letter] = [start] { return start; };
        return start;
    }
};

TEST_F(StartUp, DependenciesStartFirstAndTheAppIsReadyWhenTheLastModuleIs) {
    script().dependencies['A'] = {&TypeOf<IC>()};
    const Promise<> lateC = StartLate('C');
    std::vector<float> progress;
    std::string order;
    // These handlers are added before there is an app, and still have to be called once it boots.
    Core::App<>::InitPromise().Progress([&](float share) { progress.push_back(share); }).Done([&] {
        order += "early ";
    });
    Core::App<>::WaitForState(AppState::CoreModulesInitialized, [&] { order += "core:" + script().started + " "; });
    // Stands ahead of another callback for the same state: its error is logged and the next
    // callback runs all the same.
    Core::App<>::WaitForState(AppState::ModulesInitialized, [] { throw Error("broken"); });
    Core::App<>::WaitForState(AppState::ModulesInitialized, [&] { order += "state "; });

    BeginBoot().Done([&] { order += "boot"; });
    // A is first in the list but needs C, so C is asked to start and A waits. B needs nothing and
    // goes on meanwhile.
    EXPECT_EQ(script().started, "CB");
    EXPECT_FALSE(Get<A>().Initialized());
    EXPECT_EQ(Core::App<>::State(), AppState::CoreModulesInitialized);
    EXPECT_EQ(log.Count("Core Link of type ITimer not found"), 2);

    lateC.Resolve();
    // B finished during the boot, C finishes now, and that lets A start.
    EXPECT_EQ(script().initialized, "BCA");
    // Nothing stands behind "core:" because no listed module had started when that state was
    // reached.
    EXPECT_EQ(order, "core: early state boot");
    // The share is the number of finished modules out of three. The last step to 1 is not reported
    // as progress; the promise resolves instead.
    EXPECT_THAT(progress, ElementsAre(0, 1 / 3.0f, 2 / 3.0f));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(StartUp, AFailedModuleIsSkippedAndStaysRegistered) {
    // A start can fail through its promise or by throwing before it returns one, and both have to
    // end alike.
    const std::function<IPromise<>()> failures[] = {[] { return Promise<>::Rejected(Error("broken")); },
                                                    []() -> IPromise<> { throw Error("broken"); }};
    for (const auto& failure : failures) {
        // Begins a run with an empty script, so the script has to be filled after this and before
        // Boot.
        Restart();
        script().starts['B'] = failure;
        // Both A and C need B. A comes first in the list, so it is the one that brings B in, and C
        // later meets a B that has already failed.
        script().dependencies = {{'A', {&TypeOf<IB>()}}, {'C', {&TypeOf<IB>()}}};
        Boot();

        // The module that brought the dependency in starts all the same; one that finds it failed does not.
        EXPECT_EQ(script().initialized, "A");
        // Asking for B again gives the error of its first start, and the module can still be
        // looked up.
        EXPECT_EQ(AwaitError(App().CreateModule(listed[1])), "broken");
        EXPECT_TRUE(App().GetModule<IB>());
        const std::string b = "Interface: ILetter, Implementation: B";
        EXPECT_THAT(
            log.TakeErrors(),
            ElementsAre("Error: broken", "Cannot resolve dependencies for module " + b, "Error: broken",
                        "Cannot resolve dependency " + b + " for module Interface: ILetter, Implementation: A",
                        "Error: broken", "Cannot resolve dependencies for module Interface: ILetter, Implementation: C",
                        "Cannot initialize module " + b + ". Exception was thrown. Skipping...", "Error: broken"));
    }
}

TEST_F(StartUp, AnOnInitThatThrowsIsLoggedAlikeWhetherTheStartWasOverOrNot) {
    script().failingOnInit = "AB";
    // A's OnInit throws while the boot call is still running, B's only when its promise is
    // resolved later. Both are logged in the same form, and both modules count as initialized.
    const Promise<> lateB = StartLate('B');
    const IPromise<> booted = BeginBoot();
    EXPECT_EQ(script().initialized, "AC");
    lateB.Resolve();
    Await(booted);
    EXPECT_EQ(script().initialized, "ACB");
    EXPECT_TRUE(Get<A>().Initialized() && Get<B>().Initialized());
    EXPECT_EQ(Core::App<>::State(), AppState::ModulesInitialized);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Error: broken (in A)", "Error: broken (in B)"));
}

class FailingApp final : public Core::App<FailingApp> {
    void OnInit() override { throw Error("broken"); }
};

class FailingAppBoot final : public AppBoot<FailingApp> {
    DESCRIBE(FailingAppBoot, (AppBoot<FailingApp>))
};

TEST_F(StartUp, AnAppWhoseOnInitThrowsIsReadyAllTheSame) {
    for (const bool late : {false, true}) {
        Restart();
        // Without a late A the app's own OnInit runs inside the boot call; with one it runs from
        // the resolve below. The empty handle of the first round must not be resolved, hence the
        // check on late.
        const Promise<> lateA = late ? StartLate('A') : Promise<>();
        const IPromise<> booted = BeginBootOf<FailingAppBoot>();
        if (late) lateA.Resolve();
        Await(booted);
        EXPECT_EQ(Core::App<>::State(), AppState::ModulesInitialized);
        EXPECT_THAT(log.TakeErrors(), ElementsAre("Error: broken (in FailingApp)")) << late;
    }
}

TEST_F(StartUp, ACycleOfAnyLengthIsLoggedAndNotWaitedOn) {
    // A asks for B, and B finds A already starting, so it logs the circle and goes ahead: B, then
    // A. C needs itself and is treated the same way.
    script().dependencies = {{'A', {&TypeOf<IB>()}}, {'B', {&TypeOf<IA>()}}, {'C', {&TypeOf<IC>()}}};
    Boot();
    EXPECT_EQ(script().initialized, "BAC");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Circular dependency detected: A and B depend on each other",
                                              "Circular dependency detected: C and C depend on each other"));

    Restart();
    // The circle A, B, C closes at C, which therefore starts first, then B, then A. The message
    // names only the two at the point where it closes.
    script().dependencies = {{'A', {&TypeOf<IB>()}}, {'B', {&TypeOf<IC>()}}, {'C', {&TypeOf<IA>()}}};
    Boot();
    EXPECT_EQ(script().initialized, "CBA");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Circular dependency detected: A and C depend on each other"));
}

TEST_F(StartUp, WhatTheManifestLacksIsReportedButStopsNothing) {
    // Drops C from the list while A still needs it.
    listed.pop_back();
    script().dependencies['A'] = {&TypeOf<IC>()};
    Boot();
    EXPECT_EQ(script().initialized, "AB");
    EXPECT_EQ(log.Count("Implementation: A. Cannot find dependency!"), 1);

    Ref<IC> cache;
    EXPECT_FALSE(App().GetModule<IC>());
    EXPECT_FALSE(App().GetCachedModule(cache));
    // The link is A's, but it is asked for as C's interface. That is a wrong cast and throws,
    // while a module that is merely absent gives an empty reference.
    EXPECT_THROW(App().GetModule<IC>(listed[0]), InvalidCastError);
    EXPECT_EQ(AwaitError(App().CreateModule({})), "Module not found!");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Cannot get module <b>ILetter</b>! Not ready yet.")));

    EXPECT_EQ(AwaitError(App().CreateModule(ModuleLink::Create<ILetter<'Z'>>())),
              "Cannot create module of type <b></b> that implements <b></b>.");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot find any implementation of type <b>empty</b>!"));
}

TEST_F(StartUp, UnloadingForgetsTheAppWithAStartInFlight) {
    class Other : public Core::App<Other> {};
    // Main is handed over uncalled, so that the matcher can call it and catch what it throws.
    EXPECT_THAT(Other::Main,
                testing::ThrowsMessage<InvalidOperationError>("Other is not created. Call Other.Create() first!"));

    const Promise<> lateA = StartLate('A');
    const IPromise<> booted = BeginBoot();
    // The module can be looked up while its start is still pending.
    const Ref<IA> module = App().GetModule<IA>();
    AppContainer::Unload();
    EXPECT_FALSE(Core::App<>::Core());
    Frames();
    // The start ends after the app is gone. It must not bring anything back: the module is
    // destroyed, the boot stays pending and no app counts as initialized.
    lateA.Resolve();
    EXPECT_FALSE(module);
    EXPECT_TRUE(booted.IsPending());
    EXPECT_FALSE(Core::App<>::Initialized());
}

}  // namespace
}  // namespace VantorFramework::Core::Scripted
