#pragma once

#include <type_traits>

#include "base/errors/Error.h"
#include "base/types/TypeName.h"
#include "engine/runtime/RunState.h"

/// How the app reaches what lies outside it. Each such service is an interface in this layer; the program plugs an
/// implementation in when a run begins, and the layers above ask for it by its interface. Main thread only.
///
///     Platform::Plug<IDevice>(RunState<Sandbox::Phone>());
///     Platform::Get<IDevice>().Vibrate(500);
namespace Platform {

namespace Detail {

template <class Service>
struct Socket {
    Service* service = nullptr;
};

}  // namespace Detail

/// Replaces what was plugged in before. `service` must last until the run's scene is gone, as a `RunState` does.
template <class Service>
void Plug(std::type_identity_t<Service>& service) {
    Engine::RunState<Detail::Socket<Service>>().service = &service;
}

/// Null when nothing is plugged in.
template <class Service>
Service* Find() {
    const auto* socket = Engine::FindRunState<Detail::Socket<Service>>();
    return socket ? socket->service : nullptr;
}

/// Raises `InvalidOperationError` when nothing is plugged in.
template <class Service>
Service& Get() {
    if (Service* service = Find<Service>()) return *service;
    throw Base::InvalidOperationError("Nothing is plugged in for " + Base::ShortTypeName(typeid(Service)));
}

}  // namespace Platform
