/*
 * Plain records for the backend's key-value data and for cloud script calls, which `BackendClient`
 * takes as requests and hands back as results. Each one names its fields a second time in
 * `DESCRIBE`, so a field added to a struct joins its description only when it is listed there too.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/types/TypeOf.h"

namespace Platform::Backend {

struct KeysRequest {
    std::vector<std::string> Keys;
    DESCRIBE(KeysRequest, (), Keys)
};

/// A key that the title does not have is left out.
struct TitleDataResult {
    std::map<std::string, std::string> Data;
    DESCRIBE(TitleDataResult, (), Data)
};

inline constexpr char kPublicPermission[] = "Public";
inline constexpr char kPrivatePermission[] = "Private";

struct UserDataEntry {
    std::string Value;
    std::string Permission;
    DESCRIBE(UserDataEntry, (), Value, Permission)
};

struct UserDataResult {
    /// Absent from a malformed reply, which says nothing of what the player holds.
    std::optional<std::map<std::string, UserDataEntry>> Data;
    DESCRIBE(UserDataResult, (), Data)
};

// One `Permission` goes with the whole `Data` map, so keys that need different permissions take
// separate requests. A request that sets none is sent as "Private".
struct UpdateUserDataRequest {
    std::map<std::string, std::string> Data;
    std::string Permission = kPrivatePermission;
    DESCRIBE(UpdateUserDataRequest, (), Data, Permission)
};

struct UpdateUserDataResult {
    std::int64_t DataVersion = 0;
    DESCRIBE(UpdateUserDataResult, (), DataVersion)
};

inline constexpr char kLiveRevision[] = "Live";
inline constexpr char kLatestRevision[] = "Latest";

struct CloudScriptRequest {
    std::string FunctionName;
    Base::RawJson FunctionParameter;
    bool GeneratePlayStreamEvent = false;
    std::string RevisionSelection = kLiveRevision;
    DESCRIBE(CloudScriptRequest, (), FunctionName, FunctionParameter, GeneratePlayStreamEvent, RevisionSelection)
};

struct ScriptError {
    std::string Error;
    std::string Message;
    DESCRIBE(ScriptError, (), Error, Message)
};

struct CloudScriptResult {
    std::string FunctionName;
    /// Empty when the function returned nothing.
    Base::RawJson FunctionResult;
    // A function that failed still arrives through `onResult`, so look here before using
    // `FunctionResult`.
    std::optional<ScriptError> Error;
    DESCRIBE(CloudScriptResult, (), FunctionName, FunctionResult, Error)
};

}  // namespace Platform::Backend
