#include <gtest/gtest.h>

#include <set>

#include "menu_pack.h"
#include "menu_test_packs.h"
#include "noting_menu.h"
#include "platform/text/text.h"
#include "platform/time/manual_clock.h"
#include "platform/window/window_message.h"
#include "ui/menus/advanced_menu.h"
#include "ui/menus/arrow_navigation.h"

namespace mv {
namespace {

namespace key = platform::key;

class MenuInputTest : public ::testing::Test {
protected:
    void Show(const char16_t* name) {
        ASSERT_EQ(menu.LoadMenu(name, false), kStatusOk);
        ASSERT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusOk);
        menu.EnsureCurrentControl();
    }
    std::string Current() {
        MenuControl* current = menu.GetCurrentControl();
        return current != nullptr ? platform::Utf16ToUtf8(current->GetName()) : "-";
    }

    test::MenuPack pack{test::MenuTestPack()};
    test::NotingMenu menu;
    platform::ManualClock clock;
};

TEST_F(MenuInputTest, ThePenFiresTheControlUnderWhereItIsLifted) {
    Show(u"grid");
    EXPECT_EQ(menu.OnPenDown(0, 5, 5), 1);
    EXPECT_EQ(menu.OnPenUp(0, 130, 5), kFireForDialog);
    EXPECT_EQ(menu.GetResultName(), u"b");
    EXPECT_EQ(menu.GetFiredControl()->GetName(), u"b");
    EXPECT_EQ(Current(), "a");
    EXPECT_EQ(menu.keyed, std::vector<std::string>{"b#0"});
    // The pixel between two cells belongs to neither.
    EXPECT_EQ(menu.OnPenDown(0, 119, 5), 0);
    EXPECT_EQ(Current(), "-");
    EXPECT_EQ(menu.OnPenUp(0, 120, 5), kFireNothing);
}

TEST_F(MenuInputTest, ThePenMovesTheCurrentControlWithIt) {
    Show(u"grid");
    EXPECT_EQ(menu.OnPenMove(0, 5, 5), 0);
    EXPECT_EQ(menu.OnPenMove(0, 130, 5), 1);
    EXPECT_EQ(Current(), "b");
    EXPECT_EQ(menu.OnPenMove(0, 120, 5), 1);
    EXPECT_EQ(Current(), "-");
    EXPECT_EQ(menu.OnPenMove(0, 120, 6), 0);
}

TEST_F(MenuInputTest, FiringSwitchesMenusInsideOrReportsTheControl) {
    const struct {
        std::vector<const char16_t*> fired;
        StatusCode last;
        const char16_t* menu;
        std::vector<std::u16string> history;
    } cases[] = {
        {{u"leaf"}, kFireForDialog, u"links", {}},
        {{u"open"}, kFireRepaint, u"grid", {u"links"}},
        {{u"next"}, kFireRepaint, u"twelve", {}},
        {{u"both"}, kFireRepaint, u"fixed", {u"links"}},
        {{u"menuback"}, kFireNothing, u"links", {}},
        {{u"MENUBACK"}, kFireNothing, u"links", {}},
        // A submenu no pack holds leaves the menu, reloaded, with its history grown.
        {{u"gone"}, kFireRepaint, u"links", {u"links"}},
        {{u"gone", u"menuback"}, kFireRepaint, u"links", {}},
        {{u"nothing"}, kFireNothing, u"links", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.fired.back()));
        Show(u"links");
        StatusCode last = kFireNothing;
        for (const char16_t* name : c.fired)
            last = menu.FireControlByName(name);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(menu.GetMenuName(), c.menu);
        EXPECT_EQ(menu.GetHistory(), c.history);
        EXPECT_FALSE(menu.GetControls().empty());
        EXPECT_NE(menu.GetCurrentControl(), nullptr);
    }
}

TEST_F(MenuInputTest, ThePageButtonTurnsThePage) {
    Show(u"twelve");
    EXPECT_EQ(menu.FireControlByName(u"BUTTON_NEXT"), kFireRepaint);
    EXPECT_EQ(menu.GetPageOffset(), 5);
    EXPECT_EQ(Current(), "i5");
    EXPECT_TRUE(menu.keyed.empty());
}

TEST_F(MenuInputTest, MenuHandlersGoByExactNamesAndMayChangeTheResult) {
    Show(u"links");
    int wrongCase = 0;
    menu.RegisterHandler(u"Leaf", [&](MenuControl*, StatusCode*) { return ++wrongCase; });
    EXPECT_EQ(menu.FireControlByName(u"leaf"), kFireForDialog);
    EXPECT_EQ(wrongCase, 0);
    EXPECT_TRUE(menu.HasHandlerEntry(u"leaf"));
    EXPECT_EQ(menu.keyed, std::vector<std::string>{"leaf#0"});

    menu.RegisterHandler(u"leaf", [](MenuControl*, StatusCode* result) {
        *result = kFireRepaint;
        return 1;
    });
    EXPECT_EQ(menu.FireControlByName(u"leaf"), kFireRepaint);
    EXPECT_EQ(menu.keyed.size(), 1u);

    // "Button_Done" is the menu's own: it reaches the dialog, not OnKeyControl.
    Show(u"done");
    EXPECT_EQ(menu.FireControlByName(u"Button_Done"), kFireForDialog);
    EXPECT_EQ(menu.GetFiredControl()->GetName(), u"Button_Done");
    EXPECT_EQ(menu.keyed.size(), 1u);
}

TEST_F(MenuInputTest, AHeldRepeatingControlFiresAtTheFirstTickPastThreeHundredMilliseconds) {
    Show(u"grid");
    menu.repeating = {u"a"};
    clock.ticks = 1000;
    ASSERT_EQ(menu.OnPenDown(0, 5, 5), 1);
    std::vector<u32> repeatedAt;
    for (u32 tick = 1100; tick <= 2200; tick += 100) {
        clock.ticks = tick;
        if (menu.OnTick(254) == 1) repeatedAt.push_back(tick);
    }
    EXPECT_EQ(repeatedAt, (std::vector<u32>{1400, 1800, 2200}));
    EXPECT_EQ(menu.keyed, (std::vector<std::string>{"a#1", "a#2", "a#3"}));
    ASSERT_EQ(menu.OnPenUp(0, 500, 500), kFireNothing);
    clock.ticks = 5000;
    EXPECT_EQ(menu.OnTick(254), 0);

    // A control that does not repeat is never fired by the tick, and the pen counts from 0 ms
    // of the clock as well as from any other.
    clock.ticks = 0;
    ASSERT_EQ(menu.OnPenDown(0, 130, 5), 1);
    clock.ticks = 400;
    EXPECT_EQ(menu.OnTick(254), 0);
    menu.repeating = {u"b"};
    EXPECT_EQ(menu.OnTick(254), 1);
}

TEST_F(MenuInputTest, ArrowsMoveAlongRowsAndColumnsAndWrapRound) {
    const struct {
        const char16_t* menu;
        const char16_t* from;
        u32 key;
        const char* to;
    } cases[] = {
        {u"grid", u"a", key::kRight, "b"}, {u"grid", u"b", key::kRight, "a"},
        {u"grid", u"b", key::kLeft, "a"},  {u"grid", u"a", key::kLeft, "b"},
        {u"grid", u"a", key::kDown, "c"},  {u"grid", u"e", key::kDown, "a"},
        {u"grid", u"a", key::kUp, "e"},    {u"grid", u"d", key::kUp, "b"},
        {u"lone", u"b", key::kUp, "b"},    {u"lone", u"b", key::kDown, "b"},
        {u"lone", u"c", key::kRight, "c"}, {u"gaps", u"a", key::kRight, "a"},
        {u"gaps", u"a", key::kDown, "c"},  {u"gaps", u"c", key::kDown, "a"},
        {u"grid", u"a", key::kEnter, "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.from) + " " + std::to_string(c.key));
        Show(c.menu);
        menu.SetCurrentControl(menu.FindControl(c.from));
        menu.NavigateByArrowKey(c.key);
        EXPECT_EQ(Current(), c.to);
    }
}

TEST(ArrowKeyTargetTest, LeavesOutItsOwnPlaceAndEmptyCells) {
    using platform::Rect;
    const Rect own{0, 0, 10, 10};
    const Rect right{20, 0, 30, 10};
    const Rect empty{40, 0, 40, 10};
    const Rect far{50, 0, 60, 10};
    EXPECT_EQ(ArrowKeyTarget(std::vector<Rect>{own, empty, far, right}, own, key::kRight), right);
    EXPECT_EQ(ArrowKeyTarget(std::vector<Rect>{own, own}, own, key::kRight), std::nullopt);
    EXPECT_EQ(ArrowKeyTarget(std::vector<Rect>{own}, own, key::kLeft), std::nullopt);
    EXPECT_EQ(ArrowKeyTarget(std::vector<Rect>{own, right, far}, own, key::kLeft), far);
    EXPECT_EQ(ArrowKeyTarget(std::vector<Rect>{own, right}, own, key::kEnter), std::nullopt);
    // Equal distances keep the earlier.
    const Rect below{20, 10, 30, 20};
    EXPECT_EQ(
        ArrowKeyTarget(std::vector<Rect>{own, right, Rect{20, 5, 30, 15}, below}, own, key::kRight),
        right);
}

}  // namespace
}  // namespace mv
