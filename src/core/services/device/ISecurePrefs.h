#pragma once

#include <string>

#include "core/modules/IModule.h"

namespace VantorFramework::Core {

/// A key-value store for texts that the player should not edit.
class ISecurePrefs : public virtual IModule {
public:
    virtual std::string GetValue(const std::string& key) = 0;
    virtual void SetValue(const std::string& key, const std::string& value) = 0;
    virtual bool Exists(const std::string& key) = 0;
    virtual void Save() = 0;
    virtual void Delete(const std::string& key) = 0;

    DESCRIBE(ISecurePrefs, (IModule))
};

}  // namespace VantorFramework::Core
