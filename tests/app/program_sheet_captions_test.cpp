// The settings sheet's captions as a user sees them at 240x320 in English and Russian: a tab's
// or a drop-down list's text that does not fit is drawn whole on a smaller font or ends with an
// ellipsis, never cut off at the control's edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/file_contents.h"
#include "support/golden_image.h"
#include "support/tapped_places.h"

namespace mv {
namespace sheet_captions {
namespace {

constexpr int kSheetFrame = 0;
constexpr int kFirstTab = 0x3020;
constexpr int kTabs = 5;

// A dark pixel: text, or a line the control draws.
bool Ink(const test::RgbImage& image, int x, int y) {
    const u8* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
    return p[0] + p[1] + p[2] < 3 * 128;
}

// Whether any of columns `left` to `right` (outside) between rows `top` and `bottom` is ink.
bool InkIn(const test::RgbImage& image, int left, int right, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (Ink(image, x, y)) return true;
        }
    }
    return false;
}

TEST(ProgramSheetCaptions, TabsAndDropDownListsShowTheirTextWithinThem) {
    // The View page of the English and the Russian template, with its lists of longest texts.
    const struct {
        const char* lang;
        int page;
    } cases[] = {{"C", 240}, {"ru_RU.UTF-8", 241}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const test::ProgramHomeLinks home;
        const std::string shot = (home.path() / "sheet.png").string();
        test::WriteFile(home.path() / "script", "command 32800\nshot " + shot + "\nquit\n");
        const test::ToolRun run =
            test::RunProgram(home,
                             std::string("LANG=") + c.lang + " MARAVEL_TRACE=1 MARAVEL_SCRIPT='" +
                                 (home.path() / "script").string() + "'",
                             "'" + home.SampleMap().string() + "' 2>&1");
        ASSERT_EQ(run.status, 0) << run.out;
        const test::RgbImage image = test::ReadPng(shot);
        // The column inside a tab's right outline stays clear of its caption.
        for (int tab = 0; tab < kTabs; ++tab) {
            SCOPED_TRACE(tab);
            const std::optional<test::TracedPlace> place =
                test::PlaceOf(run.out, kSheetFrame, kFirstTab + tab);
            ASSERT_TRUE(place) << run.out;
            EXPECT_FALSE(InkIn(image, place->right - 2, place->right - 1, place->top + 4,
                               place->bottom - 2));
        }
        // The two columns before a list's arrow box stay clear of the item shown.
        for (const int list : {1021, 1010, 1105, 1123, 1125}) {
            SCOPED_TRACE(list);
            const std::optional<test::TracedPlace> place = test::PlaceOf(run.out, c.page, list);
            ASSERT_TRUE(place) << run.out;
            const int arrow = place->right - (place->bottom - place->top);
            EXPECT_FALSE(InkIn(image, arrow - 2, arrow, place->top + 2, place->bottom - 2));
        }
    }
}

}  // namespace
}  // namespace sheet_captions
}  // namespace mv
