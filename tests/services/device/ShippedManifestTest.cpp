/*
 * Checks the module set that the app ships with, first as type information and then by starting
 * it. The first test asks the module factory for the default implementation of the core interfaces
 * and compares their attributes, without any boot. The other two call BootSdk() and use the
 * modules through App() and Get(), once on a fresh phone and once across a restart.
 */
#include "core/modules/RuntimeModuleFactory.h"
#include "core/services/device/ICoroutineManager.h"
#include "core/services/device/IEventManager.h"
#include "core/services/device/ILocalizationManager.h"
#include "core/services/device/INotificationsManager.h"
#include "core/services/device/IRateUsManager.h"
#include "core/services/device/IResourcesManager.h"
#include "core/services/device/ISerializator.h"
#include "core/services/device/IServerTime.h"
#include "core/services/device/ITimer.h"
#include "core/services/windows/IWindowsManager.h"
#include "services/device/localization/LocalizationManager.h"
#include "services/device/network/NetworkManager.h"
#include "services/device/storage/JsonSerializator.h"
#include "services/device/storage/ResourcesManager.h"
#include "services/device/time/CoroutineManager.h"
#include "services/device/time/CoroutineTimer.h"
#include "services/device/time/ServerTimeManager.h"
#include "support/SdkTest.h"
#include "ui/windows/WindowsManager.h"

namespace VantorFramework {
namespace {

using ShippedManifestTest = Testing::SdkTest;
using namespace Core;

TEST_F(ShippedManifestTest, EachCoreInterfaceNamesItsDefaultImplementation) {
    // One row pairs an interface with the type the factory must return for it. The flag says
    // whether that implementation carries the attribute that disallows custom module behaviours.
    struct Case {
        const Type& interfaceType;
        const Type& implementation;
        bool takesNoTemplate;
    };
    const Case cases[] = {
        {TypeOf<ICoroutineManager>(), TypeOf<CoroutineManager::CoroutineManager>(), true},
        {TypeOf<ITimer>(), TypeOf<CoroutineTimer::CoroutineTimer>(), true},
        {TypeOf<ISerializator>(), TypeOf<LocalCacheManager::JsonSerializator>(), false},
        {TypeOf<ILocalizationManager>(), TypeOf<Localization::LocalizationManager>(), false},
        {TypeOf<INetworkManager>(), TypeOf<Network::NetworkManager>(), true},
        {TypeOf<IResourcesManager>(), TypeOf<ResourcesManager::ResourcesManager>(), false},
        {TypeOf<IServerTime>(), TypeOf<ServerTime::ServerTimeManager>(), true},
        {TypeOf<IWindowsManager>(), TypeOf<Windows::WindowsManager>(), false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.interfaceType.Name());
        // Types are compared by address, so the factory has to return the very same Type object
        // that TypeOf gives, not one with an equal name.
        EXPECT_EQ(RuntimeModuleFactory::FindDefaultModuleImplementation(each.interfaceType), &each.implementation);
        EXPECT_EQ(each.implementation.Attribute<DisallowCustomModuleBehavioursAttribute>() != nullptr,
                  each.takesNoTemplate);
        const auto* group = each.interfaceType.Attribute<ModuleGroupAttribute>();
        // The pointer is used on the next line, so a missing group has to end the test here and
        // not merely be recorded.
        ASSERT_TRUE(group);
        EXPECT_EQ(group->GroupId, "Core Modules");
    }
    EXPECT_EQ(TypeOf<IEventManager>().Attribute<ModuleGroupAttribute>()->GroupId, "Core Modules");
    // These two interfaces have no default, so the factory returns null for them. The tests below
    // still obtain both after a boot, which means that they are supplied in some other way.
    EXPECT_FALSE(RuntimeModuleFactory::FindDefaultModuleImplementation(TypeOf<INotificationsManager>()));
    EXPECT_FALSE(RuntimeModuleFactory::FindDefaultModuleImplementation(TypeOf<IRateUsManager>()));
}

TEST_F(ShippedManifestTest, BootsTheDevicesModulesWithTheirConfigurations) {
    // The phone's language is set before the boot, so that the first start picks it up and the
    // text below comes out in Russian.
    Phone().settings.language = "Russian";
    BootSdk();

    Await(App().Timer()->WaitForUnscaled(1));
    // After the awaited second, the published time must have moved along with the manual clock and
    // not have stayed at the value from the boot.
    EXPECT_EQ(App().ServerTime()->Now().Value(), clock->UtcNow().ToUnixSeconds());
    EXPECT_EQ(App().Local()->GetText("#thanks"), "Спасибо за оценку!");
    EXPECT_TRUE(Get<INotificationsManager>().Enabled());
    // Still pending means that the player is being asked. Had the stored state said rated, the
    // promise would already be settled with false.
    EXPECT_TRUE(Get<IRateUsManager>().TryToRateUs().IsPending());
}

TEST_F(ShippedManifestTest, AStoredRecordAndTheLanguageSurviveAKill) {
    BootSdk();
    App().Local()->SetLanguage(SystemLanguage::Russian);
    // Both values differ from what a fresh start gives, since the switch begins as on. Finding
    // them after the restart therefore shows that they were read back from storage.
    Get<INotificationsManager>().SetEnabled(false);

    Restart();
    BootSdk();
    EXPECT_EQ(App().Local()->CurrentLanguage(), SystemLanguage::Russian);
    EXPECT_FALSE(Get<INotificationsManager>().Enabled());
}

}  // namespace
}  // namespace VantorFramework
