// The facade's boot and state, and its calls to the device's services.

#include "rewards/sdk/Tovarin.h"

#include <utility>

#include "core/services/device/ILocalizationManager.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Guarded.h"
#include "engine/runtime/Time.h"
#include "rewards/sdk/TovarinState.h"

namespace TovarinSDK {
namespace {

// Leaves about 11 ms for a frame. `Init` applies it before the boot starts, so it holds even if
// the boot fails.
constexpr int kFrameRate = 90;

// Turns a finished boot into the state that the facade reports. The order counts: the tracker's
// events are linked first, then the waiting callers are answered, then `initialized` turns true,
// and the connection is taken over last.
void FinishBoot() {
    TovarinState& state = State();
    if (const auto tracker = Sdk().Progress()) {
        const auto announce = [](const auto&) { State().onAchievementOrQuestUpdated.Raise(); };
        tracker->OnAchievementUpdated.Add(announce);
        tracker->OnQuestUpdated.Add(announce);
    }

    // A callback may call `Init` again during the raise. This flag has it answered at once;
    // otherwise `initializing`, still true, would add it to the very event being raised.
    state.answeringQueue = true;
    state.onInitialize.Raise();
    state.answeringQueue = false;
    state.initialized = true;
    state.initializing = false;

    if (const auto auth = Sdk().Auth()) {
        auth->Connected().OnValueChanged.Add([](bool connected) { State().connected.SetValue(connected); });
        // The handler above hears later changes only, so the state already reached is copied by
        // hand.
        state.connected.SetValue(auth->Connected().Value());
    }
}

}  // namespace

void Tovarin::Init(std::function<void()> successCallback, std::function<void(const ErrorPtr&)> errorCallback) {
    // One caller's error must not keep the boot from finishing for the others.
    const auto answer = [successCallback = std::move(successCallback)] {
        // The default callback is an empty function, and calling that would throw.
        if (successCallback) Guarded(typeid(Tovarin), successCallback);
    };
    TovarinState& state = State();
    // A call meets one of three cases: the boot is over or answering, and it is answered now; the
    // boot is running, and it is queued; or neither, and it starts the boot.
    if (state.initialized || state.answeringQueue) return answer();
    if (state.initializing) {
        state.onInitialize.Add(answer);
        return;
    }

    Application::SetSleepTimeout(Application::kNeverSleep);
    Time::SetTargetFrameRate(kFrameRate);
    state.initializing = true;
    AppBoot<>::BootUp<TovarinAppBoot>()
        .Done([answer] {
            // The queued callers are answered inside `FinishBoot`, the one who started the boot
            // after it, with `Initialized` already true.
            FinishBoot();
            answer();
        })
        .Catch([errorCallback = std::move(errorCallback)](const ErrorPtr& error) {
            State().connected.SetValue(false);
            // Lets a later `Init` try the boot again. Callers queued during the failed one stay in
            // `onInitialize` and are answered if a later boot succeeds.
            State().initializing = false;
            if (errorCallback) errorCallback(error);
        });
}

bool Tovarin::Initialized() {
    return State().initialized;
}

// Raised only by `FinishBoot`, so a handler added after the boot is not called; `Init` still
// answers then.
Event<>& Tovarin::OnInitialize() {
    return State().onInitialize;
}

Event<>& Tovarin::OnAchievementOrQuestUpdated() {
    return State().onAchievementOrQuestUpdated;
}

IStatefulEvent<bool>& Tovarin::Connected() {
    return State().connected;
}

void Tovarin::Reconnect() {
    if (!Initialized()) throw Error("Cannot reconnect. Tovarin is not initialized");
    if (const auto auth = Sdk().Auth()) {
        // Any result but `Success` counts as disconnected, so a failed retry also sets the value.
        auth->LoginWithDeviceId().Done(
            [](CloudActionResult result) { State().connected.SetValue(result == CloudActionResult::Success); });
    }
}

IStatefulEvent<bool>& Tovarin::IsLive() {
    const auto tracker = Sdk().Progress();
    // The return type is a reference, so a missing tracker is answered with the event from
    // `Absent`, not with null.
    return tracker ? tracker->IsAppLive() : Absent<bool>();
}

std::shared_ptr<TovarinConfig> Tovarin::Config() {
    // Loads an asset and touches no module, so it does not depend on `Init`.
    return Resources::Load<TovarinConfig>("Configs/TovarinConfig");
}

void Tovarin::SetLanguage(SystemLanguage language) {
    if (const auto local = Sdk().Local()) local->SetLanguage(language);
}

std::vector<SystemLanguage> Tovarin::GetAvailableLanguages() {
    const auto local = Sdk().Local();
    return local ? local->GetAvailableLanguages() : std::vector<SystemLanguage>();
}

void Tovarin::ScheduleNotification(const ILink& notificationLink, std::int64_t delayInSeconds) {
    if (const auto notifications = Sdk().Notifications()) notifications->Schedule(notificationLink, delayInSeconds);
}

void Tovarin::ScheduleNotification(const std::string& titleKey, const std::string& descKey,
                                   std::int64_t delayInSeconds) {
    if (const auto notifications = Sdk().Notifications()) {
        notifications->ScheduleDefault(titleKey, descKey, delayInSeconds);
    }
}

}  // namespace TovarinSDK
