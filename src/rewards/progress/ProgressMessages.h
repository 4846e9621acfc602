#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/records/Wallet.h"
#include "rewards/progress/ProgressData.h"

/// What the tracker and the backend's cloud functions say to each other. In requests, `version` is the build number and
/// `bundle` the app's identifier.
namespace VantorFramework::ProgressTracker {

inline constexpr int kSuccessCode = 200;

template <class Data>
struct ClaimRequest {
    Data data;
    int version = 0;
    std::string bundle;

    DESCRIBE(ClaimRequest, (), data, version, bundle)
};

using ClaimQuestRequest = ClaimRequest<SharedData::QuestData>;
using ClaimAchievementRequest = ClaimRequest<SharedData::AchievementData>;

struct ClaimQuestRewardResponse {
    int code = 500;
    std::shared_ptr<SharedData::QuestData> quest;
    std::optional<SharedData::ServerWallet> wallet;

    DESCRIBE(ClaimQuestRewardResponse, (), code, quest, wallet)
};

struct ClaimAchievementRewardResponse {
    int code = 500;
    std::shared_ptr<SharedData::AchievementData> achievement;
    std::optional<SharedData::ServerWallet> wallet;

    DESCRIBE(ClaimAchievementRewardResponse, (), code, achievement, wallet)
};

struct GetVersionRequest {
    std::string bundleId;

    DESCRIBE(GetVersionRequest, (), bundleId)
};

struct GetVersionResponse {
    int code = 0;
    std::string version;

    DESCRIBE(GetVersionResponse, (), code, version)
};

/// The score and the checksum of the backend's copy.
struct GetSummaryResponse {
    int totalProgress = 0;
    std::string md5;

    DESCRIBE(GetSummaryResponse, (), totalProgress, md5)
};

/// Travels both ways: it is also what an upload sends.
struct GetProgressDataResponse {
    Items<SharedData::AchievementData> achievements;
    Items<SharedData::QuestData> quests;
    int totalProgress = 0;
    std::string md5;
    std::string bundle;
    int version = 0;

    DESCRIBE(GetProgressDataResponse, (), achievements, quests, totalProgress, md5, bundle, version)
};

struct UploadProgressResponse {
    int code = 500;

    DESCRIBE(UploadProgressResponse, (), code)
};

}  // namespace VantorFramework::ProgressTracker
