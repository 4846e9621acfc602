#pragma once

/// Puts the layers together, the same way for the game, the tests and the playtest.
namespace Wiring {

/// The start-up hook of every run: registers each layer's types, lowest layer first, starts the framework, plugs the
/// sandbox's stand-ins in behind the platform's interfaces and adds the content. The web is connected apart from this,
/// because the caller chooses where the sandbox's services run.
void Install();

}  // namespace Wiring
