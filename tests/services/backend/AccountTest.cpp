/*
 * These tests run the app against a simulated backend and check how a save travels between device
 * and cloud, and how a social account is linked, used for login and unlinked. A test boots the
 * app, drives it through Auth() and Social(), then compares the answers, the logged errors and the
 * requests that Traffic() recorded. Faults injected for a named request change its reply, so they
 * have to be in place before the call that sends it. The save tests rest on one distinction: a
 * backend that says it holds no save may be given one, while a failed or unreadable answer must
 * not lead to an upload.
 */
#include "core/records/Wallet.h"
#include "core/services/device/ISerializator.h"
#include "engine/storage/Preferences.h"
#include "services/backend/social/PlayfabFacebookManager.h"
#include "support/SocialGameTest.h"

namespace {

using namespace Testing::SocialGame;
using Sandbox::Fault;
using testing::HasSubstr;
using enum CloudActionResult;

struct CloudSaveTest : Testing::SocialGameTest {
    // The factory supplies the save when neither the device nor the cloud yields one. Such a save
    // has level 1, so a 1 in these tests means a new save and not a loaded one.
    int LoadedLevel() { return Await(Auth().GetSaveData<Save>(std::make_shared<Save>))->level; }
    // Removes the stored copy so that the next LoadedLevel() has to ask the backend; otherwise the
    // local save would answer.
    static void ForgetLocalSave() { App().Serializator()->Delete<Save>(); }
};

TEST_F(CloudSaveTest, ASaveUploadedFromOneDeviceIsTakenOverOnAFreshOne) {
    Boot();
    Await(Social().LinkAccount());
    Save save;
    save.level = 14;
    Await(Auth().UploadSaveData(save));
    EXPECT_THAT(Traffic().Calls("UpdateUserData").at(0).body, HasSubstr(R"("Permission":"Public")"));

    BootOnAnotherDevice();
    // The second device starts with an account of its own that holds no data. Only the social
    // login below moves it to the first device's account, where level 14 is stored.
    EXPECT_EQ(AwaitError(Auth().DownloadSaveData<Save>()), "Cannot get data with key save_data");
    ASSERT_EQ(Await(Social().Login()), Success);
    EXPECT_EQ(LoadedLevel(), 14);
    // The game decides whether to keep it: from now on the fresh local save is the one that counts.
    EXPECT_EQ(LoadedLevel(), 1);
    // A direct download goes past the local save: the new one at level 1 has not replaced the 14
    // in the cloud.
    EXPECT_EQ(Await(Auth().DownloadSaveData<Save>())->level, 14);
}

TEST_F(CloudSaveTest, AFreshSaveGoesUpOnlyWhenTheBackendSaysThatItHoldsNone) {
    Boot();
    EXPECT_EQ(LoadedLevel(), 1);
    // The load settles without reporting on its upload, so a second is given for that to reach the
    // backend.
    Seconds(1);
    EXPECT_EQ(Await(Auth().GetData("save_data")), R"({"level":1,"savedAt":0})");

    // All of these are stored values that give no usable save; the last has a level 9 but text in
    // savedAt, and is rejected as a whole. The player gets a new save, yet the stored text has to
    // stay exactly as it was.
    for (const std::string text : {"", "null", "{\"level\":", R"({"level":9,"savedAt":"noon"})"}) {
        Await(Auth().UploadData("save_data", text));
        ForgetLocalSave();
        EXPECT_EQ(LoadedLevel(), 1);
        Seconds(1);
        EXPECT_EQ(Await(Auth().GetData("save_data")), text);
    }
    EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("PLAYFAB: Cannot parse Playfab save data: {")));

    // Two cases in which nobody knows whether the cloud holds a save: a read that fails, and a
    // dropped connection whose new login brings no payload. Play goes on at level 1, but an upload
    // could overwrite a better save, so the count must stay 0.
    Traffic().ForgetCalls();
    Traffic().Inject("GetUserData", Fault::Unavailable());
    ForgetLocalSave();
    EXPECT_EQ(LoadedLevel(), 1);
    Auth().NotifyAboutDisconnect();
    Traffic().Inject("LoginWithCustomID", Fault::Data(R"({"SessionTicket":"no payload"})"));
    ForgetLocalSave();
    EXPECT_EQ(LoadedLevel(), 1);
    EXPECT_EQ(Traffic().Count("UpdateUserData"), 0);
}

TEST_F(CloudSaveTest, AStoredSaveThatCannotBeReadIsKeptAndNothingGoesUp) {
    Boot();
    // Unlike unreadable cloud data, an unreadable local save rejects the load instead of giving a
    // new one, and the text stays in the preferences. The third text is well-formed JSON whose
    // level is a string.
    for (const std::string text : {"{\"level\":", "not json", R"({"level":"9","savedAt":0})"}) {
        Engine::Preferences::SetString("Save", text);
        EXPECT_NE(AwaitError(Auth().GetSaveData<Save>(std::make_shared<Save>)), "") << text;
        EXPECT_EQ(Engine::Preferences::GetString("Save"), text);
    }
    EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("Cannot deserialize object of type <b>Save</b>")));
    Seconds(1);
    EXPECT_EQ(Traffic().Count("UpdateUserData"), 0);
    EXPECT_EQ(AwaitError(Auth().GetData("save_data")), "Cannot get data with key save_data");
}

TEST_F(CloudSaveTest, AReplyWithoutDataIsAFailedDownloadAndTheCloudSaveStays) {
    Boot();
    Save save;
    save.level = 14;
    Await(Auth().UploadSaveData(save));
    Traffic().ForgetCalls();
    for (const std::string reply : {"{}", R"({"Data":null})"}) {
        // The count of 1 limits the fault to the load in this round, so that the download after
        // the loop reaches the real stored save.
        Traffic().Inject("GetUserData", Fault::Data(reply), 1);
        ForgetLocalSave();
        EXPECT_EQ(LoadedLevel(), 1) << reply;
    }
    Seconds(1);
    EXPECT_EQ(Traffic().Count("UpdateUserData"), 0);
    EXPECT_EQ(Await(Auth().DownloadSaveData<Save>())->level, 14);

    // Data that lacks the save's key is the backend saying that it holds none.
    Traffic().Inject("GetUserData", Fault::Data(R"({"Data":{}})"), 1);
    ForgetLocalSave();
    EXPECT_EQ(LoadedLevel(), 1);
    Seconds(1);
    EXPECT_EQ(Traffic().Count("UpdateUserData"), 1);
}

TEST_F(CloudSaveTest, WithoutAProfileOrASaveTypeNothingIsSent) {
    Boot();
    // The 0 leaves no time to wait, so the rejection has to come without an exchange with the
    // backend.
    EXPECT_THAT(AwaitError(Auth().DownloadSaveData(TypeOf<SharedData::Wallet>()), 0), HasSubstr("type Wallet should"));
    Auth().Logout();
    EXPECT_EQ(AwaitError(Auth().DownloadSaveData<Save>(), 0), "PLAYFAB: Not logged in");
    EXPECT_EQ(AwaitError(Auth().UploadSaveData(Save()), 0), "PLAYFAB: Not logged in");
}

using SocialLoginTest = Testing::SocialGameTest;

TEST_F(SocialLoginTest, ALinkedAccountLogsInOnAnotherDeviceUntilItIsUnlinked) {
    Boot();
    EXPECT_EQ(Await(Social().Login()), AccountNotFound);
    EXPECT_EQ(AwaitError(Social().UnlinkAccount()), "Facebook account not linked!");
    Await(Social().LinkAccount());
    EXPECT_TRUE(Social().IsLinked());

    BootOnAnotherDevice();
    // The social account already belongs to the first device's account, so the second device's
    // account cannot link it too.
    EXPECT_NE(AwaitError(Social().LinkAccount()), "");
    std::string order;
    Auth().OnLogin.Add([&] { order += "backend, "; });
    Social().OnLogin.Add([&] { order += "social"; });
    EXPECT_EQ(Await(Social().Login()), Success);
    // A listener of the social login can count on the backend login having been announced already.
    EXPECT_EQ(order, "backend, social");
    EXPECT_EQ(Auth().Profile()->Id(), web.Player());
    EXPECT_EQ(Await(Social().Profile()->Name), "Ada Quill");
    EXPECT_NE(Await(Auth().Profile()->Avatar()), nullptr);
    EXPECT_THAT(Traffic().Calls("LinkAndroidDeviceID").at(0).body, HasSubstr(Phone().UniqueIdentifier()));

    Await(Social().UnlinkAccount());
    // The negated "or" demands that the link and both profiles are gone after unlinking.
    EXPECT_FALSE(Social().IsLinked() || Social().Profile() || SignIn().Profile());
    EXPECT_EQ(Await(Social().Login()), AccountNotFound);
    Auth().Logout();
    EXPECT_EQ(Social().Profile(), nullptr);
}

TEST_F(SocialLoginTest, EveryWayToFailSettlesThePromise) {
    Boot();
    SignIn().token = "";
    // Login() reports the failure as a result code, whereas LinkAccount() has no code to give and
    // rejects.
    EXPECT_EQ(Await(Social().Login()), UnknownError);
    EXPECT_THROW(Await(Social().LinkAccount()), Error);

    SignIn().token = "token-ada";
    // Without a connection, unlinking is refused outright, but linking logs in first. That is why
    // faults on the login request decide its error: silence ends in a time-out, a reply without a
    // payload in an unknown error.
    Auth().NotifyAboutDisconnect();
    EXPECT_EQ(AwaitError(Social().UnlinkAccount()), "Cannot unlink facebook account! Not connected!");
    Traffic().Inject("LoginWithCustomID", Fault::Silence(), 1);
    EXPECT_EQ(AwaitError(Social().LinkAccount()), "Timeout");
    Traffic().Inject("LoginWithCustomID", Fault::Data(R"({"SessionTicket":"no payload"})"), 1);
    EXPECT_EQ(AwaitError(Social().LinkAccount()), "UnknownError");

    Await(Auth().Login());
    Phone().settings.platform = "iOS";
    Await(Get<Playfab::PlayfabFacebookManager>().LinkDevice());
    EXPECT_EQ(Traffic().Count("LinkIOSDeviceID"), 1);
    Phone().settings.platform = "Linux";
    EXPECT_EQ(AwaitError(Get<Playfab::PlayfabFacebookManager>().LinkDevice()),
              "PLAYFAB: Linux platform not supported for linking device id.");
}

TEST_F(SocialLoginTest, WithoutASignInModuleEverythingFailsAtOnce) {
    // The module list has to be changed before Boot(), which builds the app from it.
    std::erase_if(listed, [](const ModuleLink& link) { return link.InterfaceType() == &TypeOf<IFacebookProfile>(); });
    Boot();
    EXPECT_EQ(Await(Social().Login(), 0), UnknownError);
    EXPECT_EQ(AwaitError(Social().LinkAccount(), 0), "IFacebookProfile Module not found");
    EXPECT_EQ(AwaitError(Social().UnlinkAccount(), 0), "IFacebookProfile Module not found");
}

}  // namespace
