/*
 * Follows notifications from the manager to the phone's simulated tray. A test schedules or
 * cancels through Manager(), moves the manual clock, pauses or restarts the app, and then reads
 * the tray, the log and the NotificationsCache preference. Pausing matters because it makes the
 * manager schedule its own reminders, while a start clears the tray.
 */
#include <limits>

#include "DeviceTest.h"
#include "core/links/AssetLinks.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Preferences.h"
#include "sandbox/phone/NotificationTray.h"
#include "services/device/notifications/AndroidNotificationsManager.h"

namespace VantorFramework::Notifications {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t kHour = 3600;

class NotificationsTest : public DeviceTest {
protected:
    NotificationsTest() { Boot(); }

    static INotificationsManager& Manager() { return Get<INotificationsManager>(); }
    static Sandbox::NotificationTray& Tray() { return RunState<Sandbox::NotificationTray>(); }

    /// Of what is scheduled, in the order sent.
    std::vector<std::int64_t> SecondsLeft() const {
        std::vector<std::int64_t> left;
        for (const auto& sent : Tray().Scheduled()) {
            // Fire times are absolute Unix seconds, so the current time is subtracted to compare
            // them with the delays asked for.
            left.push_back(sent.notification.fireTime - clock->UtcNow().ToUnixSeconds());
        }
        return left;
    }
    void PauseAndResume() {
        // The pause comes first and the resume second, with two frames after each so that the app
        // can react before the next change.
        for (const bool paused : {true, false}) {
            Application::SetPaused(Application::PauseReason::Minimised, paused);
            Frames(2);
        }
    }

    const NotificationLink comeBack = Link::Create<NotificationLink>("Notifications/ComeBack");
};

TEST_F(NotificationsTest, SendsTheTextsOfTheCurrentLanguageOnTheMainChannel) {
    ASSERT_THAT(Tray().Channels(), testing::SizeIs(1));
    EXPECT_EQ(Tray().Channels()[0].name, "Reminders");
    EXPECT_EQ(Tray().Channels()[0].importance, Platform::ChannelImportance::High);

    App().Local()->SetLanguage(SystemLanguage::Russian);
    Manager().Schedule(comeBack, kHour, "7");
    const Platform::SentNotification sent = Tray().Scheduled().at(0);
    // The expected text is built from the fire time in the tray, in local time, so the check does
    // not depend on the machine's time zone.
    const std::string time = DateTime::FromUnixSeconds(sent.notification.fireTime).ToLocalTime().ToString();
    EXPECT_EQ(sent.channel, "main");
    EXPECT_EQ(sent.notification.title, "Трасса ждёт");
    // The slash of the link's path becomes a dash in the intent data, while the log and the cache
    // keep the slash and append the suffix 7 to form the id.
    EXPECT_EQ(sent.notification.intentData, "type:Notifications-ComeBack time:" + time);
    EXPECT_EQ(log.Count("Notification scheduled: Notifications/ComeBack7, time: " + time), 1);
    EXPECT_EQ(Preferences::GetString("NotificationsCache"),
              R"({"enabled":true,"notifications":[{"notificationId":"Notifications/ComeBack7","id":1}]})");
}

TEST_F(NotificationsTest, TheSameIdReplacesOrCancelsAndShortDelaysAreLengthened) {
    // Without an id, both default calls share one, so 2000 replaces 1000 and is sent after
    // "other". The delay of 10 is raised to 300.
    Manager().ScheduleDefault("title", "text", 1000);
    Manager().ScheduleDefault("title", "text", 10, "other");
    Manager().ScheduleDefault("title", "text", 2000);
    // The largest delay must not wrap round to a time in the past when the current time is added
    // to it.
    Manager().Schedule(comeBack, std::numeric_limits<std::int64_t>::max(), "a");
    Manager().Cancel(comeBack, "never scheduled");
    EXPECT_THAT(SecondsLeft(), ElementsAre(300, 2000, testing::Gt(1'000'000'000)));

    Manager().Cancel(comeBack, "a");
    EXPECT_THAT(SecondsLeft(), ElementsAre(300, 2000));
    // A link of another kind and an empty notification link are both refused with an exception,
    // not silently skipped.
    EXPECT_THROW(Manager().Schedule(SpriteLink(), 1), InvalidCastError);
    EXPECT_THROW(Manager().Schedule(NotificationLink(), 1), NullReferenceError);
}

TEST_F(NotificationsTest, EachPausePushesTheRemindersBackAndAStartRemovesEverything) {
    PauseAndResume();
    // An hour passes between the pauses, so reminders left from the first one would show 23 and 71
    // hours. Seeing 24 and 72 proves that the second pause replaced them.
    clock->Advance(kHour);
    Manager().ScheduleDefault("title", "text", 500);
    PauseAndResume();
    EXPECT_THAT(SecondsLeft(), ElementsAre(500, 24 * kHour, 72 * kHour));

    // After 25 hours the 500 s notification and the 24 hour reminder are due, and the 72 hour one
    // is not.
    clock->Advance(25 * kHour);
    Restart();
    // The tap falls between the restart and the boot, so the boot finds it as the reason for
    // opening. The first pause used ids 1 and 2, the 500 s one took 3, and the second pause used 4
    // and 5, so entry 1 is id 4.
    Tray().Tap(Tray().Displayed().at(1).id);
    Boot();
    EXPECT_EQ(log.Count("app opened from notification: id 4 from channel main, intent data is: type:Notifications-"),
              1);
    EXPECT_THAT(Tray().Scheduled(), IsEmpty());
    EXPECT_THAT(Tray().Displayed(), IsEmpty());
}

TEST_F(NotificationsTest, OneThatArrivesWhileTheAppRunsIsTakenDown) {
    Manager().ScheduleDefault("Title", "Body", 300);
    // 300 s is the shortest delay that is not lengthened, so the notification is due exactly now,
    // and the frame that follows lets the running app take it down.
    clock->Advance(300);
    Frames();
    EXPECT_THAT(Tray().Displayed(), IsEmpty());
    EXPECT_EQ(log.Count("Notification received : 1\n\n Notification received: \n .Title: Title\n .Body: Body\n"
                        " .Channel: main"),
              1);
}

TEST_F(NotificationsTest, TheSwitchIsKeptAndStopsOnlyWhatIsAskedForLater) {
    // Setting the value it already has writes nothing, so the cache key must still be absent.
    Manager().SetEnabled(true);
    EXPECT_FALSE(Preferences::HasKey("NotificationsCache"));
    Manager().ScheduleDefault("title", "text", 500);
    Manager().SetEnabled(false);
    // This call shares its id with the 500 s one and would replace it if the switch let it
    // through. The pause adds no reminders either, yet what was already scheduled stays.
    Manager().ScheduleDefault("title", "text", 900);
    PauseAndResume();
    EXPECT_THAT(SecondsLeft(), ElementsAre(500));

    Reboot();
    EXPECT_FALSE(Manager().Enabled());
}

TEST_F(NotificationsTest, NewLinksAreMadeInTheConfigurationFolder) {
    const Notification& notification = *comeBack.Value();
    // The argument gives just the folder, which is put under Configs, and the last part of the
    // path comes from the notification itself.
    EXPECT_EQ(Link::Create<NotificationLink>("Reminders", notification).Path, "Configs/Reminders/ComeBack");
    EXPECT_EQ(Link::GetLinkFolder(TypeOf<NotificationChannelLink>()), "Configs");
}

}  // namespace
}  // namespace VantorFramework::Notifications
