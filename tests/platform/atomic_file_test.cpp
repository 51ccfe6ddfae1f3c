#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/file_descriptor.h"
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
    const auto file = test::NoRoomBeside(folder.path());
    test::WriteFile(file, "old\n");
    EXPECT_FALSE(platform::WriteFileAtomically(file, "new\n"));
    EXPECT_EQ(ReadFile(file), "old\n");
    EXPECT_EQ(FileNames(file.parent_path()), (std::vector<std::string>{file.filename()}));
}

// Some file systems take the writes and report only at the close that the contents never reached
// the disk: the file that was there stays, and the next write goes through.
TEST(AtomicFile, ATemporaryWhoseCloseFailsReplacesNothing) {
    test::TempDir folder;
    const auto file = folder.path() / "maravel.settings";
    test::WriteFile(file, "old\n");
    platform::FailTemporaryClose();
    EXPECT_FALSE(platform::WriteFileAtomically(file, "new\n"));
    EXPECT_EQ(ReadFile(file), "old\n");
    EXPECT_EQ(FileNames(folder.path()), (std::vector<std::string>{"maravel.settings"}));
    EXPECT_TRUE(platform::WriteFileAtomically(file, "new\n"));
    EXPECT_EQ(ReadFile(file), "new\n");
}

mode_t ModeOf(const std::filesystem::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Names from one byte to the longest a folder takes are written, though a name of more than 248
// bytes leaves no room for a suffix of seven.
TEST(AtomicFile, WritesEveryNameUpToTheLongest) {
    test::TempDir folder;
    for (const std::size_t length :
         {std::size_t{1}, std::size_t{248}, std::size_t{249}, std::size_t{254}, std::size_t{255}}) {
        const auto file = folder.path() / std::string(length, 'n');
        test::WriteFile(file, "old\n");
        EXPECT_TRUE(platform::WriteFileAtomically(file, "new\n")) << length;
        EXPECT_EQ(ReadFile(file), "new\n") << length;
    }
    EXPECT_EQ(FileNames(folder.path()).size(), 5U);
}

// A link is the user's: it stays, and the file it leads to, through any chain of links,
// relative or absolute, takes the contents.
TEST(AtomicFile, WritesThroughSymbolicLinksToTheirTarget) {
    test::TempDir folder;
    std::filesystem::create_directory(folder.path() / "elsewhere");
    const auto target = folder.path() / "elsewhere" / "settings";
    test::WriteFile(target, "old\n");
    std::filesystem::create_symlink("elsewhere/settings", folder.path() / "relative");
    std::filesystem::create_symlink(folder.path() / "relative", folder.path() / "absolute");
    for (const char* link : {"relative", "absolute"}) {
        const auto file = folder.path() / link;
        ASSERT_TRUE(platform::WriteFileAtomically(file, std::string(link) + "\n")) << link;
        EXPECT_TRUE(std::filesystem::is_symlink(file)) << link;
        EXPECT_EQ(ReadFile(target), std::string(link) + "\n") << link;
    }
    // A link to nowhere makes the file it names.
    std::filesystem::create_symlink("elsewhere/new", folder.path() / "dangling");
    ASSERT_TRUE(platform::WriteFileAtomically(folder.path() / "dangling", "made\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "dangling"));
    EXPECT_EQ(ReadFile(folder.path() / "elsewhere" / "new"), "made\n");
}

// A link to what is not a regular file is not the user's file: the write fails and leaves the
// link, its target and the target's folder as they were, however many links lead there.
TEST(AtomicFile, LeavesALinkToAnythingButARegularFileAlone) {
    test::TempDir folder;
    const auto targets = folder.path() / "targets";
    std::filesystem::create_directory(targets);
    ASSERT_EQ(::mkfifo((targets / "fifo").c_str(), 0644), 0);
    std::filesystem::create_directory(targets / "folder");
    const platform::FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (targets / "socket").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const struct {
        const char* target;
        std::filesystem::file_type type;
    } cases[] = {
        {"fifo", std::filesystem::file_type::fifo},
        {"folder", std::filesystem::file_type::directory},
        {"socket", std::filesystem::file_type::socket},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const auto link = folder.path() / (std::string(c.target) + ".settings");
        const auto chain = folder.path() / (std::string(c.target) + ".chain");
        std::filesystem::create_symlink(targets / c.target, link);
        std::filesystem::create_symlink(link.filename(), chain);
        for (const auto& file : {link, chain}) {
            EXPECT_FALSE(platform::WriteFileAtomically(file, "settings\n")) << file;
            EXPECT_TRUE(std::filesystem::is_symlink(file)) << file;
            EXPECT_EQ(std::filesystem::symlink_status(targets / c.target).type(), c.type) << file;
        }
    }
    EXPECT_EQ(FileNames(targets), (std::vector<std::string>{"fifo", "folder", "socket"}));
}

// A file keeps who may read it; a new one is readable by everyone unless it holds a secret.
TEST(AtomicFile, KeepsTheFilesModeAndGivesANewOneItsAccess) {
    test::TempDir folder;
    struct Case {
        const char* name;
        mode_t before;  // 0: no file
        platform::NewFileAccess access;
        mode_t after;
    };
    const Case cases[] = {
        {"private", 0600, platform::NewFileAccess::kEveryone, 0600},
        {"group", 0640, platform::NewFileAccess::kOwnerOnly, 0640},
        {"open", 0666, platform::NewFileAccess::kOwnerOnly, 0666},
        {"new", 0, platform::NewFileAccess::kEveryone, 0644},
        {"secret", 0, platform::NewFileAccess::kOwnerOnly, 0600},
    };
    for (const Case& c : cases) {
        const auto file = folder.path() / c.name;
        if (c.before != 0) {
            test::WriteFile(file, "old\n");
            ASSERT_EQ(::chmod(file.c_str(), c.before), 0);
        }
        ASSERT_TRUE(platform::WriteFileAtomically(file, "new\n", platform::FileDurability::kSynced,
                                                  c.access))
            << c.name;
        EXPECT_EQ(ModeOf(file), c.after) << c.name;
    }
}

// A writer killed before its rename leaves its temporary; the next write in the folder removes
// it, but not the temporary of a writer that is still at work, nor files of other names.
TEST(AtomicFile, RemovesTheTemporariesOfKilledWriters) {
    test::TempDir folder;
    const auto left = folder.path() / ".maravel-Ab3dE9";
    const auto working = folder.path() / ".maravel-Zy8xW7";
    test::WriteFile(left, "half");
    test::WriteFile(working, "half");
    test::WriteFile(folder.path() / ".maravel-short", "user's");
    test::WriteFile(folder.path() / "store.Ab3dE9", "user's");
    const platform::FileDescriptor writer(::open(working.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(writer.Get(), LOCK_EX), 0);

    ASSERT_TRUE(platform::WriteFileAtomically(folder.path() / "store", "new\n"));
    EXPECT_EQ(
        FileNames(folder.path()),
        (std::vector<std::string>{".maravel-Zy8xW7", ".maravel-short", "store", "store.Ab3dE9"}));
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
