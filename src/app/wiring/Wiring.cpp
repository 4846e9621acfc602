#include "app/wiring/Wiring.h"

#include "content/sound/Sounds.h"
#include "core/Startup.h"

namespace Wiring {
namespace {

void PlugInSandbox() {}

void RegisterTypes() {
    VantorFramework::Core::StartFramework();
}

void AddContent() {
    Content::AddSounds();
}

}  // namespace

void Install() {
    PlugInSandbox();
    RegisterTypes();
    AddContent();
}

}  // namespace Wiring
