#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "base/events/Event.h"
#include "base/text/Format.h"
#include "core/Framework.h"

namespace VantorFramework::Core {

template <class T>
using ValueHanlder = std::function<void(const T& value)>;

template <class T>
using ValueDeltaHadnler = std::function<void(const T& oldValue, const T& newValue)>;

/// The side of an observable value that its publisher hands out. It lives as long as the publisher.
template <class T>
class IStatefulEvent {
public:
    Event<T> OnValueChanged;

    /// Raised after `OnValueChanged`, with the old value and the new.
    Event<T, T> OnValueChangedDelta;

    virtual const T& Value() const = 0;

protected:
    ~IStatefulEvent() = default;
};

/// A value that tells its observers each time it is set, on the main thread.
template <class T>
class StatefulEvent final : public IStatefulEvent<T> {
public:
    StatefulEvent() = default;
    explicit StatefulEvent(T defaultValue) : value_(std::move(defaultValue)) {}

    const T& Value() const override { return value_; }

    /// Notifies even when the value is the one it had. An observer that throws ends the notifying.
    void SetValue(T newValue) {
        const T oldValue = std::exchange(value_, newValue);
        this->OnValueChanged.Raise(newValue);
        this->OnValueChangedDelta.Raise(oldValue, newValue);
    }

    void SetValueWithoutNotify(T newValue) { value_ = std::move(newValue); }

    bool Equals(const StatefulEvent& other) const { return value_ == other.value_; }
    bool operator==(const StatefulEvent& other) const { return Equals(other); }

    int GetHashCode() const {
        constexpr std::uint32_t kSeed = 0x8C8923FA;
        if constexpr (requires { value_.GetHashCode(); }) {
            return static_cast<int>(kSeed + value_.GetHashCode());
        } else {
            return static_cast<int>(kSeed + std::hash<T>()(value_));
        }
    }

    std::string ToString() const { return ToText(value_); }

private:
    T value_{};
};

}  // namespace VantorFramework::Core
