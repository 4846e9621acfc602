#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/IDevice.h"
#include "sandbox/RecordFiles.h"
#include "sandbox/phone/PhoneSettings.h"

namespace Sandbox {

/// The device that the app runs on, reached with `RunState<Phone>()`. Its identifiers are drawn once for a data folder.
/// A link into the sandbox shows as a toast; any other opens in the desktop's browser, if the app has a window.
class Phone final : public Platform::IDevice {
public:
    struct Faults {
        /// When not empty, the advertising identifier is refused with this text.
        std::string advertisingIdError;
        bool advertisingIdSilent = false;
        bool packageLookupFails = false;
        bool noVibrator = false;
    };

    struct Vibration {
        /// A single vibration is a rest of 0 and its length.
        std::vector<std::int64_t> pattern;
        int repeat = -1;
    };

    static constexpr std::int64_t kBriefVibrationMilliseconds = 40;

    /// Throws when the shipped settings cannot be read.
    Phone();

    /// Looked at on every call, but for the safe area. Like the rest below, they start afresh with each run.
    PhoneSettings settings;
    Faults faults;

    /// What the app has had the phone do, oldest first.
    std::vector<Vibration> vibrations;
    std::vector<std::string> openedUrls;

    /// The whole length of each of `vibrations`.
    std::vector<std::int64_t> VibrationLengths() const;
    std::string AdvertisingId();

    std::string PlatformName() const override { return settings.platform; }
    bool IsEditor() const override { return settings.editor; }
    Engine::SystemLanguage Language() const override;
    std::string Model() const override { return settings.model; }
    std::string OperatingSystem() const override { return settings.operatingSystem; }
    std::string UniqueIdentifier() override;
    void RequestAdvertisingIdentifier(std::function<void(const Platform::AdvertisingIdentifier&)> onAnswer) override;
    bool CanLaunch(const std::string& packageId) const override;
    void Vibrate(std::int64_t milliseconds) override { Vibrate({0, milliseconds}, -1); }
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void VibrateBriefly() override;
    void OpenUrl(const std::string& url) override;
    std::string StoreAddress() const override { return settings.storeAddress; }

private:
    struct Identity {
        std::string deviceId;
        std::string advertisingId;
        DESCRIBE(Identity, (), deviceId, advertisingId)
    };

    void DrawMissingIdentifiers();

    KeptRecord<Identity> identity_{"identity.json"};
};

/// Plugs the phone, its notification tray, its store and the analytics sink in for the running engine.
void PlugInPhone();

}  // namespace Sandbox
