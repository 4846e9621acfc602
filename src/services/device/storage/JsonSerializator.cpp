/*
 * Stores one JSON entry per type in the preferences, under the type's name, so a second record of
 * the same type replaces the first. Reads share one helper that logs a parse error and throws it
 * on; `Read` lets it through, while both forms of `Deserialize` absorb it.
 */
#include "services/device/storage/JsonSerializator.h"

#include <fmt/format.h>

#include "base/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/storage/Preferences.h"

namespace VantorFramework::LocalCacheManager {
namespace {

/// Throws the `Json::ParseError`, once it is logged. With `exact`, an entry that the object would not write back as
/// it is throws too, having changed the object.
void ReadEntry(ObjectView object, bool exact = false) {
    const std::string& key = object.type->Name();
    const std::string stored = Preferences::GetString(key);
    try {
        Json::Overwrite(stored, object);
        // Writing the object back reveals what parsing let pass: an extra field in the entry would
        // be missing from the new text. The texts are compared as strings, so a different spacing
        // fails too.
        if (exact && Json::Write(object) != stored) throw Json::ParseError("It holds more or other than the record");
    } catch (const Json::ParseError& error) {
        Log::Error(fmt::format("Cannot deserialize object of type <b>{}</b>: {}", key, error.Message()));
        throw;
    }
}

}  // namespace

std::shared_ptr<void> JsonSerializator::Read(const Type& type, bool exact) {
    if (!Exists(type)) return nullptr;
    const std::shared_ptr<void> record = type.NewShared();
    ReadEntry({&type, record.get()}, exact);
    return record;
}

std::shared_ptr<void> JsonSerializator::Deserialize(const Type& type) {
    try {
        return Read(type);
    } catch (const Json::ParseError&) {
        // Null stands here for an unreadable entry as well as a missing one; `Read` tells the two
        // apart by throwing.
        return nullptr;
    }
}

void JsonSerializator::Deserialize(ObjectView objectToOverwrite) {
    if (!Exists(*objectToOverwrite.type)) return;
    try {
        ReadEntry(objectToOverwrite);
    } catch (const Json::ParseError&) {
        // The object keeps its values.
    }
}

void JsonSerializator::Serialize(ObjectView data, const Type& type, bool overwrite) {
    if (!overwrite && Exists(type)) {
        Log::Error(fmt::format("Cannot serialize object of type <b>{}</b>. Already exists!", type.Name()));
        return;
    }
    Preferences::SetString(type.Name(), Json::Write(data));
    // Saved with each store, so the entry does not wait for a later save.
    Preferences::Save();
}

bool JsonSerializator::Exists(const Type& type) {
    return Preferences::HasKey(type.Name());
}

void JsonSerializator::Delete(const Type& type) {
    Preferences::DeleteKey(type.Name());
}

}  // namespace VantorFramework::LocalCacheManager
