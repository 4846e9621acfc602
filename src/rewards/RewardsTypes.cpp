/*
 * Enters the rewards modules and their configuration types in the type registry under
 * "TovarinSDK". It has to run before one of them is looked up by name.
 */
#include "rewards/RewardsTypes.h"

#include "base/types/TypeRegistry.h"
#include "rewards/offers/TovarinOfferWall.h"
#include "rewards/progress/ProgressTracker.h"
#include "rewards/sdk/ModuleManifest.h"
#include "rewards/sdk/TovarinConfig.h"

namespace TovarinSDK {

void RegisterRewardsTypes() {
    using namespace VantorFramework::ProgressTracker;
    TypeRegistry::Add<ModuleManifest, TovarinConfig, ProgressTrackerConfig, ProgressTracker>("TovarinSDK");
    TypeRegistry::Add<VantorFramework::Tovarin::TovarinOfferWall>("TovarinSDK");
}

}  // namespace TovarinSDK
