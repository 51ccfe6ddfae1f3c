// The buttons of the About box, of a message box and of the settings sheet (its page tabs, OK and
// Cancel) as a user works them in both editions: the dialog opened from the command bar's menu
// by taps, then a tap on the button where the trace placed it; what the dialog made of it. An
// edition's buttons take their turns in a start they share.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/dialog_closing.h"
#include "app/edition_program_run.h"
#include "app/program_run.h"
#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/steps_in_turn.h"
#include "support/tapped_menus.h"
#include "support/tapped_places.h"

namespace mv {
namespace {

// The Menu button: the bar's first 48 pixels along the bottom 26 rows of the 240x320 screen.
constexpr const char* kMenuTap = "tap 24 307\n";
// Message boxes and the settings sheet's frame are dialogs without an id of their own.
constexpr int kFrameDialog = 0;
constexpr int kAboutDialog = 100;

struct ButtonRow {
    const char* what;
    bool classic;
    // Before the menu: the One Way edit of a road from its context menu, which the close asks
    // to save, and a box left waiting for a tap.
    bool roadEdit;
    std::vector<std::string> menuPath;
    int dialog;
    int control;
    std::string traced;
};

std::vector<ButtonRow> ButtonRows() {
    std::vector<ButtonRow> rows{
        {"about, OK", false, false, {"About..."}, kAboutDialog, 1, "dialog 100 end 1"},
        {"older about, OK", true, false, {"About..."}, kAboutDialog, 1, "dialog 100 end 1"},
        {"save at exit, Yes",
         false,
         true,
         {"Exit"},
         kFrameDialog,
         6,
         "msgbox question yesnocancel \"Save Traffic Conditions?\" -> yes"},
        {"save at exit, No",
         false,
         true,
         {"Exit"},
         kFrameDialog,
         7,
         "msgbox question yesnocancel \"Save Traffic Conditions?\" -> no"},
        {"save at exit, Cancel",
         false,
         true,
         {"Exit"},
         kFrameDialog,
         2,
         "msgbox question yesnocancel \"Save Traffic Conditions?\" -> cancel"},
    };
    for (const bool classic : {false, true}) {
        for (int page = 1; page < 5; ++page) {
            rows.push_back({"settings page tab",
                            classic,
                            false,
                            {"Settings..."},
                            kFrameDialog,
                            0x3020 + page,
                            "sheet \"Settings\" page " + std::to_string(page)});
        }
        rows.push_back(
            {"settings OK", classic, false, {"Settings..."}, kFrameDialog, 1, "sheet end ok"});
        rows.push_back({"settings Cancel",
                        classic,
                        false,
                        {"Settings..."},
                        kFrameDialog,
                        2,
                        "sheet end cancel"});
    }
    return rows;
}

// A program folder for one edition, whose runs start on a road of Vaduz at 1 : 5 000 with
// every road edit shown.
class ButtonsHome {
public:
    explicit ButtonsHome(bool classic) : classic_(classic) {
        if (classic) test::LinkClassicProgramFiles(home_.path());
    }

    std::string Run(const std::string& script) const {
        std::string settings =
            "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nShowTraffic=dword:7\n";
        if (!classic_) {
            settings +=
                "StartLat=dword:82320199\nStartLon=dword:16598081\n"
                "StartScale=dword:5000\nRecentFile=string:" +
                home_.SampleMap().string() + "\n";
        }
        std::filesystem::remove(EditsFile());
        // A folder in the file's place: no write of the edits can succeed.
        if (editsBlocked_) std::filesystem::create_directory(EditsFile());
        test::WriteFile(home_.path() / "maravel.settings", settings);
        return test::RunEditionTraced(home_, classic_, "C", script);
    }

    // The file the map's road edits are saved to.
    std::filesystem::path EditsFile() const {
        return home_.path() / (classic_ ? "li-classic.user.upd" : "liechtenstein.user.upd");
    }
    void BlockEdits() { editsBlocked_ = true; }

private:
    bool classic_;
    bool editsBlocked_ = false;
    test::ProgramHomeLinks home_;
};

TEST(ProgramDialogButtons, EachButtonDoesItsWorkByATap) {
    const ButtonsHome homes[] = {ButtonsHome(false), ButtonsHome(true)};
    const auto run = [&homes](bool classic) {
        return [&home = homes[classic ? 1 : 0]](const std::string& script) {
            return home.Run(script);
        };
    };
    test::MenuTaps bars[] = {test::MenuTaps(run(false), kMenuTap),
                             test::MenuTaps(run(true), kMenuTap)};
    test::MenuTaps roadMenu(run(false), "tap 0 26\n");
    const std::optional<std::string> roadEdit = roadMenu.Taps({"One Way"});
    ASSERT_TRUE(roadEdit);
    const std::vector<ButtonRow> rows = ButtonRows();
    for (const bool classic : {false, true}) {
        // The trace of each opening, where the dialog placed its buttons.
        std::map<std::string, std::string> opened;
        std::vector<const ButtonRow*> played;
        std::vector<test::StepsInTurn> turns;
        for (const ButtonRow& row : rows) {
            if (row.classic != classic) continue;
            const std::optional<std::string> menu = bars[classic ? 1 : 0].Taps(row.menuPath);
            if (!menu) continue;
            const std::string opening = (row.roadEdit ? *roadEdit + "answer wait\n" : "") + *menu;
            if (!opened.contains(opening)) opened[opening] = run(classic)(opening);
            const std::optional<std::string> tap =
                test::TapOnPlace(opened[opening], row.dialog, row.control);
            if (!tap) {
                ADD_FAILURE() << row.what << ": no place of control " << row.control;
                continue;
            }
            // A box asked at the exit ends the program or leaves the road edit that asks it
            // again; a page tab leaves the sheet open.
            const std::string page = row.traced.starts_with("sheet \"") ? test::kEscapeKey : "";
            turns.push_back({opening + *tap + page, row.roadEdit});
            played.push_back(&row);
        }
        const std::vector<std::string> traces = test::TracesInTurn(run(classic), turns);
        for (std::size_t i = 0; i < played.size(); ++i) {
            EXPECT_TRUE(test::Has(traces[i], "\n" + played[i]->traced + "\n"))
                << played[i]->what << "\n"
                << traces[i];
        }
    }
}

// Yes at the exit over road edits that cannot be written: the file is said with its path, and
// the program ends all the same, as the user asked.
TEST(ProgramDialogButtons, YesAtTheExitOverEditsThatCannotBeWrittenSaysSoAndEnds) {
    for (const bool classic : {false, true}) {
        ButtonsHome home(classic);
        const test::TracedRun run = [&home](const std::string& script) { return home.Run(script); };
        // The older edition edits the road that the stylus touches after the command is picked.
        const std::optional<std::string> edit =
            classic ? std::optional<std::string>("pick 32844\nrdown 84 152\nrup 84 152\n")
                    : test::MenuTaps(run, "tap 0 26\n").Taps({"One Way"});
        const std::optional<std::string> exit = test::MenuTaps(run, kMenuTap).Taps({"Exit"});
        ASSERT_TRUE(edit && exit);
        const std::string opening = *edit + "answer wait\n" + *exit;
        const std::optional<std::string> yes = test::TapOnPlace(run(opening), kFrameDialog, 6);
        ASSERT_TRUE(yes) << classic;
        home.BlockEdits();
        const std::string trace = run(opening + *yes);
        EXPECT_TRUE(test::Has(trace,
                              "msgbox question yesnocancel \"Save Traffic Conditions?\" -> yes\n"
                              "msgbox exclamation ok \"Cannot save <" +
                                  home.EditsFile().string() + ">\" -> ok\n"))
            << classic << trace;
        EXPECT_EQ(test::LinesStartingWith(trace, "msgbox question").size(), 1u) << classic << trace;
    }
}

}  // namespace
}  // namespace mv
