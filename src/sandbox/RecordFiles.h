#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/io/Files.h"
#include "base/json/Json.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Guarded.h"

namespace Sandbox {

/// Reads a JSON file. Throws, naming the file, when it is missing or does not fit.
template <class Record>
Record ReadRecord(const std::filesystem::path& file) {
    const std::optional<std::string> text = Base::ReadFile(file);
    if (!text) throw Base::FileNotFoundError("Cannot read " + file.string());
    try {
        return Base::Json::Read<Record>(*text);
    } catch (const Base::Json::ParseError& error) {
        throw Base::FormatError(file.string() + ": " + error.Message());
    }
}

/// A record that a stand-in keeps from run to run, in the data folder's "sandbox". A file that is damaged or cannot be
/// written is logged, and the run goes on with what is in memory.
template <class Record>
class KeptRecord {
public:
    explicit KeptRecord(const char* fileName) : file_(Engine::Application::DataFolder() / "sandbox" / fileName) {
        Engine::Guarded(typeid(Record), [&] {
            if (std::filesystem::exists(file_)) record_ = ReadRecord<Record>(file_);
        });
    }

    Record* operator->() { return &record_; }
    const Record* operator->() const { return &record_; }

    void Save() const {
        Engine::Guarded(typeid(Record), [&] { Base::WriteFileAtomically(file_, Base::Json::Write(record_)); });
    }

private:
    std::filesystem::path file_;
    Record record_;
};

}  // namespace Sandbox
