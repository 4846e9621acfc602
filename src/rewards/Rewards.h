#pragma once

#include "core/Framework.h"

/// The rewards SDK is written in the vocabulary of the engine and of the framework's core.
namespace TovarinSDK {
using namespace Engine;
using namespace VantorFramework::Core;
}  // namespace TovarinSDK
