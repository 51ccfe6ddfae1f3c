#include "ui/menus/advanced_menu_ex.h"

#include <gtest/gtest.h>

#include "keyboard_test_packs.h"
#include "menu_pack.h"
#include "platform/text/text.h"
#include "support/scoped_env.h"

namespace mv {
namespace {

using test::ControlNames;
using test::ControlPlaces;

class AdvancedMenuExTest : public ::testing::Test {
protected:
    test::ScopedEnv screen{"MARAVEL_SCREEN", "240x320"};
    test::MenuPack pack{test::KeyboardTestPack()};
    AdvancedMenuEx menu;

    void LoadWhole(std::u16string_view name) {
        ASSERT_EQ(menu.LoadMenu(name, false), kStatusOk);
        ASSERT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusOk);
    }
};

TEST(AdvancedMenuExBar, IsATenthOfTheScreensLargerSideAndAtLeast35) {
    const struct {
        const char* screen;
        i32 height;
    } cases[] = {{"240x320", 35}, {"320x240", 35}, {"480x640", 64}, {"640x480", 64},
                 {"345x100", 35}, {"355x100", 36}, {"365x100", 37}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const test::ScopedEnv screen("MARAVEL_SCREEN", c.screen);
        EXPECT_EQ(AdvancedMenuEx().GetControlBarHeight(), c.height);
    }
}

TEST_F(AdvancedMenuExTest, TheBarSpansTheScreenInCellsOfItsVisibleButtons) {
    const struct {
        const char16_t* menu;
        platform::Rect area;
        std::vector<std::string> places;
    } cases[] = {
        {u"four",
         {0, 0, 240, 320},
         {"a@1,1,119,94", "one@0,285,80,320", "two@0,285,0,320", "three@80,285,160,320",
          "four@160,285,240,320"}},
        // The bar follows the screen, not the menu's rectangle.
        {u"four",
         {20, 10, 120, 300},
         {"a@21,11,69,94", "one@0,265,80,300", "two@0,265,0,300", "three@80,265,160,300",
          "four@160,265,240,300"}},
        // Only hidden buttons: no cell width, every one empty.
        {u"hidden", {0, 0, 240, 320}, {"a@1,1,119,94", "one@0,285,0,320", "two@0,285,0,320"}},
        {u"plain", {0, 0, 240, 320}, {"a@1,1,119,105", "b@121,1,239,105"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.menu));
        ASSERT_EQ(menu.LoadMenu(c.menu, false), kStatusOk);
        EXPECT_EQ(menu.Load(c.area.left, c.area.top, c.area.right, c.area.bottom, 0), kStatusOk);
        EXPECT_EQ(ControlPlaces(menu), c.places);
    }
}

TEST_F(AdvancedMenuExTest, TheDialogsSetComesBeforeTheMenusRefUnlessTheMenuForcesItsOwn) {
    const struct {
        const char16_t* menu;
        const char16_t* imposed;
        std::vector<std::string> names;
    } cases[] = {
        {u"reffed",
         u"",
         {"a", "Button1", "Button_PrevLayout", "Button_NextLayout", "Button_Caps", "Button_Done"}},
        {u"reffed", u"wide", {"a", "w1", "w2"}},
        {u"own", u"wide", {"a", "w1", "w2"}},
        {u"forced", u"", {"a", "mine"}},
        {u"forced", u"wide", {"a", "mine"}},
        {u"missing", u"", {"a", "mine"}},
        {u"reffed", u"nowhere", {"a", "mine"}},
        {u"plain", u"wide", {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.menu) + " " + platform::Utf16ToUtf8(c.imposed));
        menu.SetControlButtonsName(c.imposed);
        LoadWhole(c.menu);
        EXPECT_EQ(ControlNames(menu), c.names);
    }
    EXPECT_EQ(menu.SetControlButtonsName(u"x"), u"wide");
}

TEST_F(AdvancedMenuExTest, ControlButtonsAreKnownInAnyCaseAndTheirNamesOnlyGrow) {
    LoadWhole(u"capsbar");
    EXPECT_FALSE(menu.IsControlButton(nullptr));
    EXPECT_FALSE(menu.IsControlButton(menu.FindControl(u"a")));
    ASSERT_NE(menu.FindControl(u"Button_Caps"), nullptr);
    EXPECT_TRUE(menu.IsControlButton(menu.FindControl(u"Button_Caps")));
    LoadWhole(u"own");
    EXPECT_TRUE(menu.IsControlButton(menu.FindControl(u"mine")));
    LoadWhole(u"bare");
    // A key of the same name in another case counts, also after a Load that made no bar.
    const MenuControl key(nullptr, {}, nullptr, nullptr, MenuControlKind::kItem,
                          MenuControlTexts{.name = u"button_caps",
                                           .text = {},
                                           .image = {},
                                           .skinClass = {},
                                           .lang = {},
                                           .nextMenu = {}});
    EXPECT_TRUE(menu.IsControlButton(&key));
    EXPECT_TRUE(AdvancedMenuEx().IsControlButton(&key) == false);
}

TEST_F(AdvancedMenuExTest, LayoutButtonsShowTheLayoutTheyLeadTo) {
    LoadWhole(u"alpha-eng");
    const MenuControl* next = menu.FindControl(u"Button_NextLayout");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetTexts().image, u"kbd_ru");
    EXPECT_EQ(next->GetTexts().nextMenu, u"");
    const MenuControl* caps = menu.FindControl(u"Button_Caps");
    ASSERT_NE(caps, nullptr);
    EXPECT_EQ(caps->GetTexts().image, u"caps_off");
    EXPECT_EQ(caps->GetTexts().nextMenu, u"alpha-eng-cap");
    // The names are compared exactly: another case gets no layout's look.
    EXPECT_EQ(menu.GetControlDefaults(u"button_caps").Count(), 0u);
    EXPECT_EQ(menu.GetControlDefaults(u"Button_Caps").GetString(u"image", nullptr),
              std::u16string(u"caps_off"));

    EXPECT_EQ(menu.FireControlByName(u"Button_NextLayout"), kFireRepaint);
    EXPECT_EQ(menu.GetMenuName(), u"alpha-ru");
    EXPECT_EQ(menu.FindControl(u"Button_NextLayout")->GetTexts().image, u"kbd_en");
    EXPECT_EQ(menu.FireControlByName(u"Button_PrevLayout"), kFireRepaint);
    EXPECT_EQ(menu.GetMenuName(), u"alpha-eng");
    EXPECT_EQ(menu.FireControlByName(u"Button_Caps"), kFireRepaint);
    EXPECT_EQ(menu.GetMenuName(), u"alpha-eng-cap");
    EXPECT_EQ(menu.FindControl(u"Button_Caps")->GetTexts().image, u"caps_on");
    EXPECT_EQ(menu.FireControlByName(u"Button_Caps"), kFireRepaint);
    EXPECT_EQ(menu.GetMenuName(), u"alpha-eng");
}

TEST_F(AdvancedMenuExTest, CapsOnAMenuThatIsNoLayoutReachesTheDialog) {
    LoadWhole(u"capsbar");
    EXPECT_EQ(menu.FireControlByName(u"Button_Caps"), kFireForDialog);
    EXPECT_EQ(menu.GetMenuName(), u"capsbar");
    EXPECT_EQ(menu.GetResultName(), u"Button_Caps");
}

TEST_F(AdvancedMenuExTest, ReloadLaysOutWithTheKeptArguments) {
    ASSERT_EQ(menu.LoadMenu(u"four", false), kStatusOk);
    ASSERT_EQ(menu.Load(20, 10, 120, 300, 0), kStatusOk);
    const std::vector<std::string> first = ControlPlaces(menu);
    ASSERT_EQ(menu.Reload(), kStatusOk);
    EXPECT_EQ(ControlPlaces(menu), first);
}

}  // namespace
}  // namespace mv
