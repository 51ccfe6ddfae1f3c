// The command menu dialog from outside: a tap on the map's command zone opens it on the sample
// map, a tap on its "palette" item at the rectangle its trace gives turns the night colours on,
// and the next opening offers the day colours.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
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

// Each item of the menu, tapped where the trace laid it out, returns its keyword to the view,
// which runs its command; Close returns none.
TEST(ProgramCommandMenuDialog, EachItemTappedRunsItsKeywordsCommand) {
    struct Item {
        const char* control;
        const char* traced;  // the lines the tap leads to, one after the other
    };
    const Item items[] = {
        {"open", "keyword open\ncommand 57601 doc\n"},
        {"gps", "keyword gps\ncommand 32799 doc\n"},
        {"screen", "keyword screen\n"},
        {"palette", "keyword palette\ncommand 32877 doc\n"},
        {"highlight_off", "keyword highlight_off\ncommand 32803 doc\n"},
        {"update", "keyword update\ncommand 32860 doc\n"},
        {"jams", "keyword jams\ncommand 32862 doc\n"},
        {"route_view", "keyword route_view\ncommand 32812 doc\n"},
        {"route_off", "keyword route_off\ncommand 32806 doc\n"},
        {"north_up", "keyword north_up\ncommand 32808 doc\n"},
        {"minimize", "keyword minimize\nminimize\n"},
        {"exit", "keyword exit\n"},
        {"StdButtonClose", ""},
    };
    const test::ProgramHomeLinks home;
    const test::ToolRun opened = RunCommandMenu(home, kCommandZoneTap);
    ASSERT_EQ(opened.status, 0) << opened.out;
    auto centres = test::TappedCentres(opened.out);
    const std::map<std::string, std::string>& menu = centres["GeneratedCommandMenu"];
    ASSERT_EQ(menu.size(), std::size(items)) << opened.out;
    for (const Item& item : items) {
        ASSERT_TRUE(menu.contains(item.control)) << item.control;
        const test::ToolRun run =
            RunCommandMenu(home, std::string(kCommandZoneTap) + menu.at(item.control));
        ASSERT_EQ(run.status, 0) << item.control << "\n" << run.out;
        const std::vector<std::string> keywords = test::LinesStartingWith(run.out, "keyword ");
        EXPECT_EQ(keywords.size(), *item.traced == '\0' ? 0u : 1u) << item.control;
        EXPECT_TRUE(test::Has(run.out, "\n" + std::string(item.traced))) << item.control << "\n"
                                                                         << run.out;
    }
}

}  // namespace
}  // namespace mv
