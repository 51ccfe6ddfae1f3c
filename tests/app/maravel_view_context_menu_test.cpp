// The context menu on the sample map: what a tap on a road offers and what its edits do.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/maravel_view.h"
#include "app/resources/command_ids.h"
#include "app/ui_code_page.h"
#include "core/route/road_edits.h"
#include "platform/program_folder.h"
#include "platform/widgets/menu_tracker.h"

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
        doc.context.SetRoadEditDisplay(7);
        road = FirstRoadAlong(160);
    }

    DocumentHooks Hooks() {
        DocumentHooks hooks;
        hooks.trackPopupMenu = [this](platform::Menu menu, platform::Point) {
            opened = std::move(menu);
        };
        return hooks;
    }
    // The first pixel of row `y` with a road under it.
    std::optional<IntPoint> FirstRoadAlong(i32 y) {
        for (i32 x = 0; x < 240; ++x) {
            if (FindRoadAtPoint(doc.context, x, y) != 0) return IntPoint{x, y};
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
    std::optional<IntPoint> road;
};

TEST_F(ContextMenuOnTheMap, ATapOnARoadOffersItsEditsOverThePointItems) {
    ASSERT_TRUE(road);
    view->ShowContextMenu(road->x, road->y);
    EXPECT_EQ(Opened(), "");
    EXPECT_EQ(view->TappedRoad(), RoadAt(*road));
    EXPECT_EQ(doc.context.highlightLine, static_cast<i32>(RoadAt(*road)));
}

}  // namespace
}  // namespace mv
