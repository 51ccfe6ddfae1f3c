// The context menu on the sample map: what a tap on a road offers and what its edits do.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/resources/command_ids.h"
#include "app/shell/ui_code_page.h"
#include "app/view/maravel_view.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/road_edits.h"
#include "platform/files/program_folder.h"
#include "platform/widgets/menus/menu_tracker.h"

namespace mv {
namespace {

// The program's view over the sample map at 1 : 5 000 with every road edit shown; the menus it
// opens are kept instead of tracked.
class ContextMenuOnTheMap : public ::testing::Test {
protected:
    ContextMenuOnTheMap() : display(platform::MakeHeadlessBackend(), {240, 320}), doc(Hooks()) {
        SetUiCodePage(kEnglishCodePage);
        EXPECT_EQ(doc.Open(platform::ProgramFolder() / "liechtenstein.qmf", 240, 320), 0);
        view.emplace(doc, display.MainWindow(), false);
        view->OnSize(240, 320);
        doc.context.SetScale(5000);
        doc.context.MoveToGeoPoint(47.1660 * kRadiansPerDegree, 9.5100 * kRadiansPerDegree);
        doc.context.SetRoadEditDisplay(7);
    }

    DocumentHooks Hooks() {
        DocumentHooks hooks;
        hooks.trackPopupMenu = [this](platform::Menu menu, platform::Point) {
            opened = std::move(menu);
        };
        return hooks;
    }
    // A pixel of the bottom row with no road near it.
    std::optional<IntPoint> OffTheRoads() {
        for (i32 x = 0; x < 240; x += 8) {
            if (FindRoadAtPoint(doc.context, x, 300) == 0) return IntPoint{x, 300};
        }
        return std::nullopt;
    }
    std::string Opened() const { return opened ? platform::MenuTraceItems(*opened) : "none"; }
    u32 RoadAt(IntPoint p) {
        return static_cast<u32>(std::abs(FindRoadAtPoint(doc.context, p.x, p.y)));
    }

    platform::Display display;
    MaravelDoc doc;
    std::optional<MaravelView> view;
    std::optional<platform::Menu> opened;
    // Road 1602 of the sample map, tapped on its reverse side.
    const IntPoint road{120, 160};
};

TEST_F(ContextMenuOnTheMap, ATapOnARoadOffersItsEditsAndHighlightsIt) {
    view->ShowContextMenu(road.x, road.y);
    EXPECT_EQ(Opened(),
              "32843 - 32845 - 32824 32825* 32826 32827 32828 32829 32830 32831 32832 32834 "
              "32823 - 32859 - 32854 - 32804 32805 - 32779");
    EXPECT_EQ(view->TappedRoad(), 1602u);
    EXPECT_EQ(doc.context.highlightLine, 1602);
}

TEST_F(ContextMenuOnTheMap, ASpeedOnTheRoadSetsBothDirectionsAndMarksTheDocumentModified) {
    view->ShowContextMenu(road.x, road.y);
    view->OnCommand(kCommandNoWay + 5);
    i32 forward = -1, backward = -1;
    ASSERT_NE(GetRoadSpeedClasses(doc.context, 1602, forward, backward), 0);
    EXPECT_EQ(forward, 50);
    EXPECT_EQ(backward, 50);
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(view->TappedRoad(), 0u);
    EXPECT_EQ(doc.context.highlightLine, 0);
}

// Split, the speed changes only the tapped side (the reverse one here) and ends the split.
TEST_F(ContextMenuOnTheMap, ASpeedOnTheSplitRoadChangesOnlyTheTappedSide) {
    view->ShowContextMenu(road.x, road.y);
    view->OnCommand(kCommandSplitTraffic);
    EXPECT_EQ(doc.context.splitRoad, 1602u);
    view->ShowContextMenu(road.x, road.y);
    EXPECT_EQ(Opened().find("32859"), std::string::npos) << "split already";
    view->OnCommand(kCommandNoWay + 3);
    i32 forward = -1, backward = -1;
    ASSERT_NE(GetRoadSpeedClasses(doc.context, 1602, forward, backward), 0);
    EXPECT_EQ(forward, 20);
    EXPECT_EQ(backward, 30);
    EXPECT_EQ(doc.context.splitRoad, 0u);
}

TEST_F(ContextMenuOnTheMap, OneWayStepsTheRoadsCode) {
    view->ShowContextMenu(road.x, road.y);
    view->OnCommand(kCommandOneWayEdit);
    EXPECT_EQ(GetRoadOneWay(doc.context, 1602), 1);
    EXPECT_TRUE(doc.modified);
}

// The second tap of a no-turn edit opens no menu; off any road it drops the edit.
TEST_F(ContextMenuOnTheMap, ANoTurnWaitsForASecondTapThatOpensNoMenu) {
    view->ShowContextMenu(road.x, road.y);
    view->OnCommand(kCommandNoTurnEdit);
    EXPECT_EQ(view->PendingNoTurnRoad(), 1602u);
    EXPECT_EQ(doc.context.highlightLine, 1602);
    opened.reset();
    const std::optional<IntPoint> off = OffTheRoads();
    ASSERT_TRUE(off);
    view->ShowContextMenu(off->x, off->y);
    EXPECT_EQ(Opened(), "none");
    EXPECT_EQ(view->PendingNoTurnRoad(), 0u);
    EXPECT_FALSE(doc.modified);
}

// Road 1423 meets road 1602: the second tap on it turns the restriction on, with no menu.
TEST_F(ContextMenuOnTheMap, ANoTurnFromOneRoadOntoTheNextTakesTwoTaps) {
    std::optional<IntPoint> next;
    for (i32 y = 100; y < 220 && !next; y += 3) {
        for (i32 x = 60; x < 180 && !next; x += 3) {
            if (RoadAt({x, y}) == 1423) next = IntPoint{x, y};
        }
    }
    ASSERT_TRUE(next);
    view->ShowContextMenu(road.x, road.y);
    view->OnCommand(kCommandNoTurnEdit);
    opened.reset();
    view->ShowContextMenu(next->x, next->y);
    EXPECT_EQ(Opened(), "none");
    EXPECT_EQ(view->PendingNoTurnRoad(), 0u);
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(doc.context.highlightLine, 0);
}

// A road kept from the routing chart that was loaded before is another map's line: dropped.
TEST_F(ContextMenuOnTheMap, RoadsOfAReplacedRoutingChartAreDropped) {
    view->ShowContextMenu(road.x, road.y);
    doc.context.OnRoutingChartLoaded();
    view->OnCommand(kCommandNoWay);
    i32 forward = -1, backward = -1;
    GetRoadSpeedClasses(doc.context, 1602, forward, backward);
    EXPECT_EQ(forward, 20) << "no edit landed";
    EXPECT_FALSE(doc.modified);

    view->ShowContextMenu(road.x, road.y);
    view->OnCommand(kCommandNoTurnEdit);
    doc.context.OnRoutingChartLoaded();
    view->ShowContextMenu(road.x, road.y);
    EXPECT_EQ(view->PendingNoTurnRoad(), 0u);
    EXPECT_FALSE(doc.modified);
}

// Add Bookmark opens the bookmarks on the bookmark it made at the tapped point, for its name to
// be typed; the Bookmarks command opens them on none.
TEST_F(ContextMenuOnTheMap, AddBookmarkOpensTheBookmarksOnTheNewOne) {
    std::vector<const BookmarkNode*> openedOn;
    doc.dialogs.bookmarks = [&openedOn](platform::HWND, bool, BookmarkNode* added) {
        openedOn.push_back(added);
        return BookmarksDialogResult{};
    };
    view->ShowContextMenu(road.x, road.y);
    view->OnCommand(kCommandAddBookmark);
    ASSERT_EQ(doc.context.bookmarks.size(), 1u);
    doc.OnCommand(kCommandBookmarks);
    EXPECT_EQ(openedOn,
              (std::vector<const BookmarkNode*>{&doc.context.bookmarks.front(), nullptr}));
    EXPECT_EQ(view->TappedRoad(), 0u);
}

// A highlight index that is no line of the routing chart draws nothing and is cleared.
TEST_F(ContextMenuOnTheMap, AHighlightOutsideTheChartsLinesDrawsNothing) {
    for (const i32 line : {-5, 1 << 30}) {
        doc.context.highlightLine = line;
        doc.context.redraw = true;
        display.MainWindow().Invalidate();
        doc.context.Paint(display.MainWindow().GetDC().get(), display.MainWindow().ClientRect());
        EXPECT_EQ(doc.context.highlightLine, 0) << line;
    }
}

}  // namespace
}  // namespace mv
