#pragma once

#include <memory>
#include <string>

#include "base/errors/Error.h"
#include "engine/assets/Resources.h"
#include "monetization/crosspromo/CrossPromo.h"

namespace Plugins::RecommendedGamesBlock::Scripts::Api {

/// Where the cross-promotion service is, and the key that it asks for.
class ApiConfig final : public Asset {
public:
    static constexpr const char* kPath = "Configs/CrossPromotionConfig";
    static constexpr const char* APIVersion = "api/v1/";

    /// Throws `InvalidOperationError` when the asset is missing.
    static std::shared_ptr<ApiConfig> Load() {
        if (auto config = Resources::Load<ApiConfig>(kPath)) return config;
        throw InvalidOperationError(std::string(kPath) + " is missing");
    }

    /// The service's root, ending in "/".
    std::string APIUri;
    std::string ApiKey;

    std::string ApiUrl() const { return APIUri + APIVersion; }

    DESCRIBE(ApiConfig, (Asset), APIUri, ApiKey)
};

}  // namespace Plugins::RecommendedGamesBlock::Scripts::Api
