#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::ReadFile;

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporaryBehind) {
    test::TempDir folder;
    const auto file = folder.path() / "store";
    const auto temporary = folder.path() / "store.tmp";
    ASSERT_TRUE(platform::WriteFileAtomically(file, "a much longer first version\n"));
    // A temporary file left by a crash is simply overwritten.
    std::ofstream(temporary) << "stale half-written text that is longer than the new one";
    ASSERT_TRUE(platform::WriteFileAtomically(file, "second\n"));
    EXPECT_EQ(ReadFile(file), "second\n");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST(AtomicFile, WritesEmptyContents) {
    test::TempDir folder;
    const auto file = folder.path() / "store";
    std::ofstream(file) << "old";
    ASSERT_TRUE(platform::WriteFileAtomically(file, ""));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(ReadFile(file), "");
}

}  // namespace
}  // namespace mv
