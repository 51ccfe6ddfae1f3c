#include "platform/files/program_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// The running test program as the shell started it, found without /proc.
fs::path InvokedProgram() {
    return fs::canonical(program_invocation_name);
}

TEST(ProgramFolder, IsTheHomeFolderWhenSetElseTheExecutablesFolder) {
    test::TempDir home;
    const fs::path executable = InvokedProgram();
    const struct {
        std::optional<fs::path> home;
        fs::path folder;
    } cases[] = {
        {std::nullopt, executable.parent_path()},
        {fs::path(), executable.parent_path()},  // an empty $MARAVEL_HOME counts as unset
        {home.path(), home.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home ? "MARAVEL_HOME=" + c.home->string() : "no MARAVEL_HOME");
        test::ScopedProgramHome scoped(c.home);
        EXPECT_EQ(platform::ProgramFolder(), c.folder);
        EXPECT_EQ(platform::ProgramFile(), c.folder / executable.filename());
        EXPECT_EQ(platform::ProgramRelativePath("maps\\Vaduz.qmf"), c.folder / "maps/Vaduz.qmf");
        EXPECT_EQ(platform::ProgramPathWithExtension("errors.txt"),
                  c.folder / (executable.filename().string() + ".errors.txt"));
    }
}

TEST(ProgramFolder, PathWithExtensionReplacesOnlyTheFilesOwnExtension) {
    const struct {
        const char* file;
        const char* expected;
    } cases[] = {
        {"/Storage Card/Nav/Nav.exe", "/Storage Card/Nav/Nav.errors.txt"},
        {"/usr/bin/maravel", "/usr/bin/maravel.errors.txt"},
        {"/opt/maravel-1.2/maravel", "/opt/maravel-1.2/maravel.errors.txt"},
        {"/opt/nav.tar.exe", "/opt/nav.tar.errors.txt"},
        {"/home/.maravel", "/home/.maravel.errors.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::PathWithExtension(c.file, "errors.txt"), fs::path(c.expected))
            << c.file;
    }
}

TEST(ProgramFolder, FindsFilesIgnoringTheCaseOfAsciiLetters) {
    test::TempDir folder;
    fs::create_directories(folder.path() / "Data" / "Fonts");
    for (const char* name : {"Data/Fonts/Tahoma.MVF", "README.TXT", "readme.txt", "Äpfel.txt"}) {
        std::ofstream(folder.path() / name) << name;
    }
    const struct {
        const char* name;
        std::optional<const char*> found;
    } cases[] = {
        {"Data/Fonts/Tahoma.MVF", "Data/Fonts/Tahoma.MVF"},
        {"data/fonts/tahoma.mvf", "Data/Fonts/Tahoma.MVF"},
        {"DATA\\fonts\\TAHOMA.mvf", "Data/Fonts/Tahoma.MVF"},
        {"data\\Fonts/tahoma.MVF", "Data/Fonts/Tahoma.MVF"},
        {"DATA\\FONTS", "Data/Fonts"},
        // The exact spelling wins; among other spellings the smallest name, whatever the order
        // in the folder.
        {"readme.txt", "readme.txt"},
        {"README.TXT", "README.TXT"},
        {"ReadMe.txt", "README.TXT"},
        // Only ASCII letters fold.
        {"äpfel.txt", std::nullopt},
        {"ÄPFEL.TXT", "Äpfel.txt"},
        {"missing.txt", std::nullopt},
        {"Data/Missing/Tahoma.MVF", std::nullopt},
        {"Data/Fonts/Tahoma.MVF/inner", std::nullopt},
        {"readme.txt\\inner", std::nullopt},
        // Names that would reach outside the folder are refused, even where the file exists.
        {"Data/../readme.txt", std::nullopt},
        {"..\\outside.txt", std::nullopt},
        {"/etc/hostname", std::nullopt},
        {"\\readme.txt", std::nullopt},
        {"C:readme.txt", std::nullopt},
        {"Data//Fonts/Tahoma.MVF", std::nullopt},
        {"Data/Fonts/", std::nullopt},
        {"", std::nullopt},
    };
    std::ofstream(folder.path().parent_path() / "outside.txt") << "outside";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<fs::path> found = platform::FindFileIgnoringCase(folder.path(), c.name);
        ASSERT_EQ(found.has_value(), c.found.has_value());
        if (found) {
            EXPECT_EQ(*found, folder.path() / *c.found);
        }
    }
    EXPECT_EQ(platform::FindFileIgnoringCase(folder.path() / "no such folder", "readme.txt"),
              std::nullopt);
    fs::remove(folder.path().parent_path() / "outside.txt");
}

TEST(ProgramFolder, ProgramRelativeNamesStayInsideTheFolder) {
    test::TempDir home;
    test::ScopedProgramHome scoped(home.path());
    EXPECT_EQ(platform::ProgramRelativePath("lang/ru.lng"), home.path() / "lang/ru.lng");
    EXPECT_EQ(platform::ProgramRelativePath("..data"), home.path() / "..data");
    for (const char* name : {"../maravel.settings", "lang\\..\\..\\x", "/etc/passwd", "\\x", "D:x",
                             "a//b", "a/", ""}) {
        EXPECT_EQ(platform::ProgramRelativePath(name), fs::path()) << name;
    }
}

}  // namespace
}  // namespace mv
