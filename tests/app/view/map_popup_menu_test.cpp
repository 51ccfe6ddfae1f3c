#include "app/view/map_popup_menu.h"

#include <gtest/gtest.h>

#include "app/resources/command_ids.h"
#include "app/shell/ui_code_page.h"
#include "platform/widgets/menus/menu_tracker.h"

namespace mv {
namespace {

// The menu's items as the trace shows them: '~' greyed, '*' checked.
TEST(MapPopupMenu, ItsItemsFollowTheMap) {
    SetUiCodePage(kEnglishCodePage);
    const std::string scales =
        "32782 32783 32784 32785 32786 32787 32788 32789 32790 32791 "
        "32792 32793 32794 32795 32796";
    const struct {
        const char* what;
        MapMenuState state;
        // The menu, its Route submenu and its Traffic submenu.
        std::string items;
        std::string route;
        std::string traffic;
    } cases[] = {
        {"nothing to act on",
         {},
         "32776 32808~ > 32818~ - > > 32881 - 207",
         "32812~ 32806~",
         "32837 32840 32841 - 32839~ 32838~"},
        {"a route end, a turned view, bookmarks",
         {.routeEnd = true, .rotated = true, .bookmarks = true},
         "32776 32808 > 32818 - > > 32881 - 207",
         "32812 32806",
         "32837 32840 32841 - 32839~ 32838~"},
        {"unsaved edits shown as one-way and speed",
         {.trafficEdits = true, .roadEditBits = 5},
         "32776 32808~ > 32818~ - > > 32881 - 207",
         "32812~ 32806~",
         "32837* 32840* 32841 - 32839 32838"},
        {"no turns shown",
         {.roadEditBits = 2},
         "32776 32808~ > 32818~ - > > 32881 - 207",
         "32812~ 32806~",
         "32837 32840 32841* - 32839~ 32838~"},
    };
    for (const auto& c : cases) {
        platform::Menu menu = MapPopupMenu(c.state);
        EXPECT_EQ(platform::MenuTraceItems(menu), c.items) << c.what;
        ASSERT_NE(menu.SubMenu(5), nullptr);
        ASSERT_NE(menu.SubMenu(6), nullptr);
        EXPECT_EQ(platform::MenuTraceItems(*menu.SubMenu(5)), c.route) << c.what;
        EXPECT_EQ(platform::MenuTraceItems(*menu.SubMenu(6)), c.traffic) << c.what;
    }
    platform::Menu menu = MapPopupMenu({});
    const platform::Menu* scale = menu.SubMenu(2);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(platform::MenuTraceItems(*scale), scales) << "the scales are always there";
}

TEST(MapPopupMenu, SpeaksTheInterfacesLanguage) {
    SetUiCodePage(kRussianCodePage);
    EXPECT_EQ(MapPopupMenu({}).Item(0).text, u"Обзор");
    SetUiCodePage(kEnglishCodePage);
    EXPECT_EQ(MapPopupMenu({}).Item(0).text, u"Overview");
}

}  // namespace
}  // namespace mv
