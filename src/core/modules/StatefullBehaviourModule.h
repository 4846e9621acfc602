#pragma once

#include <memory>

#include "core/modules/BehaviourModule.h"
#include "core/services/device/ISerializator.h"

namespace VantorFramework::Core {

/// A module with a state record that is read from the serializator at first use and written back by `SaveState`.
template <class T>
class StatefullBehaviourModule : public BehaviourModule {
public:
    /// Null while the stored record does not parse; the next save replaces it with the default.
    std::shared_ptr<T> State() {
        if (state_) return state_;
        ISerializator& serializator = *App().Serializator();
        if (serializator.Exists<T>()) return state_ = serializator.Deserialize<T>();
        state_ = GetDefaultState();
        SaveState();
        return state_;
    }

    void SaveState() {
        if (!State()) state_ = GetDefaultState();
        App().Serializator()->Serialize(*state_, true);
    }

protected:
    StatefullBehaviourModule() = default;

    /// Never null.
    virtual std::shared_ptr<T> GetDefaultState() { return std::make_shared<T>(); }

private:
    std::shared_ptr<T> state_;

    DESCRIBE(StatefullBehaviourModule, (BehaviourModule))
};

}  // namespace VantorFramework::Core
