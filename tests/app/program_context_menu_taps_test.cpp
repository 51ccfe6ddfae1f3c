// The context menu of a point of the map and of a road as a user works it, in both editions and
// both languages: the map tapped (the older edition: the stylus held on it), then a tap on the
// item where the trace placed it; the command it runs. In the older edition only a stylus held
// still opens the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/dialog_closing.h"
#include "app/edition_program_run.h"
#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/output_lines.h"
#include "support/steps_in_turn.h"
#include "support/tapped_menus.h"

namespace mv {
namespace {

struct ContextMenuRow {
    const char* what;
    bool onRoad;
    std::string english;
    std::string russian;
    int current;
    int classic;
    // The user's steps that close what the command opened.
    std::string after = {};
    // The command changes the map under the point where the menu opens, or its menu.
    bool closesTheStart = false;
};

// The rows of each menu take their turns in one start in this order. The road menu is taller
// than the 240x320 screen: its last items are scrolled to by its arrow. An edit takes Split
// traffic off the road's menu and moves the items below it up, so those come before the edits;
// Split traffic and Set Center have a start each, and No Turn, which waits for a second road,
// ends the first.
std::vector<ContextMenuRow> ContextMenuRows(bool classic) {
    // Both editions ask the new bookmark's name first: the current one on a keyboard whose Done
    // button lies where the list's Close button does, the older one in an edit that the Action
    // key ends.
    const std::string closeList = test::CloseFullScreenDialog(classic);
    const std::string closeBookmarks = (classic ? "key Action\n" : closeList) + closeList;
    return {
        {"route start at a point", false, "Start of Route", "Старт маршрута", 32804, 32804},
        {"route finish at a point", false, "Finish of Route", "Финиш маршрута", 32805, 32805},
        {"bookmark a point", false, "Add Bookmark", "Добавить закладку", 32779, 32779,
         closeBookmarks},
        {"centre on a point", false, "Set Center", "В центр экрана", 32854, 32855, "", true},
        {"route start on a road", true, "Start of Route", "Старт маршрута", 32804, 32804},
        {"route finish on a road", true, "Finish of Route", "Финиш маршрута", 32805, 32805},
        {"bookmark on a road", true, "Add Bookmark", "Добавить закладку", 32779, 32779,
         closeBookmarks},
        {"one way", true, "One Way", "Одностороннее", 32845, 32844},
        {"10 km/h", true, "10 km/h", "10 км/ч", 32824, 32824},
        {"20 km/h", true, "20 km/h", "20 км/ч", 32825, 32825},
        {"30 km/h", true, "30 km/h", "30 км/ч", 32826, 32826},
        {"40 km/h", true, "40 km/h", "40 км/ч", 32827, 32827},
        {"50 km/h", true, "50 km/h", "50 км/ч", 32828, 32828},
        {"60 km/h", true, "60 km/h", "60 км/ч", 32829, 32829},
        {"70 km/h", true, "70 km/h", "70 км/ч", 32830, 32830},
        {"80 km/h", true, "80 km/h", "80 км/ч", 32831, 32831},
        {"90 km/h", true, "90 km/h", "90 км/ч", 32832, 32832},
        {"110 km/h", true, "110 km/h", "110 км/ч", 32834, 32834},
        {"no way", true, "No way", "Проезда нет", 32823, 32823},
        {"no turn from a road", true, "No Turn", "Нет поворота", 32843, 32843, "", true},
        {"split traffic", true, "Split traffic", "Разделить поток", 32859, 0, "", true},
        {"centre on a road", true, "Set Center", "В центр экрана", 32854, 32855, "", true},
    };
}

struct ContextMenuProgram {
    bool classic;
    bool russian;
};

class ProgramContextMenuTaps : public ::testing::TestWithParam<ContextMenuProgram> {
protected:
    ProgramContextMenuTaps() {
        if (GetParam().classic) test::LinkClassicProgramFiles(home_.path());
    }

    // The program on a road of Vaduz at 1 : 5 000, with every road edit shown or none, playing
    // `script`.
    std::string Run(bool roadEdits, const std::string& script) const {
        const std::string shown = roadEdits ? "7" : "0";
        std::string settings =
            "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nShowTraffic=dword:" + shown + "\n";
        if (!GetParam().classic) {
            settings +=
                "StartLat=dword:82320199\nStartLon=dword:16598081\n"
                "StartScale=dword:5000\nRecentFile=string:" +
                home_.SampleMap().string() + "\n";
        }
        // The edits and bookmarks that the runs before saved at their close are gone.
        for (const char* saved : {"liechtenstein.user.upd", "li-classic.user.upd", "bookmarks.dat"})
            std::filesystem::remove(home_.path() / saved);
        test::WriteFile(home_.path() / "maravel.settings", settings);
        return test::RunEditionTraced(home_, GetParam().classic,
                                      GetParam().russian ? "ru_RU.UTF-8" : "C", script);
    }

    // What opens the menu: a tap, or in the older edition the stylus held, on a road of Vaduz.
    std::string Opening() const { return GetParam().classic ? OpeningAt(84, 152) : "tap 0 26\n"; }
    std::string OpeningAt(int x, int y) const {
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        return GetParam().classic ? "hold " + at + " 2000\n" : "tap " + at + "\n";
    }

    test::ProgramHomeLinks home_;
};

TEST_P(ProgramContextMenuTaps, EveryItemRunsItsCommandByTapsWhereItShows) {
    for (const bool onRoad : {false, true}) {
        const auto run = [this, onRoad](const std::string& script) { return Run(onRoad, script); };
        test::MenuTaps menu(run, Opening());
        const std::vector<ContextMenuRow> rows = ContextMenuRows(GetParam().classic);
        std::vector<const ContextMenuRow*> played;
        std::vector<test::StepsInTurn> turns;
        for (const ContextMenuRow& row : rows) {
            const int expected = GetParam().classic ? row.classic : row.current;
            if (expected == 0 || row.onRoad != onRoad) continue;
            const std::optional<std::string> taps =
                menu.Taps({GetParam().russian ? row.russian : row.english});
            if (!taps) continue;
            turns.push_back({*taps + row.after, row.closesTheStart});
            played.push_back(&row);
        }
        const std::vector<std::string> traces = test::TracesInTurn(run, turns);
        for (std::size_t i = 0; i < played.size(); ++i) {
            const ContextMenuRow& row = *played[i];
            const std::string& out = traces[i];
            const int expected = GetParam().classic ? row.classic : row.current;
            const std::vector<std::string> tapped = test::LinesStartingWith(out, "tapped ");
            if (tapped.size() != 1u) {
                ADD_FAILURE() << row.what << ": " << tapped.size() << " menus opened\n" << out;
                continue;
            }
            EXPECT_EQ(tapped[0].ends_with(" road 0"), !row.onRoad) << row.what << ": " << tapped[0];
            const std::vector<std::string> commands = test::LinesStartingWith(out, "command ");
            if (commands.empty()) {
                ADD_FAILURE() << row.what << ": no command\n" << out;
                continue;
            }
            EXPECT_EQ(commands.front(), "command " + std::to_string(expected) + " view")
                << row.what;
        }
    }
}

TEST_P(ProgramContextMenuTaps, EveryItemAndArrowLiesOnTheScreenWhereverTheMenuOpens) {
    // On roads at the top left, near the bottom edge and near the right edge.
    const std::vector<std::pair<int, int>> points{{0, 26}, {60, 285}, {180, 285}, {235, 100}};
    std::vector<test::StepsInTurn> turns;
    for (const auto& [x, y] : points)
        turns.push_back({OpeningAt(x, y) + test::kEscapeKey});
    const std::vector<std::string> traces =
        test::TracesInTurn([this](const std::string& script) { return Run(true, script); }, turns);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& [x, y] = points[i];
        const std::string& out = traces[i];
        ASSERT_EQ(test::LinesStartingWith(out, "popup track ").size(), 1u) << x << " " << y;
        std::vector<std::string> places = test::LinesStartingWith(out, "popup item ");
        for (const std::string& arrow : test::LinesStartingWith(out, "popup scroll "))
            places.push_back(arrow);
        for (const std::string& line : places) {
            std::istringstream in(line.substr(line.find_first_of("0123456789")));
            int left = 0, top = 0, right = 0, bottom = 0;
            ASSERT_TRUE(in >> left >> top >> right >> bottom) << line;
            EXPECT_TRUE(left >= 0 && top >= 0 && right <= 240 && bottom <= 320 && left < right &&
                        top < bottom)
                << "opened at " << x << " " << y << ": " << line;
        }
    }
}

struct HeldStylusRow {
    const char* what;
    std::string script;
    bool opens;
};

TEST(ClassicPointMenuByStylus, AStylusHeldStillOpensItAndATapOrADragDoesNot) {
    const std::vector<HeldStylusRow> rows{
        {"held long", "hold 84 152 2000\n", true},
        {"held just long enough", "hold 84 152 500\n", true},
        {"held too short", "hold 84 152 400\n", false},
        {"tapped", "tap 84 152\n", false},
        {"held with a tremble", "down 84 152\nmove 86 150\nwait 1000\nup 86 150\n", true},
        {"dragged", "down 84 152\nmove 90 152\nmove 120 152\nwait 1000\nup 120 152\n", false},
    };
    test::ProgramHomeLinks home;
    test::LinkClassicProgramFiles(home.path());
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nShowTraffic=dword:7\n");
    std::vector<test::StepsInTurn> turns;
    for (const HeldStylusRow& row : rows)
        turns.push_back({row.script + test::kEscapeKey});
    const std::vector<std::string> traces = test::TracesInTurn(
        [&home](const std::string& script) {
            return test::RunEditionTraced(home, true, "C", script);
        },
        turns);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(test::LinesStartingWith(traces[i], "popup track ").size(),
                  rows[i].opens ? 1u : 0u)
            << rows[i].what << "\n"
            << traces[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ProgramContextMenuTaps,
                         ::testing::Values(ContextMenuProgram{false, false},
                                           ContextMenuProgram{false, true},
                                           ContextMenuProgram{true, false},
                                           ContextMenuProgram{true, true}),
                         [](const ::testing::TestParamInfo<ContextMenuProgram>& shown) {
                             return std::string(shown.param.classic ? "Classic" : "Current") +
                                    (shown.param.russian ? "Russian" : "English");
                         });

}  // namespace
}  // namespace mv
