#pragma once

#include <memory>

#include "core/modules/Module.h"
#include "core/services/device/ISerializator.h"

namespace VantorFramework::LocalCacheManager {

/// Keeps records as JSON in the engine's preferences. An entry that does not parse is logged and left as it is, until
/// the next store replaces it.
class JsonSerializator final : public Module, public ISerializator {
public:
    using ISerializator::Delete;
    using ISerializator::Deserialize;
    using ISerializator::Exists;
    using ISerializator::Read;
    using ISerializator::Serialize;

    std::shared_ptr<void> Deserialize(const Type& type) override;
    std::shared_ptr<void> Read(const Type& type, bool exact = false) override;
    void Deserialize(ObjectView objectToOverwrite) override;
    void Serialize(ObjectView data, const Type& type, bool overwrite = true) override;
    bool Exists(const Type& type) override;
    void Delete(const Type& type) override;

private:
    DESCRIBE(JsonSerializator, (Module, ISerializator))
    ATTRIBUTES(DefaultModuleAttribute{})
};

}  // namespace VantorFramework::LocalCacheManager
