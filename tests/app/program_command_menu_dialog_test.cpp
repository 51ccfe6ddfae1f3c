// The command menu dialog from outside: a tap on the map's command zone opens it on the sample
// map, a tap on its "palette" item at the rectangle its trace gives turns the night colours on,
// and the next opening offers the day colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/traced_controls.h"
#include "support/file_contents.h"

namespace mv {
namespace {

// The command zone: the top right corner of the view, under the command bar.
constexpr const char* kCommandZoneTap = "tap 220 40\n";

test::ToolRun RunCommandMenu(const test::ProgramHomeLinks& home, const std::string& script) {
    test::WriteFile(home.path() / "script", "wait 100\n" + script);
    return test::RunProgram(home,
                            "LANG=C MARAVEL_TRACE=1 MARAVEL_SCREEN=240x320 MARAVEL_SCRIPT='" +
                                (home.path() / "script").string() + "'",
                            "'" + home.SampleMap().string() + "' 2>&1");
}

// The text of the traced control `name`, in each layout that holds it.
std::vector<std::string> ControlTexts(const std::string& out, const std::string& name) {
    std::vector<std::string> texts;
    for (const std::string& line : test::LinesStartingWith(out, "control\t")) {
        const std::size_t at = line.find("\t" + name + "\t");
        if (at != std::string::npos) texts.push_back(line.substr(line.rfind('\t') + 1));
    }
    return texts;
}

TEST(ProgramCommandMenuDialog, ThePaletteItemTurnsTheNightColoursOnAndThenOffersTheDay) {
    const test::ProgramHomeLinks home;
    const test::ToolRun opened = RunCommandMenu(home, kCommandZoneTap);
    ASSERT_EQ(opened.status, 0) << opened.out;
    EXPECT_TRUE(test::Has(opened.out, "\nstep\t0\tGeneratedCommandMenu\t0\t")) << opened.out;
    const auto centres = test::TappedCentres(opened.out);
    ASSERT_TRUE(centres.contains("GeneratedCommandMenu") &&
                centres.at("GeneratedCommandMenu").contains("palette"))
        << opened.out;

    const test::ToolRun toggled = RunCommandMenu(
        home, std::string(kCommandZoneTap) + centres.at("GeneratedCommandMenu").at("palette") +
                  kCommandZoneTap + "wait 100\n");
    ASSERT_EQ(toggled.status, 0) << toggled.out;
    EXPECT_EQ(test::LinesStartingWith(toggled.out, "keyword "),
              std::vector<std::string>{"keyword palette"});
    EXPECT_TRUE(test::Has(toggled.out, " night 1\n")) << toggled.out;
    const std::vector<std::string> texts = ControlTexts(toggled.out, "palette");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Night colours");
    EXPECT_EQ(texts.back(), "Day colours");
}

}  // namespace
}  // namespace mv
