#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::ReadFile;

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporaryBehind) {
    test::TempDir folder;
    const auto file = folder.path() / "store";
    ASSERT_TRUE(platform::WriteFileAtomically(file, "a much longer first version\n"));
    // What a crash left behind is not ours to touch.
    std::ofstream(folder.path() / "store.tmp") << "stale half-written text";
    ASSERT_TRUE(platform::WriteFileAtomically(file, "second\n"));
    EXPECT_EQ(ReadFile(file), "second\n");
    EXPECT_EQ(FileNames(folder.path()), (std::vector<std::string>{"store", "store.tmp"}));
}

TEST(AtomicFile, AFailedWriteLeavesTheFileAndNothingElse) {
    test::TempDir folder;
    const auto file = test::LongestName(folder.path());
    test::WriteFile(file, "old\n");
    EXPECT_FALSE(platform::WriteFileAtomically(file, "new\n"));
    EXPECT_EQ(ReadFile(file), "old\n");
    EXPECT_EQ(FileNames(folder.path()), (std::vector<std::string>{file.filename()}));
}

TEST(AtomicFile, TwoWritersOfOneFileEachLeaveItWhole) {
    test::TempDir folder;
    const auto file = folder.path() / "settings";
    const std::string versions[] = {std::string(20000, 'a') + "\n", "b\n"};
    std::atomic<int> failures = 0;
    {
        std::vector<std::jthread> writers;
        for (const std::string& contents : versions) {
            writers.emplace_back([&, contents] {
                for (int round = 0; round < 200; ++round) {
                    if (!platform::WriteFileAtomically(file, contents)) ++failures;
                    const std::string now = ReadFile(file);
                    if (now != versions[0] && now != versions[1]) ++failures;
                }
            });
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(FileNames(folder.path()), (std::vector<std::string>{"settings"}));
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
