/*
 * Names the outcomes of login, account and display name calls as enums, each described to the
 * reflection layer.
 */
#pragma once

#include "base/types/Describe.h"
#include "core/Framework.h"

namespace VantorFramework::Core {

/// How a login or an account action ended.
enum class CloudActionResult { Success, AccountNotFound, ServiceUnavailable, UnknownError, Timeout, NewAccountCreated };
// The names are listed by hand, so a new enumerator must be added here too.
DESCRIBE_ENUM(CloudActionResult, Success, AccountNotFound, ServiceUnavailable, UnknownError, Timeout, NewAccountCreated)

enum class SetDisplayNameResult { Success, InvalidName, UnknownError, Timeout };
DESCRIBE_ENUM(SetDisplayNameResult, Success, InvalidName, UnknownError, Timeout)

}  // namespace VantorFramework::Core
