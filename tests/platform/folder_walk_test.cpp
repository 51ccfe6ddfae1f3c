// The device's folders as the program walks them: hidden names, links, order, wildcards.
#include "platform/files/folder_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv::platform {
namespace {

std::vector<std::string> Listed(const std::filesystem::path& folder) {
    std::vector<std::string> listed;
    for (const FolderEntry& entry : ListFolder(folder)) {
        std::string line = Utf16ToUtf8(entry.name);
        if ((entry.attributes & kFileAttributeDirectory) != 0) line += '/';
        if ((entry.attributes & kFileAttributeHidden) != 0) line += " hidden";
        listed.push_back(line);
    }
    return listed;
}

TEST(FolderWalk, EntriesComeInByteOrderWithDotNamesHiddenAndLinkedFoldersLeftOut) {
    const test::TempDir root;
    const test::TempDir elsewhere;
    std::filesystem::create_directory(root.path() / "b");
    std::filesystem::create_directory(root.path() / ".cache");
    test::WriteFile(root.path() / "a.qmf", "x");
    test::WriteFile(root.path() / "B.qmf", "x");
    test::WriteFile(root.path() / ".secret", "x");
    test::WriteFile(elsewhere.path() / "far.qmf", "x");
    std::filesystem::create_directory_symlink(elsewhere.path(), root.path() / "linked");
    std::filesystem::create_symlink(elsewhere.path() / "far.qmf", root.path() / "near.qmf");
    std::filesystem::create_symlink(root.path() / "missing", root.path() / "dangling");
    EXPECT_EQ(Listed(root.path()), (std::vector<std::string>{".cache/ hidden", ".secret hidden",
                                                             "B.qmf", "a.qmf", "b/", "near.qmf"}));
}

TEST(FolderWalk, AFolderThatCannotBeReadHasNoEntries) {
    const test::TempDir root;
    EXPECT_TRUE(ListFolder(root.path() / "none").empty());
    test::WriteFile(root.path() / "file", "x");
    EXPECT_TRUE(ListFolder(root.path() / "file").empty());
}

TEST(FolderWalk, TheDeviceRootIsTheVariableOrTheProgramFolder) {
    {
        const test::ScopedEnv root("MARAVEL_ROOT", "/somewhere/else");
        EXPECT_EQ(DeviceRoot(), std::filesystem::path("/somewhere/else"));
    }
    const test::ScopedEnv unset("MARAVEL_ROOT", std::nullopt);
    EXPECT_EQ(DeviceRoot(), ProgramFolder());
}

TEST(FolderWalk, WildcardsMatchAnyRunOrOneCharacterWithoutRegardToCase) {
    const struct {
        std::u16string_view name;
        std::u16string_view pattern;
        bool matches;
    } cases[] = {
        {u"region.roads.txt", u"region.*.txt", true},
        {u"REGION.Roads.TXT", u"region.*.txt", true},
        {u"region..txt", u"region.*.txt", true},
        {u"region.txt", u"region.*.txt", false},
        {u"region.roads.txt.bak", u"region.*.txt", false},
        {u"region.a.b.txt", u"region.*.txt", true},
        {u"regions.roads.txt", u"region.*.txt", false},
        {u"ДОРОГИ.txt", u"дороги.*", true},
        {u"abc", u"a?c", true},
        {u"ac", u"a?c", false},
        {u"", u"*", true},
        {u"", u"", true},
        {u"a", u"", false},
        {u"aaab", u"*a*b", true},
        {u"aaa", u"*a*b", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesWildcardIgnoringCase(c.name, c.pattern), c.matches)
            << Utf16ToUtf8(c.name) << " " << Utf16ToUtf8(c.pattern);
    }
}

TEST(FolderWalk, FindingFilesTakesFilesOnlyInByteOrder) {
    const test::TempDir root;
    test::WriteFile(root.path() / "region.roads.txt", "x");
    test::WriteFile(root.path() / "Region.Peaks.TXT", "x");
    test::WriteFile(root.path() / "region.qmf", "x");
    std::filesystem::create_directory(root.path() / "region.folder.txt");
    EXPECT_EQ(FindFilesIgnoringCase(root.path(), u"region.*.txt"),
              (std::vector<std::filesystem::path>{root.path() / "Region.Peaks.TXT",
                                                  root.path() / "region.roads.txt"}));
}

}  // namespace
}  // namespace mv::platform
