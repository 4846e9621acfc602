/*
 * Answers each fetch with the referrer from the phone's settings, raised through
 * `Application::Post`.
 */
#include "sandbox/phone/StoreReferrer.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "sandbox/phone/Phone.h"

namespace Sandbox {

using namespace Engine;

void StoreReferrer::Fetch() {
    const DateTime now = Time::UtcNow();
    const Platform::ReferrerInfo info{.referrer = RunState<Phone>().settings.installReferrer,
                                      .installTime = now,
                                      .clickTime = now,
                                      .isException = !error.empty(),
                                      .error = error};
    // `info` is copied, so changing `error` after `Fetch` does not alter an answer under way;
    // `this` must live until it runs.
    Application::Post([this, info] { Collected.Raise(info); });
}

}  // namespace Sandbox
