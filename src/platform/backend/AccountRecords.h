#pragma once

#include <optional>
#include <string>

#include "base/types/Describe.h"

/// Field names in this namespace are the backend's own keys.
namespace Platform::Backend {

struct EmptyRecord {
    DESCRIBE(EmptyRecord, ())
};

struct PublicProfile {
    std::string PlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
    DESCRIBE(PublicProfile, (), PlayerId, DisplayName, AvatarUrl)
};

struct FacebookLink {
    std::string FacebookId;
    std::string FullName;
    DESCRIBE(FacebookLink, (), FacebookId, FullName)
};

struct AccountLinks {
    std::optional<FacebookLink> FacebookInfo;
    DESCRIBE(AccountLinks, (), FacebookInfo)
};

/// Which parts of `LoginPayload` a login asks for.
struct InfoRequest {
    bool GetPlayerProfile = false;
    bool GetUserAccountInfo = false;
    DESCRIBE(InfoRequest, (), GetPlayerProfile, GetUserAccountInfo)
};

struct LoginPayload {
    std::optional<PublicProfile> PlayerProfile;
    std::optional<AccountLinks> AccountInfo;
    DESCRIBE(LoginPayload, (), PlayerProfile, AccountInfo)
};

struct LoginWithCustomIdRequest {
    std::string TitleId;
    std::string CustomId;
    bool CreateAccount = false;
    InfoRequest InfoRequestParameters;
    DESCRIBE(LoginWithCustomIdRequest, (), TitleId, CustomId, CreateAccount, InfoRequestParameters)
};

struct LoginWithFacebookRequest {
    std::string TitleId;
    std::string AccessToken;
    InfoRequest InfoRequestParameters;
    DESCRIBE(LoginWithFacebookRequest, (), TitleId, AccessToken, InfoRequestParameters)
};

/// Safe to log: the session ticket never leaves the client.
struct LoginResult {
    std::string PlayFabId;
    bool NewlyCreated = false;
    std::optional<LoginPayload> InfoResultPayload;
    DESCRIBE(LoginResult, (), PlayFabId, NewlyCreated, InfoResultPayload)
};

struct LinkCustomIdRequest {
    std::string CustomId;
    DESCRIBE(LinkCustomIdRequest, (), CustomId)
};

struct LinkFacebookRequest {
    std::string AccessToken;
    DESCRIBE(LinkFacebookRequest, (), AccessToken)
};

struct LinkAndroidDeviceRequest {
    std::string AndroidDeviceId;
    std::string AndroidDevice;
    std::string OS;
    DESCRIBE(LinkAndroidDeviceRequest, (), AndroidDeviceId, AndroidDevice, OS)
};

struct LinkIosDeviceRequest {
    std::string DeviceId;
    std::string DeviceModel;
    std::string OS;
    DESCRIBE(LinkIosDeviceRequest, (), DeviceId, DeviceModel, OS)
};

struct DisplayNameRecord {
    std::string DisplayName;
    DESCRIBE(DisplayNameRecord, (), DisplayName)
};

struct PlayerProfileRequest {
    std::string PlayFabId;
    DESCRIBE(PlayerProfileRequest, (), PlayFabId)
};

struct PlayerProfileResult {
    PublicProfile PlayerProfile;
    DESCRIBE(PlayerProfileResult, (), PlayerProfile)
};

}  // namespace Platform::Backend
