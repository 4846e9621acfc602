/*
 * Checks that file writes either replace the whole content or leave the old one, and that reads
 * report a missing file or a folder as an empty result.
 */
#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "base/errors/Error.h"
#include "base/io/Files.h"
#include "support/TempFolder.h"

namespace Base {
namespace {

TEST(Files, WritesAndReadsAnyBytes) {
    const Testing::TempFolder folder;
    const std::string bytes = std::string(200'000, '\0') + "end";
    WriteFileAtomically(folder / "new/file", "first");
    WriteFileAtomically(folder / "new/file", bytes);

    EXPECT_EQ(ReadFile(folder / "new/file"), bytes);
    EXPECT_FALSE(ReadFile(folder / "missing"));
    EXPECT_FALSE(ReadFile(folder / "new"));
    // Here a regular file stands where a folder is needed.
    EXPECT_THROW(WriteFileAtomically(folder / "new/file/below", "x"), IoError);
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNothingElse) {
    const Testing::TempFolder folder;
    WriteFileAtomically(folder / "file", "old");

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Lowers only the soft limit; the hard one stays, so the old value can be put back.
    const rlimit tight{100, normal.rlim_max};
    // Going over the limit raises a signal that ends the process by default; ignored, it becomes a
    // failed write.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(WriteFileAtomically(folder / "file", std::string(1000, 'x')), IoError);
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(ReadFile(folder / "file"), "old");
    // One entry means no partial file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace Base
