#pragma once

namespace TovarinSDK {

/// Makes the SDK's modules and configuration assets known by name.
void RegisterRewardsTypes();

}  // namespace TovarinSDK
