#include "app/resources/menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resources/command_ids.h"
#include "platform/widgets/menus/menu_tracker.h"
#include "support/device_trace_lines.h"

namespace mv {
namespace {

using platform::Menu;
using platform::MenuItemKind;

Menu Resource(u32 id) {
    std::optional<Menu> menu = LoadMenuResource(id);
    EXPECT_TRUE(menu.has_value()) << id;
    return menu.value_or(Menu{});
}

// The trace items of the menu and of each of its submenus, depth first.
void CollectItems(const Menu& menu, std::vector<std::string>& lines) {
    lines.push_back(platform::MenuTraceItems(menu));
    for (std::size_t i = 0; i < menu.Count(); ++i) {
        if (menu.Item(i).kind == MenuItemKind::kPopup) CollectItems(menu.Item(i).submenu, lines);
    }
}

std::vector<std::string> Items(const Menu& menu) {
    std::vector<std::string> lines;
    CollectItems(menu, lines);
    return lines;
}

// The item at the end of a path of texts; null when a text is missing.
const platform::MenuItem* ItemAt(Menu& menu, const std::vector<std::u16string>& path) {
    Menu* level = &menu;
    const platform::MenuItem* item = nullptr;
    for (const std::u16string& text : path) {
        if (level == nullptr) return nullptr;
        const std::optional<std::size_t> position = level->FindText(text);
        if (!position) return nullptr;
        item = &level->Item(*position);
        level = level->SubMenu(*position);
    }
    return item;
}

TEST(MenuResources, RussianMenusHoldTheEnglishCommandsInTheSameOrder) {
    EXPECT_EQ(Items(Resource(kMainMenu)), Items(Resource(kMainMenuRussian)));
    EXPECT_EQ(Items(Resource(kMapMenu)), Items(Resource(kMapMenuRussian)));
    for (const auto& [english, russian] :
         {std::pair{kPointMenuEnglish, kPointMenuRussian},
          std::pair{kNoTurnMenuEnglish, kNoTurnMenuRussian},
          std::pair{kSpeedMenuEnglish, kSpeedMenuRussian},
          std::pair{kOneWayMenuEnglish, kOneWayMenuRussian},
          std::pair{kSplitMenuEnglish, kSplitMenuRussian},
          std::pair{kFullScreenMenuEnglish, kFullScreenMenuRussian}}) {
        EXPECT_EQ(Items(Resource(english)), Items(Resource(russian))) << english;
    }
    EXPECT_EQ(LoadMenuResource(0), std::nullopt);
    EXPECT_EQ(LoadMenuResource(198), std::nullopt);
}

TEST(MenuResources, TheMainMenuIsOnePopupOfTheApplicationsCommands) {
    const std::vector<std::string> items = Items(Resource(kMainMenu));
    const std::vector<std::string> expected{
        ">",
        "57601 32802 32818 32803 - > > > > - 32800 57664 57670 57665",
        "32776 32777 32778 32798 32808 32819 > - 32878 32879 32881 32877 32868",
        "32782 32783 32784 32785 32786 32787 32788 32789 32790 32791 32792 32793 32794 32795 "
        "32796",
        "32812 32806",
        "32799 32801 302 32813",
        "32837 32840 32841 - 32839 32838 - 32860 32862 32882",
    };
    EXPECT_EQ(items, expected);
}

TEST(MenuResources, TheMapMenusFirstSubmenuHoldsWhatMenuModeOffers) {
    const std::vector<std::string> items = Items(Resource(kMapMenu));
    const std::vector<std::string> expected{
        ">",
        "32776 32808 > 32818 - > > 32881 - 207",
        "32782 32783 32784 32785 32786 32787 32788 32789 32790 32791 32792 32793 32794 32795 "
        "32796",
        "32812 32806",
        "32837 32840 32841 - 32839 32838",
    };
    EXPECT_EQ(items, expected);
}

TEST(MenuResources, ItemsAreFoundByTheirTextsInEitherLanguage) {
    const struct {
        u32 menu;
        std::vector<std::u16string> path;
        u32 command;
    } cases[] = {
        {kMainMenu, {u"Menu", u"Open maps..."}, kCommandOpenMaps},
        {kMainMenu, {u"Menu", u"View", u"Full Screen"}, kCommandFullScreen},
        {kMainMenu, {u"Menu", u"View", u"Scale", u"1 : 5 000"}, 32782},
        {kMainMenu, {u"Menu", u"View", u"Scale", u"1 : 10 000 000"}, 32796},
        {kMainMenu, {u"Menu", u"Route", u"Overview"}, kCommandRouteOverview},
        {kMainMenu, {u"Menu", u"GPS", u"Auto-Zoom"}, kCommandAutoZoom},
        {kMainMenu, {u"Menu", u"Traffic", u"Monitoring..."}, kCommandMonitoring},
        {kMainMenu, {u"Menu", u"About..."}, kCommandAbout},
        {kMainMenuRussian, {u"Меню", u"Вид", u"Полный экран"}, kCommandFullScreen},
        {kMainMenuRussian, {u"Меню", u"О программе..."}, kCommandAbout},
        {kMainMenuRussian, {u"Меню", u"Выход"}, kCommandExit},
        {kMapMenu, {u"Map", u"Close Menu"}, kCommandCloseMenu},
        {kMapMenu, {u"Map", u"Traffic", u"No Turn"}, kCommandNoTurn},
        {kMapMenuRussian, {u"Карта", u"Маршрут", u"Удалить"}, kCommandRouteRemove},
    };
    for (const auto& c : cases) {
        Menu menu = Resource(c.menu);
        const platform::MenuItem* item = ItemAt(menu, c.path);
        ASSERT_NE(item, nullptr) << c.menu << " " << ::testing::PrintToString(c.path.size());
        EXPECT_EQ(item->id, c.command) << c.menu;
    }
}

TEST(MenuResources, TheMapMenuIsTrackedWithTheStatesSetOnIt) {
    test::DeviceTraceLines trace;
    Menu menu = Resource(kMapMenu);
    Menu& popup = *menu.SubMenu(0);
    // No route, no bookmarks, the speed display on.
    popup.EnableMenuItem(kCommandRouteOverview, false);
    popup.EnableMenuItem(kCommandBookmarks, false);
    popup.CheckMenuItem(kCommandTrafficSpeed, true);
    platform::MenuTracker tracker = platform::MenuTracker::TrackPopup(
        popup, platform::Point{0, 0}, 0, platform::Rect{0, 0, 240, 320},
        platform::MenuMetricsForDpi(96), nullptr);
    EXPECT_EQ(tracker.LevelLayout(0).bounds.left, 0);
    EXPECT_EQ(tracker.LevelLayout(0).bounds.top, 0);
    // Route, then Traffic.
    tracker.Handle(platform::Message{
        .kind = platform::MessageKind::kKeyDown, .key = platform::key::kUp, .repeat = 4});
    tracker.Handle(
        platform::Message{.kind = platform::MessageKind::kKeyDown, .key = platform::key::kRight});
    tracker.Handle(
        platform::Message{.kind = platform::MessageKind::kKeyDown, .key = platform::key::kLeft});
    tracker.Handle(
        platform::Message{.kind = platform::MessageKind::kKeyDown, .key = platform::key::kDown});
    tracker.Handle(
        platform::Message{.kind = platform::MessageKind::kKeyDown, .key = platform::key::kRight});
    std::erase_if(trace.lines,
                  [](const std::string& line) { return line.starts_with("popup item "); });
    EXPECT_EQ(trace.lines, (std::vector<std::string>{
                               "popup track 32776 32808 > 32818~ - > > 32881 - 207",
                               "popup track 32812~ 32806",
                               "popup track 32837* 32840 32841 - 32839 32838",
                           }));
}

}  // namespace
}  // namespace mv
