// The command bar's menu as a user works it, in both editions and both languages: a tap on the
// Menu button, then a tap on each item of the path where the trace placed it; the command that
// the last tap runs, or none for an item greyed in the state the program starts in. The items
// take their turns in a start they share, each closing what its command opened as a user does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

// The Menu button: the bar's first 48 pixels along the bottom 26 rows of the 240x320 screen.
constexpr const char* kMenuButtonTap = "tap 24 307\n";

// What a row expects of an edition: the command traced, or one of these.
constexpr int kItemAbsent = 0;
constexpr int kItemGreyed = -1;

struct MenuRow {
    const char* what;
    std::vector<std::string> english;
    std::vector<std::string> russian;
    int current;
    int classic;
    // The user's steps that make the state the item needs.
    const char* before = "";
    // The user's steps that close what the command opened.
    const char* after = "";
    // The command hides the command bar or ends the program.
    bool closesTheStart = false;
};

std::vector<MenuRow> CommandBarRows(bool classic) {
    const char* closeFullScreen = test::CloseFullScreenDialog(classic);
    std::vector<MenuRow> rows{
        {"the atlas",
         {"Open maps..."},
         {"Открыть карты..."},
         57601,
         kItemAbsent,
         "",
         closeFullScreen},
        {"one map file",
         {"Open map..."},
         {"Открыть карту..."},
         kItemAbsent,
         57601,
         "",
         test::kEscapeKey},
        {"find", {"Find..."}, {"Найти..."}, 32802, 32802, "", closeFullScreen},
        {"bookmarks", {"Bookmarks..."}, {"Закладки..."}, 32818, 32818, "", closeFullScreen},
        {"no highlight to take off",
         {"Highlight Off"},
         {"Снять выделение"},
         kItemGreyed,
         kItemGreyed},
        {"overview", {"View", "Overview"}, {"Вид", "Обзор"}, 32776, 32776},
        {"zoom in", {"View", "Zoom In"}, {"Вид", "Увеличить"}, 32777, 32777},
        {"zoom out", {"View", "Zoom Out"}, {"Вид", "Уменьшить"}, 32778, 32778},
        {"step back after a zoom",
         {"View", "Step Back"},
         {"Вид", "Шаг назад"},
         32798,
         32798,
         "key F1\n"},
        {"north already up",
         {"View", "Orient to North"},
         {"Вид", "Север вверху"},
         kItemGreyed,
         32808},
        {"select view by stylus",
         {"View", "Select View by Stylus"},
         {"Вид", "Выбор области стилусом"},
         32819,
         32819},
        {"plan map", {"View", "Map"}, {"Вид", "Карта"}, 32878, 32878},
        {"perspective", {"View", "Perspective"}, {"Вид", "Перспектива"}, 32879, 32879},
        {"moving scheme", {"View", "Moving Scheme"}, {"Вид", "Схема движения"}, 32881, kItemAbsent},
        {"night palette", {"View", "Night Palette"}, {"Вид", "Ночная палитра"}, 32877, 32877},
        {"full screen",
         {"View", "Full Screen"},
         {"Вид", "Полный экран"},
         32868,
         32868,
         "",
         "",
         true},
        {"no route to overview",
         {"Route", "Overview"},
         {"Маршрут", "Обзор"},
         kItemGreyed,
         kItemGreyed},
        {"no route to remove",
         {"Route", "Remove"},
         {"Маршрут", "Удалить"},
         kItemGreyed,
         kItemGreyed},
        {"gps", {"GPS", "GPS"}, {"GPS", "GPS"}, 32799, 32799},
        {"position", {"GPS", "Position"}, {"GPS", "Местоположение"}, 32801, 32801},
        {"auto-zoom", {"GPS", "Auto-Zoom"}, {"GPS", "Автомасштаб"}, 302, kItemAbsent},
        {"speed edits", {"Traffic", "Speed"}, {"Трафик", "Скорость"}, 32837, 32837},
        {"one-way edits", {"Traffic", "One-Way"}, {"Трафик", "Одностороннее"}, 32840, 32841},
        {"no-turn edits", {"Traffic", "No Turn"}, {"Трафик", "Нет поворота"}, 32841, 32842},
        {"no edits to reset",
         {"Traffic", "Reset"},
         {"Трафик", "Сбросить"},
         kItemGreyed,
         kItemGreyed},
        {"no edits to save",
         {"Traffic", "Save"},
         {"Трафик", "Сохранить"},
         kItemGreyed,
         kItemGreyed},
        {"no login to update",
         {"Traffic", "Update"},
         {"Трафик", "Обновить"},
         kItemGreyed,
         kItemGreyed},
        {"jams", {"Traffic", "Jams"}, {"Трафик", "Пробки"}, 32862, 32863},
        {"monitoring",
         {"Traffic", "Monitoring..."},
         {"Трафик", "Мониторинг..."},
         32882,
         kItemAbsent},
        {"settings", {"Settings..."}, {"Настройки..."}, 32800, 32800, "", test::kEscapeKey},
        {"about", {"About..."}, {"О программе..."}, 57664, 57664, "", test::kEscapeKey},
        {"help", {"Help"}, {"Справка"}, 57670, 57670},
        {"exit", {"Exit"}, {"Выход"}, 57665, 57665, "", "", true},
    };
    // The scale presets read the same in both languages.
    const std::vector<std::string> presets{
        "1 : 5 000",   "1 : 10 000",    "1 : 20 000",    "1 : 25 000",    "1 : 50 000",
        "1 : 75 000",  "1 : 100 000",   "1 : 200 000",   "1 : 250 000",   "1 : 500 000",
        "1 : 750 000", "1 : 1 000 000", "1 : 2 000 000", "1 : 5 000 000", "1 : 10 000 000"};
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const int id = 32782 + static_cast<int>(i);
        rows.push_back({"scale preset",
                        {"View", "Scale", presets[i]},
                        {"Вид", "Масштаб", presets[i]},
                        id,
                        id});
    }
    return rows;
}

struct MenuProgram {
    bool classic;
    bool russian;
};

class ProgramCommandBarMenu : public ::testing::TestWithParam<MenuProgram> {
protected:
    ProgramCommandBarMenu() {
        if (GetParam().classic) test::LinkClassicProgramFiles(home_.path());
    }

    // The program on its sample map with a receiver's port and a bookmark, so that the items
    // they enable are not greyed, playing `script`.
    std::string Run(const std::string& script) const {
        test::WriteFile(home_.path() / "maravel.settings",
                        "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nCOMport=dword:9\n");
        test::WriteFile(home_.path() / "bookmarks.dat",
                        "1|bookmark|0\nVaduz Castle|47.13900000|9.52400000\n");
        const std::string map =
            GetParam().classic ? std::string() : "'" + home_.SampleMap().string() + "'";
        return test::RunEditionTraced(home_, GetParam().classic,
                                      GetParam().russian ? "ru_RU.UTF-8" : "C", script, map);
    }

    test::ProgramHomeLinks home_;
};

// The lines that close every menu that a path of `depth` items left open.
std::string EscapesFromMenus(std::size_t depth) {
    std::string escapes;
    for (std::size_t i = 0; i < depth; ++i)
        escapes += test::kEscapeKey;
    return escapes;
}

TEST_P(ProgramCommandBarMenu, EveryItemRunsItsCommandByTaps) {
    test::MenuTaps menus([this](const std::string& script) { return Run(script); }, kMenuButtonTap);
    const auto expectedOf = [](const MenuRow& row) {
        return GetParam().classic ? row.classic : row.current;
    };
    // The greyed items go first, in the state the program starts in; a tap on one leaves its
    // menus open.
    std::vector<MenuRow> rows = CommandBarRows(GetParam().classic);
    std::stable_partition(rows.begin(), rows.end(), [&expectedOf](const MenuRow& row) {
        return expectedOf(row) == kItemGreyed;
    });
    std::vector<const MenuRow*> played;
    std::vector<test::StepsInTurn> turns;
    for (const MenuRow& row : rows) {
        if (expectedOf(row) == kItemAbsent) continue;
        const std::vector<std::string>& path = GetParam().russian ? row.russian : row.english;
        const std::optional<std::string> taps = menus.Taps(path);
        if (!taps) continue;
        const std::string closing =
            expectedOf(row) == kItemGreyed ? EscapesFromMenus(path.size()) : row.after;
        turns.push_back({row.before + *taps + closing, row.closesTheStart});
        played.push_back(&row);
    }
    const std::vector<std::string> traces =
        test::TracesInTurn([this](const std::string& script) { return Run(script); }, turns);
    for (std::size_t i = 0; i < played.size(); ++i) {
        const MenuRow& row = *played[i];
        const std::string& out = traces[i];
        // The commands that the row's own steps before the menu run come first.
        const std::size_t opened = out.find("\npopup bar ");
        if (opened == std::string::npos) {
            ADD_FAILURE() << row.what << ": no menu opened\n" << out;
            continue;
        }
        const std::vector<std::string> commands =
            test::LinesStartingWith(out.substr(opened), "command ");
        if (expectedOf(row) == kItemGreyed) {
            EXPECT_TRUE(commands.empty()) << row.what << "\n" << out;
        } else if (commands.empty()) {
            ADD_FAILURE() << row.what << ": no command\n" << out;
        } else {
            EXPECT_TRUE(
                commands.front().starts_with("command " + std::to_string(expectedOf(row)) + " "))
                << row.what << ": " << commands.front();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ProgramCommandBarMenu,
                         ::testing::Values(MenuProgram{false, false}, MenuProgram{false, true},
                                           MenuProgram{true, false}, MenuProgram{true, true}),
                         [](const ::testing::TestParamInfo<MenuProgram>& shown) {
                             return std::string(shown.param.classic ? "Classic" : "Current") +
                                    (shown.param.russian ? "Russian" : "English");
                         });

}  // namespace
}  // namespace mv
