/*
 * Registers the window manager's type under the library name that module links use.
 */
#include "ui/UiTypes.h"

#include "base/types/TypeRegistry.h"
#include "ui/windows/WindowsManager.h"

namespace VantorFramework {

void RegisterUiTypes() {
    TypeRegistry::Add<Windows::WindowsManager>(kWindowsLibrary);
}

}  // namespace VantorFramework
