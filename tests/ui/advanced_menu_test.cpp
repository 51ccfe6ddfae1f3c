#include "ui/menus/advanced_menu.h"

#include <gtest/gtest.h>

#include "menu_pack.h"
#include "menu_test_packs.h"
#include "platform/text/text.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

using test::ControlNames;
using test::ControlPlaces;

class AdvancedMenuTest : public ::testing::Test {
protected:
    test::MenuPack pack{test::MenuTestPack()};
    AdvancedMenu menu;
};

TEST_F(AdvancedMenuTest, LaysItsItemsOutInCellsThatFollowTheScreen) {
    const struct {
        const char16_t* menu;
        platform::Rect area;
        StatusCode code;
        std::vector<std::string> places;
    } cases[] = {
        {u"grid",
         {0, 0, 240, 320},
         kStatusOk,
         {"a@1,1,119,105", "b@121,1,239,105", "c@1,107,119,211", "d@121,107,239,211",
          "e@1,213,119,317", "f@121,213,239,317"}},
        {u"grid",
         {0, 0, 320, 240},
         kStatusOk,
         {"a@1,1,105,119", "b@107,1,211,119", "c@213,1,317,119", "d@1,121,105,239",
          "e@107,121,211,239", "f@213,121,317,239"}},
        // A square is laid out as a landscape rectangle: three columns of two rows.
        {u"grid",
         {0, 0, 240, 240},
         kStatusOk,
         {"a@1,1,79,119", "b@81,1,159,119", "c@161,1,239,119", "d@1,121,79,239", "e@81,121,159,239",
          "f@161,121,239,239"}},
        {u"fixed", {0, 0, 320, 240}, kStatusOk, {"a@1,1,159,79", "b@161,1,319,79"}},
        {u"fixed", {10, 20, 250, 340}, kStatusOk, {"a@11,21,129,125", "b@131,21,249,125"}},
        // Three columns of 80 are below the smallest width: two of 120 are left.
        {u"narrow", {0, 0, 240, 320}, kStatusOk, {"a@1,1,119,319", "Button_Next@121,1,239,319"}},
        // A nameless item keeps its cell; its neighbour's own class and size are its own.
        {u"gaps", {0, 0, 240, 320}, kStatusOk, {"a@1,1,119,105", "c@1,107,119,211"}},
        // Rows and columns are held to the pixels there are: cells of one pixel, inverted.
        {u"huge", {0, 0, 240, 320}, kStatusOk, {"a@1,1,0,0", "b@2,1,1,0"}},
        {u"tall", {0, 0, 240, 320}, kStatusInvalidArgument, {}},
        {u"noitems", {0, 0, 240, 320}, kStatusInvalidArgument, {}},
        {u"norows", {0, 0, 240, 320}, kStatusInvalidArgument, {}},
        {u"negative", {0, 0, 240, 320}, kStatusInvalidArgument, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.menu) + " " + std::to_string(c.area.right));
        ASSERT_EQ(menu.LoadMenu(c.menu, false), kStatusOk);
        EXPECT_EQ(menu.Load(c.area.left, c.area.top, c.area.right, c.area.bottom, 0), c.code);
        EXPECT_EQ(ControlPlaces(menu), c.places);
    }
}

TEST_F(AdvancedMenuTest, ItemsTakeTheirTextsAndLooksFromTheMenuUnlessTheySayOtherwise) {
    ASSERT_EQ(menu.LoadMenu(u"gaps", false), kStatusOk);
    ASSERT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusOk);
    const MenuControl* a = menu.FindControl(u"a");
    const MenuControl* c = menu.FindControl(u"c");
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a->GetTexts().skinClass, u"control");
    EXPECT_EQ(a->GetTexts().image, u"a");
    EXPECT_EQ(a->GetFontSize(), 9);
    EXPECT_EQ(a->GetLook(false).fill, 0x5FA3FCu);
    EXPECT_EQ(a->GetLook(false).text, 0xA05C03u);
    EXPECT_EQ(c->GetTexts().skinClass, u"text");
    EXPECT_EQ(c->GetFontSize(), 12);
    EXPECT_EQ(c->GetLook(true).fill, 0u);
    EXPECT_EQ(c->GetLook(true).text, 0xFFFFFFu);

    ASSERT_EQ(menu.LoadMenu(u"grid", false), kStatusOk);
    ASSERT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusOk);
    EXPECT_EQ(menu.FindControl(u"A")->GetText(), u"Hello");
    EXPECT_EQ(menu.FindControl(u"b")->GetText(), u"");
}

TEST_F(AdvancedMenuTest, PagesAreOneCellShortOfTheGridAndWrapToTheFirst) {
    ASSERT_EQ(menu.LoadMenu(u"twelve", false), kStatusOk);
    ASSERT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusOk);
    EXPECT_EQ(menu.GetPageSize(), 5);
    EXPECT_EQ(ControlNames(menu),
              (std::vector<std::string>{"i0", "i1", "i2", "i3", "i4", "Button_Next"}));
    EXPECT_EQ(ControlPlaces(menu).back(), "Button_Next@121,213,239,317");
    std::vector<i32> offsets;
    for (int page = 0; page < 3; ++page) {
        ASSERT_EQ(menu.NextPage(), kStatusOk);
        offsets.push_back(menu.GetPageOffset());
        if (page == 1) {
            EXPECT_EQ(ControlNames(menu), (std::vector<std::string>{"i10", "i11", "Button_Next"}));
        }
    }
    EXPECT_EQ(offsets, (std::vector<i32>{5, 10, 0}));
    ASSERT_EQ(menu.PrevPage(), kStatusOk);
    EXPECT_EQ(menu.GetPageOffset(), 0);
    EXPECT_EQ(menu.FindControl(u"button_next"), menu.GetControls().back().get());
}

TEST_F(AdvancedMenuTest, WithoutAPageButtonEveryCellHoldsAnItemAndPagingStillWorks) {
    ASSERT_EQ(menu.LoadMenu(u"twelve", false), kStatusOk);
    ASSERT_EQ(menu.Load(0, 0, 240, 320, kMenuLoadNoPageButton), kStatusOk);
    EXPECT_EQ(menu.GetPageSize(), 6);
    EXPECT_EQ(ControlNames(menu).back(), "i5");
    ASSERT_EQ(menu.NextPage(), kStatusOk);
    EXPECT_EQ(ControlNames(menu).front(), "i6");
    ASSERT_EQ(menu.NextPage(), kStatusOk);
    EXPECT_EQ(menu.GetPageOffset(), 0);

    ASSERT_EQ(menu.LoadMenu(u"grid", false), kStatusOk);
    ASSERT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusOk);
    EXPECT_EQ(menu.GetPageSize(), 6);
    EXPECT_EQ(menu.FindControl(u"Button_Next"), nullptr);
}

TEST_F(AdvancedMenuTest, PageOffsetsAreRoundedToWholePages) {
    EXPECT_EQ(menu.SetPageOffset(7), 0);
    EXPECT_EQ(menu.GetPageOffset(), 7);
    ASSERT_EQ(menu.LoadMenu(u"twelve", false), kStatusOk);
    ASSERT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusOk);
    EXPECT_EQ(menu.SetPageOffset(7), 0);
    EXPECT_EQ(menu.GetPageOffset(), 5);
    EXPECT_EQ(menu.SetPageOffset(-7), 5);
    EXPECT_EQ(menu.GetPageOffset(), -5);
}

TEST_F(AdvancedMenuTest, LoadEmptiesTheMenuOrLeavesItWithoutADocument) {
    EXPECT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusNotFound);
    ASSERT_EQ(menu.LoadMenu(u"grid", false), kStatusOk);
    ASSERT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusOk);
    EXPECT_EQ(menu.Load(0, 0, 240, 320, kMenuLoadEmpty), kStatusOk);
    EXPECT_TRUE(menu.GetControls().empty());
    EXPECT_EQ(menu.GetLoadFlags(), 0u);
    EXPECT_EQ(menu.Load(5, 0, 5, 320, 0), kStatusOk);
    EXPECT_TRUE(menu.GetControls().empty());
}

TEST_F(AdvancedMenuTest, SwitchingMenusKeepsTheHistoryForGoingBack) {
    EXPECT_EQ(menu.LoadMenu(u"", true), kStatusInvalidArgument);
    EXPECT_EQ(menu.SelectMenu(u""), kStatusNotFound);
    EXPECT_EQ(menu.GetMenuName(), u"main");
    EXPECT_EQ(menu.Back(), kStatusNotFound);

    ASSERT_EQ(menu.LoadMenu(u"grid", false), kStatusOk);
    EXPECT_TRUE(menu.GetHistory().empty());
    ASSERT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusOk);
    ASSERT_EQ(menu.LoadMenu(u"twelve", true), kStatusOk);
    // A menu that no pack holds leaves the menu as it was, but its history grown.
    EXPECT_EQ(menu.LoadMenu(u"nowhere", true), kStatusNoPointer);
    EXPECT_EQ(menu.GetMenuName(), u"twelve");
    EXPECT_EQ(menu.GetHistory(), (std::vector<std::u16string>{u"grid", u"twelve"}));

    EXPECT_EQ(menu.Back(), kStatusOk);
    EXPECT_EQ(menu.GetMenuName(), u"twelve");
    EXPECT_EQ(menu.Back(), kStatusOk);
    EXPECT_EQ(menu.GetMenuName(), u"grid");
    EXPECT_EQ(ControlNames(menu).front(), "a");
    EXPECT_TRUE(menu.GetHistory().empty());

    ASSERT_EQ(menu.LoadMenu(u"twelve", true), kStatusOk);
    ASSERT_EQ(menu.LoadMenu(u"fixed", false), kStatusOk);
    EXPECT_TRUE(menu.GetHistory().empty());
}

TEST_F(AdvancedMenuTest, LooseControlsNeedAllFourCoordinates) {
    TinyXMLDocument* document = LangManager::Instance().FindDocument(u"menu", u"ctl");
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->EnterPath(u"\\\\menu:name=ctl", 0), kStatusOk);
    ASSERT_EQ(document->EnterPath(u"control", 0), kStatusOk);
    EXPECT_EQ(menu.CreateControl(document, nullptr), nullptr);
    ASSERT_EQ(document->CursorToParent(), kStatusOk);
    ASSERT_EQ(document->EnterPath(u"control", 1), kStatusOk);
    const MenuControl* whole = menu.CreateControl(document, nullptr);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->GetRect(), (platform::Rect{10, 20, 40, 60}));
    EXPECT_EQ(whole->GetTexts().skinClass, u"control");
    EXPECT_EQ(whole->GetText(), u"Hello");
    EXPECT_EQ(whole->GetFontSize(), 14);
    EXPECT_EQ(whole->GetLook(false).fill, 0x5FA3FCu);
    EXPECT_EQ(whole->GetLook(false).text, 0xA05C03u);
    const platform::Rect at{1, 1, 2, 2};
    EXPECT_EQ(menu.CreateControl(document, &at)->GetRect(), at);
    EXPECT_EQ(menu.CreateControl(nullptr, &at), nullptr);
}

TEST_F(AdvancedMenuTest, ControlsStayWhereTheyAreUntilTheNextLoadForgetsThem) {
    ASSERT_EQ(menu.LoadMenu(u"grid", false), kStatusOk);
    ASSERT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusOk);
    MenuControl* first = menu.GetControls().front().get();
    TinyXMLDocument* document = menu.GetDocument();
    ASSERT_EQ(document->EnterPath(u"\\\\menu:name=ctl\\control", 0), kStatusOk);
    const platform::Rect at{0, 0, 1, 1};
    for (int i = 0; i < 100; ++i)
        menu.CreateControl(document, &at);
    EXPECT_EQ(first->GetName(), u"a");

    menu.SetCurrentControl(first);
    menu.SetFiredControl(first);
    ASSERT_EQ(menu.OnPenDown(0, 5, 5), 1);
    ASSERT_EQ(menu.Reload(), kStatusOk);
    EXPECT_EQ(menu.GetCurrentControl(), nullptr);
    EXPECT_EQ(menu.GetFiredControl(), nullptr);
    EXPECT_FALSE(menu.GetPenDownTime());
    menu.EnsureCurrentControl();
    EXPECT_EQ(menu.GetCurrentControl(), menu.GetControls().front().get());
}

}  // namespace
}  // namespace mv
