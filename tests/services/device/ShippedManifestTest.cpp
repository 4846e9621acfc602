#include "core/services/device/ILocalizationManager.h"
#include "core/services/device/INotificationsManager.h"
#include "core/services/device/IRateUsManager.h"
#include "core/services/device/IServerTime.h"
#include "core/services/device/ITimer.h"
#include "support/SdkTest.h"

namespace VantorFramework {
namespace {

using ShippedManifestTest = Testing::SdkTest;

TEST_F(ShippedManifestTest, BootsTheDevicesModulesWithTheirConfigurations) {
    Phone().settings.language = "Russian";
    BootSdk();

    Await(App().Timer()->WaitForUnscaled(1));
    EXPECT_EQ(App().ServerTime()->Now().Value(), clock->UtcNow().ToUnixSeconds());
    EXPECT_EQ(App().Local()->GetText("#thanks"), "Спасибо за оценку!");
    EXPECT_TRUE(Get<INotificationsManager>().Enabled());
    EXPECT_TRUE(Get<IRateUsManager>().TryToRateUs().IsPending());
}

TEST_F(ShippedManifestTest, AStoredRecordAndTheLanguageSurviveAKill) {
    BootSdk();
    App().Local()->SetLanguage(SystemLanguage::Russian);
    Get<INotificationsManager>().SetEnabled(false);

    Restart();
    BootSdk();
    EXPECT_EQ(App().Local()->CurrentLanguage(), SystemLanguage::Russian);
    EXPECT_FALSE(Get<INotificationsManager>().Enabled());
}

}  // namespace
}  // namespace VantorFramework
