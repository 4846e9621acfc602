/*
 * Brings a run up in a fixed order: the sandbox's phone and ad network are plugged in first, then
 * the framework starts and the layers' types are registered, and the content comes last. The three
 * helpers take and return nothing, so whatever one step leaves for the next lies in state outside
 * them, and only the order of the calls in Install ties them together.
 */
#include "app/wiring/Wiring.h"

#include "content/cloud/CloudTemplates.h"
#include "content/monetization/AnalyticsTemplate.h"
#include "content/rating/RateUsTemplate.h"
#include "content/rewards/TrackerTemplates.h"
#include "content/rewards/WheelTemplates.h"
#include "content/sample/ExampleScene.h"
#include "content/scenes/GameScenes.h"
#include "content/sound/Sounds.h"
#include "content/windows/WindowTemplates.h"
#include "core/Startup.h"
#include "monetization/MonetizationTypes.h"
#include "rewards/RewardsTypes.h"
#include "sandbox/ads/AdNetwork.h"
#include "sandbox/phone/Phone.h"
#include "services/backend/BackendTypes.h"
#include "services/device/DeviceTypes.h"
#include "ui/UiTypes.h"

namespace Wiring {
namespace {

void PlugInSandbox() {
    Sandbox::PlugInPhone();
    Platform::Plug<Platform::IAdNetwork>(Engine::RunState<Sandbox::AdNetwork>());
}

void RegisterTypes() {
    VantorFramework::Core::StartFramework();
    VantorFramework::RegisterUiTypes();
    VantorFramework::RegisterDeviceTypes();
    VantorFramework::Playfab::RegisterBackendTypes();
    TovarinSDK::RegisterRewardsTypes();
    VantorFramework::RegisterMonetizationTypes();
}

void AddContent() {
    Content::AddSounds();
    Content::AddAnalyticsTemplate();
    Content::AddGameScenes();
    Content::AddExampleScene();
    Content::AddWindowTemplates();
    Content::AddAccountTemplates();
    Content::AddLeaderboardTemplate();
    Content::AddRateUsTemplate();
    Content::AddTrackerTemplates();
    Content::AddWheelTemplate();
}

}  // namespace

// Types of a new layer go into RegisterTypes, so that they are registered before AddContent runs.
void Install() {
    PlugInSandbox();
    RegisterTypes();
    AddContent();
}

}  // namespace Wiring
