#pragma once

namespace Base {}

/// The engine is written in the base library's vocabulary, and hands it on to the layers that use the engine's.
namespace Engine {
using namespace Base;
}
