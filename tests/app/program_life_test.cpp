// The program from outside: its start, its language, the document from its command line and the
// close, each run in a program folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/program_run.h"

namespace mv {
namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ProgramLife, AnUnsupportedSystemLanguageIsToldOnceAndEnglishIsUsed) {
    const test::ProgramHomeLinks home;
    const std::string box =
        "msgbox exclamation ok \"German language is not supported, English is used.\" -> ok";
    const test::ToolRun first = test::RunProgram(home, "LANG=de_DE.UTF-8 MARAVEL_TRACE=1", "");
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(Has(first.out, box)) << first.out;
    const test::ToolRun second = test::RunProgram(home, "LANG=de_DE.UTF-8 MARAVEL_TRACE=1", "");
    EXPECT_EQ(second.status, 0);
    EXPECT_FALSE(Has(second.out, "msgbox")) << second.out;
}

TEST(ProgramLife, RussianAndEnglishSystemsAreTakenWithoutABox) {
    for (const char* lang : {"ru_RU.UTF-8", "en_GB.UTF-8", "C"}) {
        const test::ProgramHomeLinks home;
        const test::ToolRun run =
            test::RunProgram(home, std::string("MARAVEL_TRACE=1 LANG=") + lang, "");
        EXPECT_EQ(run.status, 0) << lang;
        EXPECT_FALSE(Has(run.out, "msgbox")) << lang << run.out;
    }
}

TEST(ProgramLife, ADocumentThatDoesNotOpenEndsTheProgramAfterItsBox) {
    const test::ProgramHomeLinks home;
    const std::string missing = (home.path() / "missing.qmf").string();
    const test::ToolRun run =
        test::RunProgram(home, "LANG=C MARAVEL_TRACE=1", "'" + missing + "' 2>&1");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Has(run.out, "msgbox stop ok \"" + missing + ": no file\" -> ok")) << run.out;
    EXPECT_TRUE(Has(run.out, "maravel: " + missing + ": no file\n")) << run.out;
    EXPECT_FALSE(std::filesystem::exists(home.path() / "maravel.settings"));
}

TEST(ProgramLife, TheExitCommandClosesTheProgram) {
    const test::ProgramHomeLinks home;
    const std::filesystem::path script = home.path() / "script";
    { std::ofstream(script) << "command 57665\nwait 100\n"; }
    const test::ToolRun run =
        test::RunProgram(home, "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + script.string() + "'",
                         "'" + home.SampleMap().string() + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run.out, "command 57665 app\n")) << run.out;
}

}  // namespace
}  // namespace mv
