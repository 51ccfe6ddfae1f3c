#include "app/view/context_menu.h"

#include <gtest/gtest.h>

#include "platform/widgets/menus/menu_tracker.h"

namespace mv {
namespace {

constexpr const char* kPoint = "32854 - 32804 32805 - 32779";
constexpr const char* kSpeeds = "32824 32825 32826 32827 32828 32829 32830 32831 32832 32834 32823";

std::string Speeds(const std::string& checked) {
    std::string items = kSpeeds;
    if (!checked.empty()) items.insert(items.find(checked) + checked.size(), "*");
    return items;
}

// The menu's items as the trace shows them: '~' greyed, '*' checked, '-' a separator.
TEST(ContextMenu, OffersThePointAndTheEditsOfTheRoadShown) {
    const ContextMenuState road{.displayBits = 7, .road = true, .forward = 50, .backward = 50};
    const struct {
        const char* what;
        ContextMenuState state;
        std::string items;
    } cases[] = {
        {"no road-edit display", {}, kPoint},
        {"full screen", {.fullScreen = true}, std::string("32868* - ") + kPoint},
        {"every edit of a road at 50 km/h", road,
         "32843 - 32845 - " + Speeds("32828") + " - " + kPoint},
        {"a road that may be split",
         {.displayBits = 7, .road = true, .forward = 50, .backward = 50, .splittable = true},
         "32843 - 32845 - " + Speeds("32828") + " - 32859 - " + kPoint},
        {"every edit in full screen",
         {.fullScreen = true, .displayBits = 7, .road = true, .forward = 50, .backward = 50},
         "32843 - 32845 - " + Speeds("32828") + " - 32868* - " + kPoint},
        {"speeds alone",
         {.displayBits = 4, .road = true, .forward = 0, .backward = 0},
         Speeds("32823") + " - " + kPoint},
        {"one-way alone", {.displayBits = 1, .road = true}, std::string("32845 - ") + kPoint},
        {"no-turn alone", {.displayBits = 2, .road = true}, std::string("32843 - ") + kPoint},
        {"bits without a road", {.displayBits = 7, .forward = 50, .backward = 50}, kPoint},
        {"the forward speed on the forward side",
         {.displayBits = 4, .road = true, .forward = 60, .backward = 30, .tapDirection = 1},
         Speeds("32829") + " - " + kPoint},
        {"the backward speed on the reverse side",
         {.displayBits = 4, .road = true, .forward = 60, .backward = 30, .tapDirection = -1},
         Speeds("32826") + " - " + kPoint},
        {"100 km/h has no item",
         {.displayBits = 4, .road = true, .forward = 100, .backward = 100},
         Speeds("") + " - " + kPoint},
        {"110 km/h",
         {.displayBits = 4, .road = true, .forward = 110, .backward = 110},
         Speeds("32834") + " - " + kPoint},
        {"a speed between classes",
         {.displayBits = 4, .road = true, .forward = 55, .backward = 55},
         Speeds("") + " - " + kPoint},
        {"the receiver running", {.gpsRunning = true}, "32854 - 32804~ 32805 - 32779"},
        {"a point that did not convert",
         {.pointKnown = false, .displayBits = 1, .road = true},
         "32845 - 32854~ - 32804~ 32805~ - 32779~"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::MenuTraceItems(BuildContextMenu(c.state)), c.items) << c.what;
    }
}

TEST(ContextMenu, SpeaksEnglishOrRussian) {
    const ContextMenuState state{.fullScreen = true,
                                 .displayBits = 7,
                                 .road = true,
                                 .forward = 0,
                                 .backward = 0,
                                 .splittable = true};
    const std::vector<std::u16string> english = {u"No Turn",
                                                 u"",
                                                 u"One Way",
                                                 u"",
                                                 u"10 km/h",
                                                 u"20 km/h",
                                                 u"30 km/h",
                                                 u"40 km/h",
                                                 u"50 km/h",
                                                 u"60 km/h",
                                                 u"70 km/h",
                                                 u"80 km/h",
                                                 u"90 km/h",
                                                 u"110 km/h",
                                                 u"No way",
                                                 u"",
                                                 u"Split traffic",
                                                 u"",
                                                 u"Full Screen",
                                                 u"",
                                                 u"Set Center",
                                                 u"",
                                                 u"Start of Route",
                                                 u"Finish of Route",
                                                 u"",
                                                 u"Add Bookmark"};
    const std::vector<std::u16string> russian = {u"Нет поворота",
                                                 u"",
                                                 u"Одностороннее",
                                                 u"",
                                                 u"10 км/ч",
                                                 u"20 км/ч",
                                                 u"30 км/ч",
                                                 u"40 км/ч",
                                                 u"50 км/ч",
                                                 u"60 км/ч",
                                                 u"70 км/ч",
                                                 u"80 км/ч",
                                                 u"90 км/ч",
                                                 u"110 км/ч",
                                                 u"Проезда нет",
                                                 u"",
                                                 u"Разделить поток",
                                                 u"",
                                                 u"Полный экран",
                                                 u"",
                                                 u"В центр экрана",
                                                 u"",
                                                 u"Старт маршрута",
                                                 u"Финиш маршрута",
                                                 u"",
                                                 u"Добавить закладку"};
    for (const bool ru : {false, true}) {
        ContextMenuState inLanguage = state;
        inLanguage.russian = ru;
        const platform::Menu menu = BuildContextMenu(inLanguage);
        std::vector<std::u16string> texts;
        for (std::size_t i = 0; i < menu.Count(); ++i)
            texts.push_back(menu.Item(i).text);
        EXPECT_EQ(texts, ru ? russian : english);
    }
}

TEST(ContextMenu, EachMergePutsItsItemsAndASeparatorOnTop) {
    platform::Menu menu;
    menu.AppendItem(platform::MenuItem{.text = u"below", .id = 7});
    BuildTrafficMenu(menu, 202, false);
    BuildTrafficMenu(menu, 200, true);
    EXPECT_EQ(platform::MenuTraceItems(menu), "32843* - 32845 - 7");
    BuildTrafficMenu(menu, 12345, true);
    EXPECT_EQ(platform::MenuTraceItems(menu), "32843* - 32845 - 7") << "no such resource";
}

}  // namespace
}  // namespace mv
