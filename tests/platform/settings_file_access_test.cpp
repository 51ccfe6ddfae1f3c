// The settings file holds the scrambled service password: a new one is the user's alone, an
// existing one keeps the access its owner gave it, and a link to it stays a link.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/settings/settings_store.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

mode_t ModeOf(const std::filesystem::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

void FlushAValue(const std::filesystem::path& file) {
    platform::SettingsStore store(file);
    store.SetInt(u"Settings", u"Value", 2);
    ASSERT_TRUE(store.Flush());
}

TEST(SettingsFileAccess, ANewFileIsTheOwnersAloneAndAnOldOneKeepsItsMode) {
    const test::TempDir folder;
    const auto created = folder.path() / "maravel.settings";
    FlushAValue(created);
    EXPECT_EQ(ModeOf(created), 0600U);

    const auto shared = folder.path() / "shared.settings";
    test::WriteFile(shared, "");
    ASSERT_EQ(::chmod(shared.c_str(), 0640), 0);
    FlushAValue(shared);
    EXPECT_EQ(ModeOf(shared), 0640U);
}

TEST(SettingsFileAccess, AFlushWritesThroughALinkToTheSettings) {
    const test::TempDir folder;
    std::filesystem::create_directory(folder.path() / "kept");
    const auto target = folder.path() / "kept" / "maravel.settings";
    test::WriteFile(target, "");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    const auto link = folder.path() / "maravel.settings";
    std::filesystem::create_symlink(target, link);
    FlushAValue(link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_NE(test::ReadFile(target).find("Value"), std::string::npos) << test::ReadFile(target);
    EXPECT_EQ(ModeOf(target), 0600U);
}

}  // namespace
}  // namespace mv
