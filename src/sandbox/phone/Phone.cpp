/*
 * Plays the phone from three sources: settings read at construction, faults that a caller may
 * switch on, and identifiers kept in a record. Calls that would act on hardware are noted in
 * `vibrations` and `openedUrls` instead, though a web link may also reach a browser or a toast.
 * `PlugInPhone` hands this object and its sibling services to the platform interfaces.
 */
#include "sandbox/phone/Phone.h"

#include <algorithm>
#include <numeric>

#include "base/crypto/Cipher.h"
#include "base/crypto/Encodings.h"
#include "base/text/Url.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "engine/runtime/Log.h"
#include "sandbox/phone/AnalyticsSink.h"
#include "sandbox/phone/NotificationTray.h"
#include "sandbox/phone/StoreReferrer.h"
#include "sandbox/phone/Toast.h"
#include "sandbox/web/WebServices.h"

namespace Sandbox {
namespace {

using namespace Engine;

std::string RandomIdentifier() {
    return ToHex(SecureRandomBytes(16));
}

std::string InUuidGroups(std::string digits) {
    // The positions already count the dashes put in before them, so they must ascend. The 32
    // digits of `RandomIdentifier` become 36 characters in groups of 8, 4, 4, 4 and 12.
    for (const std::size_t dash : {8, 13, 18, 23}) digits.insert(dash, "-");
    return digits;
}

}  // namespace

Phone::Phone() : settings(ReadRecord<PhoneSettings>(Application::AssetsFolder() / "sandbox/phone.json")) {
    const PhoneSettings::SafeArea& area = settings.safeArea;
    Screen::SetSafeInsets({area.left, area.bottom, area.right, area.top});
}

SystemLanguage Phone::Language() const {
    SystemLanguage language = SystemLanguage::Unknown;
    // A name that matches no enumerator leaves `language` untouched, so the answer is then
    // `Unknown`.
    boost::describe::enum_from_string(settings.language.c_str(), language);
    return language;
}

void Phone::DrawMissingIdentifiers() {
    if (!identity_->deviceId.empty() && !identity_->advertisingId.empty()) return;
    // Each identifier is tested by itself, so a record that holds just one of them keeps it.
    if (identity_->deviceId.empty()) identity_->deviceId = RandomIdentifier();
    if (identity_->advertisingId.empty()) identity_->advertisingId = InUuidGroups(RandomIdentifier());
    identity_.Save();
}

std::string Phone::UniqueIdentifier() {
    DrawMissingIdentifiers();
    return identity_->deviceId;
}

std::string Phone::AdvertisingId() {
    DrawMissingIdentifiers();
    return identity_->advertisingId;
}

void Phone::RequestAdvertisingIdentifier(std::function<void(const Platform::AdvertisingIdentifier&)> onAnswer) {
    // `onAnswer` is dropped uncalled here, so a caller that waits for it needs its own time limit.
    if (faults.advertisingIdSilent) return;
    Platform::AdvertisingIdentifier answer{.error = faults.advertisingIdError};
    // A refusal leaves the identifier undrawn and carries only the error text.
    if (answer.error.empty()) answer = {.id = AdvertisingId(), .trackingEnabled = true};
    Application::Post([onAnswer = std::move(onAnswer), answer] { onAnswer(answer); });
}

bool Phone::CanLaunch(const std::string& packageId) const {
    if (faults.packageLookupFails) throw InvalidOperationError("The package manager does not answer");
    // The app counts as installed even when the settings don't list it.
    return packageId == Application::kIdentifier || std::ranges::count(settings.installedPackages, packageId) > 0;
}

void Phone::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (faults.noVibrator) throw InvalidOperationError("This phone has no vibrator");
    vibrations.push_back({pattern, repeat});
}

void Phone::VibrateBriefly() {
    // Does nothing without a vibrator, where `Vibrate` would throw.
    if (!faults.noVibrator) Vibrate(kBriefVibrationMilliseconds);
}

std::vector<std::int64_t> Phone::VibrationLengths() const {
    std::vector<std::int64_t> lengths;
    // Rests are summed too, and `repeat` is ignored: a pattern of 0, 40 gives 40.
    for (const Vibration& each : vibrations) lengths.push_back(std::reduce(each.pattern.begin(), each.pattern.end()));
    return lengths;
}

void Phone::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("A link was not opened: it is no http(s) address");
        return;
    }
    // Noted before any attempt to open it, so the list also holds links that found no browser.
    openedUrls.push_back(url);
    if (SandboxPath(url)) {
        RunState<Toast>().Show("A phone would open this page", url);
    } else if (!Display::OpenUrl(url)) {
        RunState<Toast>().Show("There is no browser for this page", url);
    }
}

void PlugInPhone() {
    Platform::Plug<Platform::IDevice>(RunState<Phone>());
    Platform::Plug<Platform::INotificationCenter>(RunState<NotificationTray>());
    Platform::Plug<Platform::IInstallReferrer>(RunState<StoreReferrer>());
    Platform::Plug<Platform::IAnalytics>(RunState<AnalyticsSink>());
}

}  // namespace Sandbox
