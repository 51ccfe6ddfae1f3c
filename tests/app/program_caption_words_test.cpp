// Captions of the full-screen menus as a user sees them in the bookmarks dialog at both sizes
// and in both languages: the list's rows take the screen's width and show a name on one line,
// and the rename keyboard's labels are broken only between words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/traced_controls.h"
#include "support/file_contents.h"
#include "support/golden_image.h"
#include "ui/menus/menu_font_selector.h"

namespace mv {
namespace caption_words {
namespace {

constexpr const char* kOpenBookmarks = "command 32818\n";
constexpr i32 kControlFontPoints = 14;

struct Screen {
    const char* size;
    const char* dpi;
    const char* lang;
    i32 width;

    // The rows of ink of one line of the largest caption font, with room for its accents.
    i32 LineRows() const {
        return -MenuFontSelector::FontHeight(kControlFontPoints, std::stoi(dpi)) * 5 / 4;
    }
};

i32 Words(const std::string& caption) {
    std::istringstream in(caption);
    return static_cast<i32>(std::distance(std::istream_iterator<std::string>(in),
                                          std::istream_iterator<std::string>()));
}

test::ToolRun RunOnScreen(const test::ProgramHomeLinks& home, const Screen& screen,
                          const std::string& script) {
    test::WriteFile(home.path() / "script", script);
    return test::RunProgram(home,
                            std::string("LANG=") + screen.lang +
                                " MARAVEL_TRACE=1 MARAVEL_SCREEN=" + screen.size +
                                " MARAVEL_DPI=" + screen.dpi + " MARAVEL_SCRIPT='" +
                                (home.path() / "script").string() + "'",
                            "'" + home.SampleMap().string() + "' 2>&1");
}

TEST(ProgramCaptionWords, TheBookmarksListAndTheRenameKeyboardBreakCaptionsOnlyBetweenWords) {
    for (const Screen screen :
         {Screen{"240x320", "96", "C", 240}, Screen{"240x320", "96", "ru_RU.UTF-8", 240},
          Screen{"480x640", "192", "C", 480}, Screen{"480x640", "192", "ru_RU.UTF-8", 480}}) {
        SCOPED_TRACE(std::string(screen.size) + " " + screen.lang);
        const test::ProgramHomeLinks home;
        test::WriteFile(home.path() / "bookmarks.dat",
                        "1|bookmark|0\nKirchstrasse 2|47.13900000|9.52400000\n"
                        "Vaduz Castle|47.14100000|9.52100000\n");
        // The second row is chosen, so that its name is drawn in the chosen look.
        const std::string listShot = (home.path() / "list.png").string();
        const test::ToolRun list = RunOnScreen(
            home, screen, std::string(kOpenBookmarks) + "key Down\nshot " + listShot + "\nquit\n");
        ASSERT_EQ(list.status, 0) << list.out;
        const std::vector<test::TracedControl> controls = test::TracedControls(list.out);
        const auto row = std::find_if(controls.begin(), controls.end(), [](const auto& c) {
            return c.menu == "GeneratedBookmarks" && c.name == "Kirchstrasse 2";
        });
        ASSERT_NE(row, controls.end()) << list.out;
        EXPECT_EQ(row->left, 1);
        EXPECT_EQ(row->right, screen.width - 1);
        EXPECT_LE(test::CaptionInkRows(test::ReadPng(listShot), *row), screen.LineRows());

        const std::map<std::string, std::string> frame = test::TappedCentres(list.out)["bookmarks"];
        ASSERT_TRUE(frame.contains("edit")) << list.out;
        const std::string keysShot = (home.path() / "keys.png").string();
        const test::ToolRun keys = RunOnScreen(
            home, screen,
            std::string(kOpenBookmarks) + frame.at("edit") + "shot " + keysShot + "\nquit\n");
        ASSERT_EQ(keys.status, 0) << keys.out;
        const test::RgbImage keyboard = test::ReadPng(keysShot);
        // A key without a caption shows its characters, of which the first is its digit.
        std::set<std::string> captions;
        for (const test::TracedControl& control : test::TracedControls(keys.out)) {
            const bool key = std::isdigit(static_cast<unsigned char>(control.name[0])) != 0;
            const std::string caption = !control.text.empty() ? control.text
                                        : key                 ? control.name
                                                              : "";
            if (!control.menu.starts_with("alpha-") || caption.empty()) continue;
            SCOPED_TRACE(caption);
            captions.insert(caption);
            EXPECT_LE(test::CaptionInkRows(keyboard, control), Words(caption) * screen.LineRows());
        }
        EXPECT_GE(captions.size(), 11u) << keys.out;
    }
}

}  // namespace
}  // namespace caption_words
}  // namespace mv
