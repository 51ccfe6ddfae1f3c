#include <sys/stat.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/files/whole_file.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using platform::FileReadFailure;

// What the reader makes of each kind of path, with a limit of four bytes. A FIFO with no writer
// would block a plain open for ever.
TEST(ReadRegularFile, TakesOnlyRegularFilesUpToTheLimit) {
    test::TempDir folder;
    test::WriteFile(folder.path() / "four", "1234");
    test::WriteFile(folder.path() / "five", "12345");
    test::WriteFile(folder.path() / "empty", "");
    ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.path() / "folder");

    struct Case {
        const char* name;
        std::optional<std::string> read;
        FileReadFailure failure;
    };
    const Case cases[] = {
        {"four", "1234", {}},
        {"empty", "", {}},
        {"five", std::nullopt, FileReadFailure::kTooLarge},
        {"missing", std::nullopt, FileReadFailure::kMissing},
        {"four/below", std::nullopt, FileReadFailure::kMissing},
        {"folder", std::nullopt, FileReadFailure::kFolder},
        {"fifo", std::nullopt, FileReadFailure::kNotRegular},
    };
    for (const Case& c : cases) {
        FileReadFailure failure{};
        const std::optional<std::vector<u8>> bytes =
            platform::ReadRegularFile(folder.path() / c.name, 4, &failure);
        ASSERT_EQ(bytes.has_value(), c.read.has_value()) << c.name;
        if (bytes) {
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), *c.read) << c.name;
        } else {
            EXPECT_EQ(failure, c.failure) << c.name;
        }
    }
}

}  // namespace
}  // namespace mv
