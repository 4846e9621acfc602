#pragma once

namespace VantorFramework::Playfab {

/// Makes the backend's modules, the wallet and their configurations known by name.
void RegisterBackendTypes();

}  // namespace VantorFramework::Playfab
