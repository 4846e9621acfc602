/*
 * Reads regular files whole or in pieces, and replaces files by writing a draft and renaming it
 * over the old one. ReadFile only gathers what ReadFileInPieces delivers. Reading reports failure
 * through its return value, writing through IoError.
 */
#include "base/io/Files.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors/Error.h"

namespace Base {
namespace {

// Owns a file descriptor and closes it on every way out, exceptions included. A negative number
// stands for a failed open and is left alone.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    operator int() const { return number_; }

private:
    int number_;
};

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One write may take only part of the bytes, so the loop goes on with the rest; a call
        // interrupted by a signal is repeated.
        const ssize_t written = TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()));
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

[[noreturn]] void FailToWrite(const std::filesystem::path& path, std::error_code reason) {
    throw IoError(fmt::format("Cannot write {}: {}", path.string(), reason.message()));
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::string bytes;
    if (!ReadFileInPieces(path, [&](std::string_view piece) { bytes += piece; })) return std::nullopt;
    return bytes;
}

bool ReadFileInPieces(const std::filesystem::path& path, const std::function<void(std::string_view)>& consume) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return false;

    char buffer[64 * 1024];
    while (true) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file, buffer, sizeof buffer));
        // Zero is the end of the file, a negative count an error. By then the consumer may already
        // have had some pieces, so on false it must drop them.
        if (count <= 0) return count == 0;
        consume({buffer, static_cast<std::size_t>(count)});
    }
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code reason;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), reason);
    if (reason) FailToWrite(path, reason);

    // The draft lies in the target's own folder, because a rename replaces a file in one step only
    // within a file system. The call below fills in the X letters.
    std::string draftPath = path.parent_path() / ".draft-XXXXXX";
    const Descriptor draft(mkostemp(draftPath.data(), O_CLOEXEC));
    // The order matters: the bytes are flushed to disk before the rename gives them the final
    // name.
    if (draft >= 0 && WriteAll(draft, bytes) && fsync(draft) == 0 && rename(draftPath.c_str(), path.c_str()) == 0)
        return;

    // Saved before unlink, which can overwrite errno.
    reason.assign(errno, std::generic_category());
    if (draft >= 0) unlink(draftPath.c_str());
    FailToWrite(path, reason);
}

}  // namespace Base
