// The older bookmarks dialog's grid without a screen: its shape, its pages, the selection after a
// deletion and where Up and Down move the keys.
#include "app/dialogs/classic/bookmarks_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace mv::classic {
namespace {

constexpr i64 B = kGridBack;
constexpr i64 F = kGridForward;

TEST(BookmarksGridShape, ColumnsAndRowsAreTheClientInCellsWithAtMostTenSlots) {
    const struct {
        const char* what;
        i32 width, height, cellWidth, cellHeight;
        GridShape shape;
    } cases[] = {
        {"the templates' screen", 238, 298, 119, 42, {2, 7, 10}},
        {"three columns of nine", 240, 250, 80, 50, {3, 5, 9}},
        {"more cells than buttons", 480, 640, 80, 40, {6, 16, 10}},
        // A client smaller than a cell divided by zero columns or grid rows; one or two grid
        // buttons never paged on.
        {"a client smaller than a cell", 50, 30, 119, 42, {1, 5, 3}},
        {"two columns, too low", 240, 90, 119, 42, {2, 4, 4}},
        {"three columns, too low", 240, 40, 80, 42, {3, 3, 3}},
        {"a cell of no size", 240, 320, 0, 0, {1, 5, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridShapeFor(c.width, c.height, c.cellWidth, c.cellHeight), c.shape) << c.what;
}

TEST(BookmarksGridShape, CommandsFillTwoRowsUnderTheGridInThirds) {
    const GridShape shape = GridShapeFor(238, 298, 119, 42);
    const std::array<platform::Rect, 6> places = CommandPlaces(shape, 238, 298);
    // rh 42, tw 77, bh 37: the upper row at 298 - 80, the lower at 298 - 40.
    const std::array<platform::Rect, 6> expected{{{0, 218, 77, 255},
                                                  {80, 218, 157, 255},
                                                  {160, 218, 238, 255},
                                                  {0, 258, 77, 295},
                                                  {80, 258, 157, 295},
                                                  {160, 258, 238, 295}}};
    EXPECT_EQ(places, expected);
    // Cells 42 high, each button a pixel larger than its cell; of three columns in 239 the first
    // takes one of the two pixels the division leaves.
    EXPECT_EQ(GridPlace(shape, 238, 298, 0), (platform::Rect{0, 0, 120, 43}));
    EXPECT_EQ(GridPlace(shape, 238, 298, 9), (platform::Rect{119, 168, 239, 211}));
    const GridShape three = GridShapeFor(239, 298, 79, 42);
    EXPECT_EQ(GridPlace(three, 239, 298, 0), (platform::Rect{0, 0, 81, 43}));
    EXPECT_EQ(GridPlace(three, 239, 298, 1), (platform::Rect{80, 0, 160, 43}));
    EXPECT_EQ(GridPlace(three, 239, 298, 2), (platform::Rect{159, 0, 239, 43}));
}

std::vector<i64> Indexes(i64 from, i64 to) {
    std::vector<i64> shown;
    for (i64 i = from; i <= to; ++i)
        shown.push_back(i);
    return shown;
}

std::vector<i64> Page(std::vector<i64> before, std::vector<i64> indexes, std::vector<i64> after) {
    before.insert(before.end(), indexes.begin(), indexes.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

TEST(BookmarksGridPages, TwentyFiveOnTenSlotsMakeThreePages) {
    EXPECT_EQ(PageContents(0, 25, 10), Page({}, Indexes(0, 8), {F}));
    const i32 second = NextPageStart(0, 10);
    EXPECT_EQ(second, 8);
    EXPECT_EQ(PageContents(second, 25, 10), Page({B}, Indexes(9, 16), {F}));
    const i32 third = NextPageStart(second, 10);
    EXPECT_EQ(third, 16);
    EXPECT_EQ(PageContents(third, 25, 10), Page({B}, Indexes(17, 24), {}))
        << "the last slot hidden";
    EXPECT_EQ(PreviousPageStart(third, 10), second);
    EXPECT_EQ(PreviousPageStart(second, 10), 0);
    EXPECT_EQ(PreviousPageStart(3, 10), 0);
}

TEST(BookmarksGridPages, ExactlyTenFillTheSlotsWithoutForward) {
    EXPECT_EQ(PageContents(0, 10, 10), Indexes(0, 9));
    EXPECT_EQ(PageContents(0, 11, 10), Page({}, Indexes(0, 8), {F}));
    EXPECT_EQ(PageContents(0, 0, 10), std::vector<i64>{});
    EXPECT_EQ(PageContents(-1, 5, 10), std::vector<i64>{});
}

// Forward from the first page until no ">>" is left: every bookmark shows on some page.
TEST(BookmarksGridPages, ForwardPagingEndsAndShowsEveryBookmarkOnEveryShape) {
    for (const GridShape& shape :
         {GridShapeFor(50, 30, 119, 42), GridShapeFor(240, 40, 80, 42),
          GridShapeFor(240, 90, 119, 42), GridShapeFor(238, 298, 119, 42)}) {
        for (const i32 count : {1, 2, 3, 4, 11, 25}) {
            std::set<i64> seen;
            i32 pageStart = 0;
            for (i32 page = 0; page <= count; ++page) {
                const std::vector<i64> shown = PageContents(pageStart, count, shape.slots);
                for (const i64 item : shown) {
                    if (item >= 0) seen.insert(item);
                }
                if (shown.empty() || shown.back() != F) break;
                pageStart = NextPageStart(pageStart, shape.slots);
            }
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(count))
                << shape.slots << " slots, " << count << " bookmarks";
        }
    }
}

TEST(BookmarksGridPages, ABookmarkOpensOnThePageThatPagingShowsItOn) {
    for (const i32 count : {1, 9, 10, 11, 25}) {
        for (i32 index = 0; index < count; ++index) {
            const i32 pageStart = PageStartShowing(index, count, 10);
            const std::vector<i64> shown = PageContents(pageStart, count, 10);
            const auto at = std::ranges::find(shown, index);
            ASSERT_NE(at, shown.end()) << index << " of " << count;
            EXPECT_EQ(at - shown.begin(), index - pageStart) << index << " of " << count;
        }
    }
    EXPECT_EQ(PageStartShowing(8, 25, 10), 0);
    EXPECT_EQ(PageStartShowing(9, 25, 10), 8);
    EXPECT_EQ(PageStartShowing(17, 25, 10), 16);
}

TEST(BookmarksGridPages, ADeletionLeavingFewerThanThreeGoesBackAPage) {
    const struct {
        const char* what;
        i32 pageStart, slot, count;
        PageSelection after;
    } cases[] = {
        {"one left on a later page: back, the last slot", 8, 1, 10, {0, 9}},
        {"two left on a later page: back", 8, 2, 10, {0, 9}},
        {"three left on a later page: the page stays", 8, 1, 11, {8, 1}},
        {"the last of a later page: back a button", 8, 3, 11, {8, 2}},
        {"the last of the first page: back a button", 0, 4, 4, {0, 3}},
        {"within the first page: stays", 0, 2, 9, {0, 2}},
        {"the only one: none", 0, 0, 0, {0, -1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectionAfterDelete(c.pageStart, c.slot, c.count, 10), c.after) << c.what;
}

TEST(BookmarksGridFocus, UpAndDownFollowTheTable) {
    const GridShape two = GridShapeFor(238, 298, 119, 42);   // 2 columns, 7 rows
    const GridShape three = GridShapeFor(240, 250, 80, 50);  // 3 columns, 5 rows
    const GridShape one = GridShapeFor(100, 298, 100, 42);   // 1 column, 7 rows
    const GridShape four = GridShapeFor(320, 250, 80, 50);   // 4 columns, 5 rows
    const struct {
        const char* what;
        const GridShape& shape;
        u32 from;
        bool up;
        i32 used;
        bool empty;
        std::optional<u32> target;
    } cases[] = {
        {"grid up a row", three, 1074, true, 9, false, 1071},
        {"grid top row, column 0, up", three, 1070, true, 9, false, kBookmarksClose},
        {"grid top row, column 1, up", three, 1071, true, 9, false, kBookmarksFinish},
        {"grid top row, column 2, up", three, 1072, true, 9, false, kBookmarksDelete},
        {"grid down a row", three, 1071, false, 9, false, 1074},
        {"grid down past the used, column 0", three, 1073, false, 5, false, kBookmarksStart},
        {"grid down past the used, column 1", three, 1074, false, 5, false, kBookmarksRename},
        {"grid down past the used, column 2", three, 1072, false, 5, false, kBookmarksShow},
        {"Start up: row rows - 3, column 0", three, kBookmarksStart, true, 9, false, 1076},
        {"Start up, moved up to a used row", three, kBookmarksStart, true, 5, false, 1073},
        {"Start up, no bookmarks", three, kBookmarksStart, true, 0, true, kBookmarksClose},
        {"Start down", three, kBookmarksStart, false, 9, false, kBookmarksFinish},
        {"Rename up: column 1", three, kBookmarksRename, true, 9, false, 1077},
        {"Rename up, one column: column 0", one, kBookmarksRename, true, 5, false, 1074},
        {"Rename down", three, kBookmarksRename, false, 9, false, kBookmarksDelete},
        {"Show up: column 2", three, kBookmarksShow, true, 9, false, 1078},
        {"Show up, two columns: Delete", two, kBookmarksShow, true, 9, false, kBookmarksDelete},
        {"Show up, no bookmarks", three, kBookmarksShow, true, 0, true, kBookmarksClose},
        {"Show down", three, kBookmarksShow, false, 9, false, kBookmarksClose},
        {"Finish up", three, kBookmarksFinish, true, 9, false, kBookmarksStart},
        {"Finish down", three, kBookmarksFinish, false, 9, false, 1071},
        {"Finish down, one column", one, kBookmarksFinish, false, 5, false, 1070},
        {"Finish down, one in use", three, kBookmarksFinish, false, 1, false, 1070},
        {"Finish down, no bookmarks", three, kBookmarksFinish, false, 0, true, kBookmarksClose},
        {"Delete up", three, kBookmarksDelete, true, 9, false, kBookmarksRename},
        {"Delete down", three, kBookmarksDelete, false, 9, false, 1072},
        {"Delete down, two in use: the second", three, kBookmarksDelete, false, 2, false, 1071},
        {"Delete down, two columns: Show", two, kBookmarksDelete, false, 9, false, kBookmarksShow},
        {"Close up", three, kBookmarksClose, true, 9, false, kBookmarksShow},
        {"Close down, three columns", three, kBookmarksClose, false, 9, false, 1070},
        {"Close down, four columns", four, kBookmarksClose, false, 10, false, 1073},
        {"Close down, no bookmarks", three, kBookmarksClose, false, 0, true, kBookmarksClose},
        {"not the grid's", three, kBookmarksRenameEdit, true, 9, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FocusTarget(c.from, c.up, c.shape, c.used, c.empty), c.target) << c.what;
}

}  // namespace
}  // namespace mv::classic
