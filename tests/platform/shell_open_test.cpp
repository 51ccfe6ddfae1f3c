#include "platform/window/shell_open.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/file_contents.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/wait_until_done.h"

namespace mv::platform {
namespace {

// A desktop whose opener writes down its arguments, one a line after their count, beside itself.
class RecordingOpener {
public:
    RecordingOpener()
        : path_("PATH", folder_.path().string() + ":" + std::getenv("PATH")),
          video_("MARAVEL_VIDEO", {}) {
        const std::filesystem::path opener = folder_.path() / "xdg-open";
        test::WriteFile(
            opener,
            "#!/bin/sh\n"
            "here=$(dirname \"$0\")\n"
            "{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$here/args.tmp\"\n"
            "mv \"$here/args.tmp\" \"$here/args\"\n");
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    const std::filesystem::path& Folder() const { return folder_.path(); }

    // What the opener was given, once it has run (it runs apart from the program, which does not
    // wait for it); empty when it never ran.
    std::string Arguments() const {
        const std::filesystem::path written = folder_.path() / "args";
        test::WaitUntilDone([&] { return std::filesystem::exists(written); });
        return test::ReadFile(written);
    }

private:
    test::TempDir folder_;
    test::ScopedEnv path_;
    test::ScopedEnv video_;
};

TEST(ShellOpen, GivesTheFileToTheDesktopsOpenerAsItsOneArgumentUnreadByAShell) {
    const RecordingOpener desktop;
    const std::filesystem::path file =
        desktop.Folder() / "Help dir" / "Maravel $(touch hacked); Manual.htm";
    std::filesystem::create_directories(file.parent_path());
    test::WriteFile(file, "<title>Maravel</title>");
    ASSERT_EQ(ShellOpen(file), ShellOpenResult::kOpened);
    EXPECT_EQ(desktop.Arguments(), "1\n" + file.string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(desktop.Folder() / "hacked"));
}

TEST(ShellOpen, TellsAMissingFileFromAMissingOpenerAndOpensNothingWithoutADisplay) {
    {
        const RecordingOpener desktop;
        test::WriteFile(desktop.Folder() / "manual.htm", "<title>Maravel</title>");
        EXPECT_EQ(ShellOpen(desktop.Folder() / "missing.htm"), ShellOpenResult::kNoFile);
        const test::ScopedEnv headless("MARAVEL_VIDEO", "headless");
        EXPECT_EQ(ShellOpen(desktop.Folder() / "manual.htm"), ShellOpenResult::kNotOpened);
    }
    const test::TempDir empty;
    test::WriteFile(empty.path() / "manual.htm", "<title>Maravel</title>");
    const test::ScopedEnv path("PATH", empty.path().string());
    EXPECT_EQ(ShellOpen(empty.path() / "manual.htm"), ShellOpenResult::kNoOpener);
    EXPECT_EQ(ShellOpen(empty.path() / "missing.htm"), ShellOpenResult::kNoFile);
}

}  // namespace
}  // namespace mv::platform
