#pragma once

#include <memory>

#include "base/types/TypeOf.h"
#include "core/modules/IModule.h"

namespace VantorFramework::Core {

/// Keeps one record of each type on the device, under the type's short name. Main thread only.
class ISerializator : public virtual IModule {
public:
    /// Null when nothing is stored, or what is stored does not parse.
    template <Described T>
    std::shared_ptr<T> Deserialize() {
        return std::static_pointer_cast<T>(Deserialize(TypeOf<T>()));
    }
    virtual std::shared_ptr<void> Deserialize(const Type& type) = 0;

    /// Null when nothing is stored. What is stored but does not parse throws its `Json::ParseError` (logged as well),
    /// for a caller who must tell a damaged entry from a missing one. With `exact`, so does an entry that is not just
    /// what the record would write, such as another version's with keys added, missing or of another type: a caller
    /// who cannot store it again without losing part of it. The entry stays as it is either way.
    template <Described T>
    std::shared_ptr<T> Read(bool exact = false) {
        return std::static_pointer_cast<T>(Read(TypeOf<T>(), exact));
    }
    virtual std::shared_ptr<void> Read(const Type& type, bool exact = false) = 0;

    /// Writes the stored record of the object's actual class over it, when there is one.
    template <Described T>
    T& Deserialize(T& objectToOverwrite) {
        Deserialize(ObjectView::Of(objectToOverwrite));
        return objectToOverwrite;
    }
    virtual void Deserialize(ObjectView objectToOverwrite) = 0;

    /// Stores at once. Without `overwrite`, a record that is there stays and an error is logged.
    template <Described T>
    void Serialize(const T& data, bool overwrite = true) {
        Serialize(ObjectView::Of(data), TypeOf<T>(), overwrite);
    }
    virtual void Serialize(ObjectView data, const Type& type, bool overwrite = true) = 0;

    template <Described T>
    bool Exists() {
        return Exists(TypeOf<T>());
    }
    virtual bool Exists(const Type& type) = 0;

    /// Reaches the disk with the next store of anything.
    template <Described T>
    void Delete() {
        Delete(TypeOf<T>());
    }
    virtual void Delete(const Type& type) = 0;

    DESCRIBE(ISerializator, (IModule))
    ATTRIBUTES(ModuleGroupAttribute{"Core Modules"})
};

}  // namespace VantorFramework::Core
