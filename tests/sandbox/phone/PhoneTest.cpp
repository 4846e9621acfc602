/*
 * Drives the simulated phone: its identifiers, the links it opens, the toast that shows them, and
 * the notification tray. Restart ends one run of the app and begins another on the same data
 * folder, which shows what lasts and what belongs to a single run. Notifications fall due by the
 * clock, whether the app is in front, minimised or restarted in the meantime.
 */
#include "engine/canvas/pointer/Raycast.h"
#include "sandbox/phone/NotificationTray.h"
#include "sandbox/phone/Phone.h"
#include "sandbox/phone/Toast.h"
#include "support/EngineTest.h"
#include "support/User.h"

namespace Sandbox {
namespace {

using namespace Engine;
using Platform::SentNotification;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class PhoneTest : public Testing::EngineTest {
protected:
    // Looked up at each use and not kept in the fixture, since tests restart the run in between.
    static Phone& ThePhone() { return RunState<Phone>(); }
    static NotificationTray& Tray() { return RunState<NotificationTray>(); }
    static auto HasId(int id) { return Field(&SentNotification::id, id); }

    // Returns the id of the notification. Only "news" is registered here, so another channel name
    // sends to one the tray does not know.
    int SendIn(int seconds, const std::string& channel = "news") {
        Tray().RegisterChannel({.id = "news"});
        return Tray().Send({.title = "Hello", .fireTime = clock->UtcNow().ToUnixSeconds() + seconds}, channel);
    }
    // Has to be called again after a restart to hear from the tray of the new run.
    void Listen() {
        Tray().Received.Add([this](const SentNotification& sent) { received.push_back(sent.id); });
    }

    std::vector<int> received;
};

TEST_F(PhoneTest, IsReachedOnlyInTheRunThatPluggedItIn) {
    PlugInPhone();
    EXPECT_TRUE(Platform::Device().IsAndroid());
    EXPECT_EQ(Platform::Device().Language(), SystemLanguage::English);

    Restart();
    EXPECT_EQ(Platform::Find<Platform::IDevice>(), nullptr);
    EXPECT_THROW(Platform::Device(), InvalidOperationError);
}

TEST_F(PhoneTest, IdentifiersBelongToTheDataFolder) {
    const std::string device = ThePhone().UniqueIdentifier();
    const std::string advertising = ThePhone().AdvertisingId();

    Restart();
    std::string answer;
    ThePhone().RequestAdvertisingIdentifier([&](const auto& identifier) { answer = identifier.id; });
    // The answer comes in a later frame, never from within the request itself.
    EXPECT_EQ(answer, "");
    Frames();
    EXPECT_EQ(answer, advertising);
    EXPECT_EQ(ThePhone().UniqueIdentifier(), device);

    // Cut-off JSON, as a broken write would leave it. The phone makes up a new identity and logs
    // an error that names the file.
    WriteFileAtomically(dataFolder / "sandbox/identity.json", "{\"deviceId\":");
    Restart();
    EXPECT_NE(ThePhone().UniqueIdentifier(), device);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("identity.json")));
}

TEST_F(PhoneTest, ASandboxLinkShowsAsAToastThatLetsTapsThroughAndEndsDuringAPause) {
    ThePhone().OpenStorePage("com.example&x");
    Application::SetPaused(Application::PauseReason::Covered, true);
    Seconds(1);
    // The ampersand in the package name is escaped as %26, or it would begin another query
    // parameter.
    EXPECT_TRUE(Testing::User::SeesText("https://sandbox.invalid/store/apps/details?id=com.example%26x"));
    EXPECT_FALSE(RaycastCanvases({270, 170}));

    // With the second above, this goes past the end of the toast while the app is still paused, so
    // the pause does not stop its time.
    Seconds(Toast::kSeconds);
    EXPECT_FALSE(Testing::User::SeesText("sandbox.invalid"));
}

TEST_F(PhoneTest, OpensNothingButWebAddresses) {
    // The last but one begins like a web address but has a line break in it, so checking the
    // scheme alone would not be enough.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "market://details", "--help", "",
                            "https://a.example/\nb", "https://a.example/page"}) {
        ThePhone().OpenUrl(url);
    }
    EXPECT_THAT(ThePhone().openedUrls, ElementsAre("https://a.example/page"));
}

TEST_F(PhoneTest, TheAppIsToldOnlyOfNotificationsThatFallDueInTheForeground) {
    Listen();
    const int first = SendIn(2);
    const int cancelled = SendIn(2);
    const int second = SendIn(100);
    // This one is neither reported to the app nor displayed, as both lists below show.
    SendIn(2, "unregistered");
    Tray().Cancel(cancelled);
    Seconds(3);
    EXPECT_THAT(received, ElementsAre(first));

    Application::SetPaused(Application::PauseReason::Minimised, true);
    Frames();
    // Takes the clock past the 100 seconds of the second notification while the app is minimised.
    // The tray then displays it, but the app is not told, even on its return.
    clock->Advance(200);
    Application::SetPaused(Application::PauseReason::Minimised, false);
    Frames(2);
    EXPECT_THAT(received, ElementsAre(first));
    EXPECT_THAT(Tray().Displayed(), ElementsAre(HasId(first), HasId(second)));
}

TEST_F(PhoneTest, NotificationsOutliveTheAppAndOneCanOpenIt) {
    const int soon = SendIn(10);
    const int late = SendIn(1000);
    clock->Advance(100);
    Restart();
    Listen();
    Frames();
    EXPECT_THAT(received, IsEmpty());
    EXPECT_THAT(Tray().Scheduled(), ElementsAre(HasId(late)));
    // Ids go on rising across restarts, so a new notification cannot take the id of one still
    // scheduled.
    EXPECT_GT(SendIn(10), late);

    // A tap removes the notification from the tray, and the next run can ask which one opened it.
    // The run after that no longer sees it.
    Tray().Tap(soon);
    Restart();
    Tray().Initialize();
    EXPECT_THAT(Tray().OpenedFrom(), testing::Optional(HasId(soon)));
    EXPECT_THAT(Tray().Displayed(), IsEmpty());

    Restart();
    Tray().Initialize();
    EXPECT_FALSE(Tray().OpenedFrom());
}

}  // namespace
}  // namespace Sandbox
