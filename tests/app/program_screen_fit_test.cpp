// On a 480x640 screen of the default density the program's dialogs and Find's keyboard take the
// screen as they take a 240x320 one: the settings sheet spans it, and the captions of its
// buttons and of the keyboard's keys are twice as tall as on the smaller screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/traced_controls.h"
#include "support/file_contents.h"
#include "support/golden_image.h"
#include "support/tapped_places.h"

namespace mv {
namespace screen_fit {
namespace {

constexpr int kSheetFrame = 0;
constexpr int kFirstTab = 0x3020;
constexpr int kLastTab = kFirstTab + 4;
constexpr int kOk = 1;

struct Screen {
    const char* size;
    int scale;
};
constexpr Screen kSmall{"240x320", 1};
constexpr Screen kLarge{"480x640", 2};

test::ToolRun RunOn(const test::ProgramHomeLinks& home, const Screen& screen,
                    const std::string& script) {
    test::WriteFile(home.path() / "script", script);
    return test::RunProgram(home,
                            std::string("LANG=C MARAVEL_TRACE=1 MARAVEL_SCREEN=") + screen.size +
                                " MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
                            "'" + home.SampleMap().string() + "' 2>&1");
}

// How tall the settings sheet's OK is drawn on `screen`, with where its tabs and OK lie.
struct ShownSheet {
    test::TracedPlace firstTab, lastTab, ok;
    int okInkRows = 0;
};

ShownSheet SheetOn(const Screen& screen) {
    const test::ProgramHomeLinks home;
    const std::string shot = (home.path() / "sheet.png").string();
    const test::ToolRun run = RunOn(home, screen, "command 32800\nshot " + shot + "\nquit\n");
    EXPECT_EQ(run.status, 0) << run.out;
    ShownSheet shown;
    const auto place = [&](int control) {
        const std::optional<test::TracedPlace> at = test::PlaceOf(run.out, kSheetFrame, control);
        EXPECT_TRUE(at) << run.out;
        return at.value_or(test::TracedPlace{});
    };
    shown.firstTab = place(kFirstTab);
    shown.lastTab = place(kLastTab);
    shown.ok = place(kOk);
    shown.okInkRows = test::CaptionInkRows(
        test::ReadPng(shot), test::TracedControl{"", "", "", shown.ok.left, shown.ok.top,
                                                 shown.ok.right, shown.ok.bottom});
    return shown;
}

TEST(ProgramScreenFit, TheSettingsSheetSpansTheLargerScreenWithTextTwiceAsTall) {
    const ShownSheet small = SheetOn(kSmall);
    const ShownSheet large = SheetOn(kLarge);
    EXPECT_LE(large.firstTab.left, 2);
    EXPECT_GE(large.lastTab.right, 478);
    EXPECT_GE(large.ok.bottom, 600);
    EXPECT_EQ(large.ok.right - large.ok.left, 2 * (small.ok.right - small.ok.left));
    EXPECT_GT(small.okInkRows, 0);
    EXPECT_GE(large.okInkRows, 2 * small.okInkRows - 2);
}

// How many rows the caption of Find's key "2ABC" spans on `screen`, after Find and Address.
int KeyInkRows(const Screen& screen) {
    const test::ProgramHomeLinks home;
    const std::string shot = (home.path() / "keys.png").string();
    // Address is the index's second button, on the right of its first row.
    const test::ToolRun run =
        RunOn(home, screen,
              "command 32802\ntap " + std::to_string(180 * screen.scale) + " " +
                  std::to_string(47 * screen.scale) + "\nshot " + shot + "\nquit\n");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::vector<test::TracedControl> controls = test::TracedControls(run.out);
    const auto key = std::find_if(controls.begin(), controls.end(), [](const auto& c) {
        return c.menu == "alpha-eng-cap" && c.text == "2ABC";
    });
    if (key == controls.end()) {
        ADD_FAILURE() << run.out;
        return 0;
    }
    return test::CaptionInkRows(test::ReadPng(shot), *key);
}

TEST(ProgramScreenFit, FindsKeyLabelsGrowWithTheirKeys) {
    const int small = KeyInkRows(kSmall);
    EXPECT_GT(small, 0);
    EXPECT_GE(KeyInkRows(kLarge), 2 * small - 2);
}

}  // namespace
}  // namespace screen_fit
}  // namespace mv
