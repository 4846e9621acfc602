/*
 * Hands the backend's modules, the wallet manager and their configuration types to the type
 * registry in a single call, with one string shared by the whole list. A further module or
 * configuration is registered here only once it joins the template arguments.
 */
#include "services/backend/BackendTypes.h"

#include "base/types/TypeRegistry.h"
#include "services/backend/config/PlayfabConfigManager.h"
#include "services/backend/leaderboards/PlayfabLeaderboardManager.h"
#include "services/backend/login/PlayfabAuthManager.h"
#include "services/backend/scripts/PlayfabCloudScriptManager.h"
#include "services/backend/social/PlayfabFacebookManager.h"
#include "services/backend/wallet/WalletManager.h"

namespace VantorFramework::Playfab {

void RegisterBackendTypes() {
    TypeRegistry::Add<PlayfabConfig, PlayfabAuthManager, PlayfabCloudScriptManager, PlayfabConfigManagerConfig,
                      PlayfabConfigManager, WalletManager::WalletManager, PlayfabFacebookManager, LeaderboardsConfig,
                      PlayfabLeaderboardConfig, PlayfabLeaderboardManager>("VantorFramework.Services");
}

}  // namespace VantorFramework::Playfab
