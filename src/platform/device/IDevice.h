#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/SystemLanguage.h"
#include "platform/Plug.h"

namespace Platform {

struct AdvertisingIdentifier {
    /// Empty when the device gives none; `error` then says why.
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

/// What the app asks of the phone it runs on. The safe area is `Engine::Screen`'s. Main thread only.
class IDevice {
public:
    /// "Android", "iOS", or the name of a platform that the app has no special ways for.
    virtual std::string PlatformName() const = 0;
    bool IsAndroid() const { return PlatformName() == "Android"; }
    bool IsIOS() const { return PlatformName() == "iOS"; }

    /// Whether the app runs inside a development editor, where modules stay away from real services.
    virtual bool IsEditor() const = 0;

    virtual Engine::SystemLanguage Language() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;

    /// The same in every run of one installation.
    virtual std::string UniqueIdentifier() = 0;

    /// Answers in a later frame, or never.
    virtual void RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdentifier&)> onAnswer) = 0;

    /// Whether an app with this package id is installed and can be started. Throws when the system will not tell.
    virtual bool CanLaunch(const std::string& packageId) const = 0;

    /// These throw on a device without a vibrator. A pattern is milliseconds of rest and of vibration in turn; it
    /// starts over at the index `repeat`, unless that is -1.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;

    /// The system's own short vibration. Does nothing without a vibrator.
    virtual void VibrateBriefly() = 0;

    /// Shows a web page. Addresses come from servers, so all but http(s) is refused, with a warning in the log.
    virtual void OpenUrl(const std::string& url) = 0;

    /// The app store's web address, without a closing slash.
    virtual std::string StoreAddress() const = 0;
    void OpenStorePage(const std::string& packageId);

protected:
    ~IDevice() = default;
};

inline IDevice& Device() {
    return Get<IDevice>();
}

}  // namespace Platform
