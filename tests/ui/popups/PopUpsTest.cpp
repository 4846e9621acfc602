/*
 * Plays through the message, toast, dialog, busy, text entry, consent, language and loading
 * windows as a user would, by caption, back key and typing. Most tests request a window, let its
 * animation settle, tap, and then check the promise, the callback count and the window stack.
 * Windows are reused between requests, so many checks ask whether a callback, timer or promise of
 * one request leaks into the next. Steps that must land inside an animation use a few frames or a
 * bare tap instead of the settling helper.
 */
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "ui/UiTest.h"
#include "ui/popups/DialogWindow.h"
#include "ui/popups/EnterTextWindow.h"
#include "ui/popups/PopUpMessage.h"
#include "ui/popups/PopUpWindow.h"
#include "ui/popups/PrivacyPolicyWindow.h"
#include "ui/popups/ProcessWindow.h"
#include "ui/screens/LanguageSelectorWindow.h"
#include "ui/screens/LoadingScreen.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopUpsTest : public UiTest {
protected:
    PopUpsTest() { Boot(); }

    // Returns the window itself, so an OnOkay chained to the call attaches to the request just
    // made, even if another message is still on screen.
    static PopUpWindow& Say(const std::string& key) { return *Manager().Show<PopUpWindow, std::string>(key); }

    static IPromise<bool> AskConsent(PrivacyPolicyWindow::Args args) {
        return Manager().Show<PrivacyPolicyWindow, PrivacyPolicyWindow::Args, bool>(std::move(args));
    }

    /// The message on screen, and whether it can be cancelled.
    void ExpectSaying(std::string_view words, bool cancellable) {
        // A request may still be waiting for an animation, so the texts are read after everything
        // has come to rest.
        Settle();
        EXPECT_TRUE(User::SeesText(words)) << words;
        EXPECT_EQ(User::SeesText("Cancel"), cancellable) << words;
    }

    void Choose(std::string_view caption) {
        Settle();
        TapCaption(caption);
        Settle();
    }
};

TEST_F(PopUpsTest, AnOkayActionBelongsToItsOwnRequestAlsoWhenThatHasToWait) {
    int runs = 0;
    // The toast's own show keeps the manager busy, which forces the next message to wait while its
    // action is already attached.
    Manager().Show<PopUpMessage, std::string>("Busy");
    Say("A plain sentence").OnOkay([&] { ++runs; });
    ExpectSaying("A plain sentence", true);
    Choose("Okay");
    EXPECT_EQ(runs, 1);

    Say("Again").OnOkay([&] { ++runs; });
    // Leaving by Cancel drops the action. The error message that follows has no Cancel and its
    // Okay must leave the count at 1.
    Choose("Cancel");
    Say("generic_error");
    ExpectSaying("Something went wrong", false);
    Choose("Okay");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(The<PopUpWindow>().IsShown());
}

TEST_F(PopUpsTest, AnOkayActionMayShowTheNextMessageWhichADoubleTapDoesNotAnswer) {
    int runs = 0;
    Say("First").OnOkay([&] { Say("Second").OnOkay([&] { ++runs; }); });
    Settle();
    TapCaption("Okay");
    // This tap comes before the window has settled, so it falls on the message that is leaving.
    // Were it kept for "Second", runs would already be 1.
    TapCaption("Okay");
    Settle();
    EXPECT_TRUE(User::SeesText("Second"));
    EXPECT_EQ(runs, 0);
    Choose("Okay");
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(PopUpsTest, AMessageAskedForWhileAnotherIsUpWaitsForItWithItsOwnOkay) {
    int left = 0;
    Say("Reward collected");
    Settle();
    PopUpWindow& popUp = Say("You are about to leave the game");
    popUp.OnOkay([&] { ++left; });
    // Taken after the second request, this promise follows that request and not the message now on
    // screen, so it outlives the first Okay.
    const IPromise<> leaveHidden = popUp.HidePromise();
    Say("Next");
    // No Cancel shows here, although OnOkay has been called on this same window: the action is
    // held for the waiting message.
    ExpectSaying("Reward collected", false);

    Choose("Okay");
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(User::SeesText("You are about to leave the game"));
    EXPECT_TRUE(leaveHidden.IsPending());
    Choose("Okay");
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(leaveHidden.IsPending());
    ExpectSaying("Next", false);
    Choose("Okay");
    EXPECT_EQ(left, 1);
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(PopUpsTest, BackOverAMessageThatIsLeavingAlreadySkipsNoneOfThoseWaiting) {
    // "First" gets an action so that it offers both captions, and either way out is tried.
    for (const std::string_view leave : {"Okay", "Cancel"}) {
        SCOPED_TRACE(leave);
        Say("First").OnOkay([] {});
        Say("Second");
        Say("Third");
        Frames(2);
        // The tap has to arrive while the window is still animating. Without this check a quick
        // animation would let the test pass without covering that case.
        ASSERT_TRUE(Manager().IsShowingAnimation());
        TapCaption(leave);
        // The tap has already dismissed "First". If the back key counted as well, "Second" would
        // be gone before it was read.
        user.PressBack();
        ExpectSaying("Second", false);
        Choose("Okay");
        ExpectSaying("Third", false);
        Choose("Okay");
        EXPECT_FALSE(The<PopUpWindow>().IsShown());
        EXPECT_THAT(Stack(), IsEmpty());
    }
}

TEST_F(PopUpsTest, AToastStaysItsFullTimeWhatATimerOfAnEarlierShowSays) {
    // Two seconds make the timers easy to tell apart. The first toast's timer starts earlier and
    // so runs out first, while "Second" is at 1.5 of its 2 seconds when checked. One more second
    // takes it to 2.5, past its end.
    The<PopUpMessage>().showDuration = 2;
    Manager().Show<PopUpMessage, std::string>("First");
    Seconds(0.2);
    Manager().HideAll();
    Settle();
    Manager().Show<PopUpMessage, std::string>("Second");
    Seconds(1.5);
    EXPECT_THAT(Stack(), ElementsAre("PopUpMessage"));
    EXPECT_TRUE(User::SeesText("Second"));
    Seconds(1);
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(PopUpsTest, ADialogAnswersItsLatestQuestionWhoseCallbackMayAskAnother) {
    DialogWindow& dialog = *Manager().Show<DialogWindow>();
    // The next question replaces this one. Its promise is left pending and is not settled by the
    // answer given to "New".
    const IPromise<bool> dropped = dialog.ShowDialog("Old", "Yes", "No");
    IPromise<bool> second;
    const IPromise<bool> first = dialog.ShowDialog("New", "Yes", "No").Done([&](bool) {
        // The callback runs while the dialog is on its way out, so it requests the window again
        // before asking. The new question must outlive the hide of the old one.
        second = Manager().Show<DialogWindow>()->ShowDialog("Really", "#okay", "#cancel");
    });
    Choose("Yes");
    EXPECT_TRUE(Await(first));
    Choose("Cancel");
    EXPECT_FALSE(Await(second));
    EXPECT_TRUE(dropped.IsPending());
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(PopUpsTest, TheBusyWindowLeavesOnSuccessAndStaysWithAnError) {
    const auto work = Promise<>::Create();
    Manager().Show<ProcessWindow, IPromise<>>(work);
    Seconds(3);
    EXPECT_TRUE(User::SeesText("Please wait"));
    // A rejection swaps the waiting text for an error that stays until the user closes it, unlike
    // success, which hides the window unaided.
    work.Reject(Error("No connection"));
    Seconds(3);
    EXPECT_FALSE(User::SeesText("Please wait"));
    Choose("Close");
    EXPECT_THAT(Stack(), IsEmpty());

    Manager().Show<ProcessWindow, IPromise<>>(Promise<>::Resolved());
    // Checked a few frames in, while the window may still be up: a promise that was resolved
    // beforehand must not bring up the button of the error state.
    Frames(5);
    EXPECT_FALSE(User::SeesText("Close"));
    Settle();
    EXPECT_FALSE(The<ProcessWindow>().IsShown());
}

TEST_F(PopUpsTest, TheBusyWindowAnswersOnlyToItsLatestPromise) {
    // The newer promise arrives once while the window is up and once after a hide, since either
    // path could leave the older promise connected.
    for (const bool hiddenBetween : {false, true}) {
        const auto older = Promise<>::Create(), newer = Promise<>::Create();
        Manager().Show<ProcessWindow, IPromise<>>(older);
        Settle();
        if (hiddenBetween) Manager().HideAll();
        Manager().Show<ProcessWindow, IPromise<>>(newer);
        Settle();
        older.Resolve();
        Settle();
        EXPECT_TRUE(User::SeesText("Please wait")) << hiddenBetween;
        newer.Resolve();
        Settle();
        EXPECT_FALSE(The<ProcessWindow>().IsShown()) << hiddenBetween;
    }
}

TEST_F(PopUpsTest, TextEntryRefusesAShortTextWithAToastAndStopsAtTheLimit) {
    // With game time stopped, both the window animations and the toast's duration have to run on
    // real time for this test to finish.
    Time::SetScale(0);
    const IPromise<std::string> name = Manager().Show<EnterTextWindow, EnterTextArgs, std::string>(
        {.titleKey = "Name", .characherLimit = 5, .originalText = "Ян"});
    Choose("Confirm");
    EXPECT_TRUE(User::SeesText("too short"));
    EXPECT_TRUE(name.IsPending());

    The<EnterTextWindow>().textField->Focus();
    // Two letters are there and seven are typed, but the limit of five lets in three: "Ян" and
    // "ушк" give "Янушк". The limit counts letters, as these five take ten bytes in UTF-8.
    user.Type("ушкевич");
    Choose("Confirm");
    EXPECT_EQ(Await(name), "Янушк");
    EXPECT_THAT(Stack(), ElementsAre("PopUpMessage"));
    Seconds(The<PopUpMessage>().showDuration);
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(PopUpsTest, ConsentNeedsTheToggleAndCannotBeDodged) {
    const IPromise<bool> answer = AskConsent({.messageBody = "Terms"});
    Choose("Accept");
    user.PressBack();
    Choose("I have read this and agree");
    // Tapping the mark of the switched-on toggle turns it off again, so the Accept below is
    // refused just like the first one.
    user.Tap(The<PrivacyPolicyWindow>().agreementToggle->enabledStateObject);
    Choose("Accept");
    EXPECT_TRUE(answer.IsPending());

    IPromise<bool> second;
    // Attached while the first question is open, this asks again from inside the answer. The
    // toggle starts switched on there, so Accept is usable at once.
    answer.Done([&](bool) { second = AskConsent({.acceptedByDefault = true}); });
    Choose("I have read this and agree");
    Choose("Accept");
    EXPECT_TRUE(Await(answer));
    EXPECT_TRUE(The<PrivacyPolicyWindow>().acceptButton->interactable);
    Choose(App().Local()->GetText("#privacy_deny"));
    EXPECT_FALSE(Await(second));
}

TEST_F(PopUpsTest, AConsentAskedFromAnAnswerHearsWithOneAskedWhileTheWindowHides) {
    IPromise<bool> second;
    const IPromise<bool> first = AskConsent({.acceptedByDefault = true}).Done([&](bool) { second = AskConsent({}); });
    Settle();
    // A bare tap, because the settling helper would let the hide finish before the third request
    // is made.
    TapCaption(App().Local()->GetText("#privacy_deny"));
    EXPECT_FALSE(Await(first));
    Frames(2);
    ASSERT_TRUE(Manager().IsShowingAnimation());
    // The third request takes over the one waiting from the callback. Its default also wins, so
    // Accept works at once, and both callers hear the same true.
    const IPromise<bool> third = AskConsent({.acceptedByDefault = true});
    Choose("Accept");
    EXPECT_TRUE(Await(third));
    EXPECT_TRUE(Await(second));
}

TEST_F(PopUpsTest, OnlyWebLinksOfTheConsentTextAreOpened) {
    HyperLink& link = *The<PrivacyPolicyWindow>().privacyText;
    std::vector<std::string> clicked;
    // Listeners hear of both links, whatever their scheme. Just the https one reaches the phone,
    // and the last body, which has no link, adds nothing to either list.
    link.OnLinkClicked.Add([&](const std::string& id) { clicked.push_back(id); });
    const IPromise<bool> answer = AskConsent({});
    Settle();
    for (const char* body : {"<link=\"https://sandbox.invalid/privacy\">Policy</link>",
                             "<link=\"file:///etc/passwd\">Policy</link>", "Policy"}) {
        link.GetText().SetText(body);
        Frames();
        user.Tap(link);
    }
    EXPECT_THAT(clicked, ElementsAre("https://sandbox.invalid/privacy", "file:///etc/passwd"));
    EXPECT_THAT(Phone().openedUrls, ElementsAre("https://sandbox.invalid/privacy"));
    EXPECT_TRUE(answer.IsPending());
}

TEST_F(PopUpsTest, TheLanguageSelectorTranslatesTheAppAndMovesItsMark) {
    int changes = 0;
    App().Local()->OnLanguageChanged.Add([&] { ++changes; });
    const ElementSet& buttons =
        *Manager().Show<LanguageSelectorWindow, Ref<ILocalizationManager>>(App().Local())->languageButtonSet;
    Choose("English");
    Choose("Russian");
    // Each choice raises the event once, the tap on English included.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(User::SeesText("Язык"));
    EXPECT_FALSE(User::Sees(buttons.GetElementAt<LanguageButton>(0)->selectionFrame));
    EXPECT_TRUE(User::Sees(buttons.GetElementAt<LanguageButton>(1)->selectionFrame));
}

TEST_F(PopUpsTest, TheLoadingBarGlidesToTheProgressAndStartsOverAtEachShow) {
    LoadingScreen& screen = Instantiate(*Resources::Load<LoadingScreen>(Content::kLoadingScreenTemplate));
    screen.Show();
    screen.SetLoadProgress(0.6f);
    Frames();
    // The bar does not jump to its target: one frame brings it to 0.05 of the 0.6 asked for, and
    // two seconds are enough for the rest.
    EXPECT_NEAR(screen.loadingBar->fillAmount, 0.05f, 0.001f);
    Seconds(2);
    EXPECT_NEAR(screen.loadingBar->fillAmount, 0.6f, 0.001f);
    screen.Hide();
    EXPECT_FALSE(User::Sees(screen.loadingBar));
    screen.Show();
    // Compared exactly and with no frame in between: Show itself has to clear the 0.6 left from
    // the previous run.
    EXPECT_EQ(screen.loadingBar->fillAmount, 0);
}

}  // namespace

}  // namespace Testing
