#include "search/virt_keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/bitmap_pixels.h"
#include "platform/text/text.h"
#include "search/t9_key_map.h"
#include "support/bitmap_surface.h"
#include "support/manual_clock.h"
#include "support/scoped_env.h"
#include "ui/keyboard_test_packs.h"
#include "ui/menu_pack.h"

namespace mv {
namespace {

using test::ControlPlaces;

class VirtKeyboardTest : public ::testing::Test {
protected:
    ~VirtKeyboardTest() override { GetT9KeyMap().Clear(); }

    void LoadLayout(std::u16string_view name, u32 flags = 0, i32 width = 240, i32 height = 320) {
        ASSERT_EQ(keyboard.LoadMenu(name, false), kStatusOk);
        ASSERT_EQ(keyboard.Load(0, 0, width, height, flags), kStatusOk);
    }
    // Taps the key at its centre with the pen, as the dialog passes the pen on.
    StatusCode Tap(std::u16string_view name) {
        const MenuControl* key = keyboard.FindControl(name);
        EXPECT_NE(key, nullptr) << platform::Utf16ToUtf8(name);
        if (key == nullptr) return kStatusNotFound;
        const platform::Rect r = key->GetRect();
        return TapAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    StatusCode TapAt(i32 x, i32 y) {
        keyboard.OnPenDown(0, x, y);
        return keyboard.OnPenUp(0, x, y);
    }
    // The dialog's 100 ms ticks up to `ms` from now.
    void TickFor(u32 ms) {
        for (u32 passed = 0; passed < ms; passed += 100) {
            clock.ticks += 100;
            keyboard.OnTick(0);
        }
    }
    void Draw() {
        keyboard.Draw(surface.dc(), 0, 0, surface.bitmap().width, surface.bitmap().height);
    }
    // Entries "e0" .. in the group "g", their word lists built.
    void Fill(int count, std::u16string_view prefix = u"e") {
        for (int i = 0; i < count; ++i) {
            const std::u16string name =
                std::u16string(prefix) + platform::Utf8ToUtf16(std::to_string(i));
            index.Append(u"g", name, 0, 0, false);
        }
        SEngine::BuildWordLists(index, *index.GetGroup(u"g", false));
    }
    std::string Text() const { return platform::Utf16ToUtf8(keyboard.GetText()); }

    // The T9 keys are learnt from the packs as they are taken in.
    bool keysConnected = (ConnectT9KeyMap(), true);
    test::ScopedEnv screen{"MARAVEL_SCREEN", "240x320"};
    test::MenuPack pack{test::KeyboardTestPack()};
    test::ManualClock clock;
    test::BitmapSurface surface{240, 320};
    ContentIndex index;
    VirtKeyboard keyboard;
};

TEST_F(VirtKeyboardTest, MultiTapCyclesAKeysCharactersAndTheFirstTickAfterTheTimeOutCommits) {
    LoadLayout(u"alpha-eng");
    clock.ticks = 1000;
    for (const char* shown : {"2", "a", "b", "c", "2", "a"}) {
        EXPECT_EQ(keyboard.FireControlByName(u"2abc"), kFireRepaint);
        EXPECT_EQ(Text(), shown);
        EXPECT_EQ(keyboard.GetEditLine().GetCursor(), 0);
        EXPECT_EQ(keyboard.GetEditLine().GetMode(), TextInputLine::kPending);
        clock.ticks += 100;
        keyboard.OnTick(0);
    }
    // The last key came at 1500: 2300 is 800 later, 2400 the first tick beyond.
    TickFor(700);
    EXPECT_EQ(clock.ticks, 2300u);
    EXPECT_EQ(keyboard.GetEditLine().GetMode(), TextInputLine::kPending);
    TickFor(100);
    EXPECT_EQ(Text(), "a");
    EXPECT_EQ(keyboard.GetEditLine().GetCursor(), 1);
    EXPECT_EQ(keyboard.GetEditLine().GetMode(), TextInputLine::kInsert);
    EXPECT_EQ(keyboard.GetEditLine().GetPendingKey(), nullptr);
}

TEST_F(VirtKeyboardTest, TypesByKeyAndModeBeforeTheTimeOut) {
    struct Case {
        const char* what;
        bool t9;
        std::vector<std::u16string> keys;
        const char* text;
        i32 cursor;
        i32 mode;
    };
    const Case cases[] = {
        {"a second key commits the first",
         false,
         {u"2abc", u"3def"},
         "23",
         1,
         TextInputLine::kPending},
        {"a one-character key commits and inserts",
         false,
         {u"2abc", u"2abc", u"&"},
         "a&",
         2,
         TextInputLine::kInsert},
        {"T9 types the first character at once",
         true,
         {u"2abc", u"2abc", u"3def"},
         "223",
         3,
         TextInputLine::kInsert},
        // A blank first: the key types its blank.
        {"T9 keeps blanks", true, {u"2abc", u" 0", u"3def"}, "2 3", 3, TextInputLine::kInsert},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtKeyboard fresh;
        fresh.SetT9Mode(c.t9);
        ASSERT_EQ(fresh.LoadMenu(u"alpha-eng", false), kStatusOk);
        ASSERT_EQ(fresh.Load(0, 0, 240, 320, 0), kStatusOk);
        for (const std::u16string& key : c.keys)
            EXPECT_EQ(fresh.FireControlByName(key), kFireRepaint);
        EXPECT_EQ(platform::Utf16ToUtf8(fresh.GetText()), c.text);
        EXPECT_EQ(fresh.GetEditLine().GetCursor(), c.cursor);
        EXPECT_EQ(fresh.GetEditLine().GetMode(), c.mode);
    }
}

TEST_F(VirtKeyboardTest, AKeyTypedAtTickZeroIsStillCommitted) {
    LoadLayout(u"alpha-eng");
    clock.ticks = 0;
    keyboard.FireControlByName(u"3def");
    TickFor(900);
    EXPECT_EQ(keyboard.GetEditLine().GetMode(), TextInputLine::kInsert);
    EXPECT_EQ(keyboard.GetEditLine().GetCursor(), 1);
}

TEST_F(VirtKeyboardTest, HeldBackspaceDeletesOneAtATimeThenClearsTheLine) {
    LoadLayout(u"alpha-eng-cap");
    keyboard.SetText(u"ABCDEF");
    const MenuControl* backspace = keyboard.FindControl(u"Backspace");
    ASSERT_NE(backspace, nullptr);
    const platform::Rect r = backspace->GetRect();
    clock.ticks = 5000;
    keyboard.OnPenDown(0, r.left + 1, r.top + 1);
    std::vector<std::string> texts;
    for (int i = 0; i < 16 && texts.size() < 3; ++i) {
        const std::string before = Text();
        clock.ticks += 100;
        keyboard.OnTick(0);
        if (Text() != before) texts.push_back(Text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"ABCDE", "ABCD", ""}));
}

TEST_F(VirtKeyboardTest, BackspaceAndTheBackKeyDeleteThePendingCharacterItself) {
    LoadLayout(u"alpha-eng-cap");
    keyboard.SetText(u"XY");
    keyboard.FireControlByName(u"2abc");
    keyboard.FireControlByName(u"2abc");
    EXPECT_EQ(Text(), "XYa");
    keyboard.OnBackKey();
    EXPECT_EQ(Text(), "XY");
    EXPECT_EQ(keyboard.GetEditLine().GetCursor(), 2);
    EXPECT_EQ(keyboard.GetEditLine().GetMode(), TextInputLine::kInsert);
    keyboard.FireControlByName(u"Backspace");
    EXPECT_EQ(Text(), "X");
}

// The list follows the line as soon as nothing waits for another tap of a key.
TEST_F(VirtKeyboardTest, TheCandidatesFollowAKeyTypedWholeAtOnceAndAMultiTapOneAfterItsTimeOut) {
    struct Case {
        const char* what;
        const char16_t* text;
        void (*type)(VirtKeyboard&);
        std::size_t atOnce;
        std::size_t afterTimeOut;
    };
    const Case cases[] = {
        {"a deletion", u"e1", [](VirtKeyboard& k) { k.OnBackKey(); }, 3, 3},
        {"a key of one character", u"e", [](VirtKeyboard& k) { k.FireControlByName(u"&"); }, 0, 0},
        {"a multi-tap key", u"e", [](VirtKeyboard& k) { k.FireControlByName(u"2abc"); }, 3, 1},
    };
    Fill(3);
    keyboard.SetContent(&index, u"g", nullptr);
    LoadLayout(u"alpha-eng");
    clock.ticks = 10000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        keyboard.SetText(c.text);
        c.type(keyboard);
        EXPECT_EQ(keyboard.GetCandidates().size(), c.atOnce);
        TickFor(900);
        EXPECT_EQ(keyboard.GetCandidates().size(), c.afterTimeOut);
    }
}

TEST_F(VirtKeyboardTest, AutomaticCapitalsSwitchOnceAfterTheFirstLetter) {
    LoadLayout(u"alpha-ru-cap");
    clock.ticks = 1000;
    EXPECT_EQ(Tap(u"2АБВГ"), kFireRepaint);
    EXPECT_EQ(keyboard.GetMenuName(), u"alpha-ru-cap");
    TickFor(900);
    EXPECT_EQ(Text(), "2");
    EXPECT_EQ(keyboard.GetMenuName(), u"alpha-ru");
    // Emptied, the line does not switch again, neither by a tick nor by the pen.
    keyboard.OnBackKey();
    TickFor(900);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(keyboard.GetMenuName(), u"alpha-ru");
    EXPECT_EQ(Tap(u"2абвг"), kFireRepaint);
    EXPECT_EQ(keyboard.GetMenuName(), u"alpha-ru");
}

// A text given to be edited is followed by small letters; emptied before anything was typed, the
// line takes a capital again for its first letter, and only a letter typed ends the capitals.
TEST_F(VirtKeyboardTest, AGivenTextIsFollowedBySmallLettersAndEmptiedTakesACapitalAgain) {
    LoadLayout(u"alpha-eng-cap");
    keyboard.SetText(u"Home");
    EXPECT_EQ(keyboard.GetMenuName(), u"alpha-eng");
    clock.ticks = 1000;
    Tap(u" 0");
    TickFor(900);
    Tap(u"5jkl");
    Tap(u"5jkl");
    EXPECT_EQ(Text(), "Home j");
    for (int i = 0; i < 6; ++i)
        keyboard.OnBackKey();
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(keyboard.GetMenuName(), u"alpha-eng-cap");
    Tap(u"2ABC");
    TickFor(900);
    EXPECT_EQ(Text(), "2");
    EXPECT_EQ(keyboard.GetMenuName(), u"alpha-eng");
    keyboard.OnBackKey();
    EXPECT_EQ(keyboard.GetMenuName(), u"alpha-eng");
}

TEST_F(VirtKeyboardTest, AnEmptyLineOnSmallLettersTakesCapitalsUnderThePen) {
    LoadLayout(u"alpha-eng");
    const MenuControl* key = keyboard.FindControl(u"2abc");
    ASSERT_NE(key, nullptr);
    const platform::Rect r = key->GetRect();
    TapAt(r.left + 1, r.top + 1);
    EXPECT_EQ(keyboard.GetMenuName(), u"alpha-eng-cap");
    EXPECT_EQ(Text(), "2");
    keyboard.FireControlByName(u"2ABC");
    EXPECT_EQ(Text(), "A");
}

TEST_F(VirtKeyboardTest, ControlButtonsPageButtonsAndNamelessKeysTypeNothing) {
    LoadLayout(u"alpha-eng");
    const MenuControl page(nullptr, {}, nullptr, nullptr, MenuControlKind::kPageButton,
                           MenuControlTexts{.name = u"Button_Next",
                                            .text = {},
                                            .image = {},
                                            .skinClass = {},
                                            .lang = {},
                                            .nextMenu = {}});
    StatusCode result = kFireForDialog;
    keyboard.OnKeyControl(const_cast<MenuControl*>(&page), &result);
    EXPECT_EQ(result, kFireForDialog);
    EXPECT_EQ(keyboard.FireControlByName(u"Button1"), kFireForDialog);
    EXPECT_EQ(keyboard.FireControlByName(u"Button_Done"), kFireForDialog);
    EXPECT_EQ(Text(), "");
}

TEST_F(VirtKeyboardTest, PagesWrapInListModeAndTheSelectionStays) {
    struct Case {
        int count;
        const char16_t* button;
        i32 from;
        i32 to;
    };
    const Case cases[] = {
        {10, u"ScrollUp", 0, 8}, {10, u"ScrollDown", 8, 0}, {10, u"ScrollDown", 4, 8},
        {8, u"ScrollUp", 0, 4},  {8, u"ScrollUp", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + platform::Utf16ToUtf8(c.button));
        ContentIndex content;
        for (int i = 0; i < c.count; ++i)
            content.Append(u"g", u"name", 0, 0, false);
        SEngine::BuildWordLists(content, *content.GetGroup(u"g", false));
        VirtKeyboard list;
        list.SetT9Mode(true);
        list.SetContent(&content, u"g", nullptr);
        ASSERT_EQ(list.LoadMenu(u"alpha-eng", false), kStatusOk);
        ASSERT_EQ(list.Load(0, 0, 240, 320, 0), kStatusOk);
        list.Draw(surface.dc(), 0, 0, 240, 320);
        ASSERT_EQ(list.GetRowsPerPage(), 4);
        list.SetTopRow(c.from);
        EXPECT_EQ(list.FireControlByName(c.button), kFireRepaint);
        EXPECT_EQ(list.GetTopRow(), c.to);
        EXPECT_EQ(list.GetSelectedRow(), 0);
    }
}

TEST_F(VirtKeyboardTest, APageOfNoRowsScrollsByOne) {
    Fill(3);
    keyboard.SetContent(&index, u"g", nullptr);
    // 40 pixels high: no room for a row of 30 under the edit line, nor for the keys.
    ASSERT_EQ(keyboard.LoadMenu(u"alpha-eng", false), kStatusOk);
    keyboard.Load(0, 0, 240, 40, 0);
    Draw();
    ASSERT_EQ(keyboard.GetRowsPerPage(), 0);
    keyboard.FireControlByName(u"ScrollUp");
    EXPECT_EQ(keyboard.GetTopRow(), 2);
    keyboard.FireControlByName(u"ScrollDown");
    EXPECT_EQ(keyboard.GetTopRow(), 0);
}

TEST_F(VirtKeyboardTest, SelectionMovesRoundTheCandidatesAndItsPageFollows) {
    Fill(10);
    keyboard.SetT9Mode(true);
    keyboard.SetContent(&index, u"g", nullptr);
    LoadLayout(u"alpha-eng");
    Draw();
    ASSERT_EQ(keyboard.GetRowsPerPage(), 4);
    keyboard.SetSelection(static_cast<i32>(keyboard.GetCandidates()[9]), 9);
    keyboard.SetTopRow(8);
    EXPECT_EQ(keyboard.SelectNext(), 1);
    EXPECT_EQ(keyboard.GetSelectedRow(), 0);
    EXPECT_EQ(keyboard.GetTopRow(), 0);
    EXPECT_EQ(keyboard.SelectPrev(), 1);
    EXPECT_EQ(keyboard.GetSelectedRow(), 9);
    EXPECT_EQ(keyboard.GetTopRow(), 8);
    EXPECT_EQ(keyboard.GetSelectedEntryNumber(), static_cast<i32>(keyboard.GetCandidates()[9]));

    VirtKeyboard empty;
    EXPECT_EQ(empty.SelectNext(), 0);
    EXPECT_EQ(empty.SelectPrev(), 0);
}

TEST_F(VirtKeyboardTest, AFirstTapOnARowSelectsItAndASecondFiresTheEnterControl) {
    Fill(5);
    keyboard.SetContent(&index, u"g", nullptr);
    LoadLayout(u"alpha-eng");
    Draw();
    const platform::Rect list = keyboard.GetListArea();
    const i32 secondRow = list.top + keyboard.GetRowHeight() + 5;
    EXPECT_EQ(TapAt(50, secondRow), kFireRepaint);
    EXPECT_EQ(keyboard.GetSelectedRow(), 1);
    EXPECT_EQ(TapAt(50, secondRow), kFireForDialog);
    EXPECT_EQ(keyboard.GetResultName(), u"Button_Done");
    keyboard.SetEnterControl(u"nothing");
    EXPECT_EQ(TapAt(50, secondRow), kFireNothing);
}

TEST_F(VirtKeyboardTest, TicksAreSetAndFlippedInsideTheIndexOnly) {
    Fill(4);
    std::vector<u8> ticks(4, 0);
    keyboard.SetContent(&index, u"g", ticks.data());
    LoadLayout(u"alpha-eng");
    const i32 selected = keyboard.GetSelectedEntryNumber();
    ASSERT_GE(selected, 0);
    struct Case {
        i32 entry;
        bool value;
        bool toggle;
        i32 result;
        std::vector<u8> after;
    };
    std::vector<u8> selectedTicked(4, 0);
    selectedTicked[static_cast<std::size_t>(selected)] = 1;
    const Case cases[] = {
        {2, true, false, 1, {0, 0, 1, 0}},    {2, false, true, 1, {0, 0, 0, 0}},
        {-1, false, true, 1, selectedTicked}, {-1, false, false, 1, {0, 0, 0, 0}},
        {4, true, false, 0, {0, 0, 0, 0}},    {-2, true, false, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(keyboard.SetCheck(c.entry, c.value, c.toggle), c.result);
        EXPECT_EQ(ticks, c.after);
    }
    // Enter on the edit line flips the selected entry's tick.
    EXPECT_EQ(keyboard.ActivateEdit(), 1);
    EXPECT_EQ(ticks, selectedTicked);
    VirtKeyboard without;
    EXPECT_EQ(without.SetCheck(0, true, false), 0);
}

TEST_F(VirtKeyboardTest, LaysOutTheEditAreaListExtrasKeysAndBar) {
    struct Case {
        const char* what;
        const char16_t* menu;
        u32 flags;
        platform::Rect edit;
        platform::Rect list;
        std::vector<std::string> places;
    };
    const Case cases[] = {
        {"three extras",
         u"alpha-eng-cap",
         0,
         {0, 0, 196, 128},
         {0, 31, 196, 128},
         {"1.,@1,130,59,180", "2ABC@61,130,119,180", "3DEF@121,130,179,180", "Button1@0,285,60,320",
          "Button_PrevLayout@0,285,0,320", "Button_NextLayout@60,285,120,320",
          "Button_Caps@120,285,180,320", "Button_Done@180,285,240,320", "ScrollUp@198,0,238,42",
          "Backspace@198,43,238,85", "ScrollDown@198,86,238,128"}},
        {"list only",
         u"alpha-eng-cap",
         kMenuLoadEmpty,
         {0, 0, 196, 272},
         {0, 31, 196, 272},
         {"Button1@0,285,60,320", "Button_PrevLayout@0,285,0,320",
          "Button_NextLayout@60,285,120,320", "Button_Caps@120,285,180,320",
          "Button_Done@180,285,240,320", "ScrollUp@198,0,238,42", "Backspace@198,43,238,85",
          "ScrollDown@198,86,238,128"}},
        {"no extras", u"bare", 0, {0, 0, 196, 128}, {0, 31, 196, 128}, {"2abc@1,1,79,79"}},
        {"symbols",
         u"alpha-eng-cap",
         kKeyboardLoadSymbols,
         {0, 0, 196, 128},
         {0, 31, 196, 128},
         {"1.,@1,130,59,180", "2ABC@61,130,119,180", "3DEF@121,130,179,180", "Button1@0,285,60,320",
          "Button_PrevLayout@0,285,0,320", "Button_NextLayout@60,285,120,320",
          "Button_Caps@120,285,180,320", "Button_Done@180,285,240,320", ".@1,44,59,63",
          ",@61,44,119,63", "ScrollUp@198,0,238,42"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtKeyboard fresh;
        ASSERT_EQ(fresh.LoadMenu(c.menu, false), kStatusOk);
        EXPECT_EQ(fresh.Load(0, 0, 240, 320, c.flags), kStatusOk);
        EXPECT_EQ(fresh.GetRowHeight(), 32);
        EXPECT_EQ(fresh.GetEditArea(), c.edit);
        EXPECT_EQ(fresh.GetListArea(), c.list);
        EXPECT_EQ(ControlPlaces(fresh), c.places);
    }
}

TEST_F(VirtKeyboardTest, ATinyAreaMakesNoControlOfNegativeSize) {
    for (const platform::Size size :
         {platform::Size{3, 4}, platform::Size{1, 1}, platform::Size{240, 2}}) {
        SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy));
        VirtKeyboard fresh;
        ASSERT_EQ(fresh.LoadMenu(u"alpha-ru", false), kStatusOk);
        fresh.Load(0, 0, size.cx, size.cy, kKeyboardLoadSymbols);
        // The grid's own cells aside: those of one pixel or less the grid makes as it does.
        for (const auto& control : fresh.GetControls()) {
            if (!fresh.IsControlButton(control.get()) && control->GetName() != u"ScrollUp")
                continue;
            EXPECT_GE(control->GetRect().right, control->GetRect().left);
            EXPECT_GE(control->GetRect().bottom, control->GetRect().top);
        }
        EXPECT_GE(fresh.GetEditArea().right, 0);
        EXPECT_GE(fresh.GetEditArea().bottom, 0);
    }
}

TEST_F(VirtKeyboardTest, TheSelectedRowScrollsInStepsOfThreeAsFarAsItNeeds) {
    index.Append(u"g", u"Short", 0, 0, false);
    index.Append(u"g", u"Aeulestrasse Oberschaan Unterschaan Nendeln Eschen", 0, 0, false);
    SEngine::BuildWordLists(index, *index.GetGroup(u"g", false));
    keyboard.SetContent(&index, u"g", nullptr);
    LoadLayout(u"alpha-eng");
    keyboard.SetSelection(1, 1);
    for (int i = 0; i < 40; ++i)
        keyboard.MoveRight();
    Draw();
    const i32 scrolled = keyboard.GetRowScroll();
    EXPECT_GT(scrolled, 0);
    EXPECT_LT(scrolled, 120);
    EXPECT_EQ(scrolled % 3, 0);
    // Back to the start in steps of three; a further step says it could not.
    for (i32 left = scrolled; left > 0; left -= 3)
        EXPECT_EQ(keyboard.MoveLeft(), 1);
    EXPECT_EQ(keyboard.MoveLeft(), 0);
    EXPECT_EQ(keyboard.GetRowScroll(), 0);
}

TEST_F(VirtKeyboardTest, InT9ModeTheMatchedKeysOfTheNameAreHighlighted) {
    index.Append(u"g", u"Bahnhof", 0, 0, false);
    SEngine::BuildWordLists(index, *index.GetGroup(u"g", false));
    keyboard.SetT9Mode(true);
    keyboard.SetContent(&index, u"g", nullptr);
    LoadLayout(u"alpha-eng");
    const u16 highlight = platform::BitmapChannels(surface.bitmap()).ToPixel(0xF99F00);
    const auto highlighted = [&] {
        int count = 0;
        const platform::Rect list = keyboard.GetListArea();
        for (i32 y = list.top; y < list.top + keyboard.GetRowHeight(); ++y) {
            for (i32 x = list.left; x < list.right; ++x)
                count += surface.pixels()[static_cast<std::size_t>(y) * 240 + x] == highlight;
        }
        return count;
    };
    Draw();
    EXPECT_EQ(highlighted(), 0);
    keyboard.FireControlByName(u"2abc");
    TickFor(900);
    ASSERT_EQ(keyboard.GetCandidates().size(), 1u);
    Draw();
    EXPECT_GT(highlighted(), 0);
}

TEST_F(VirtKeyboardTest, ALabelTooWideForTheListShowsItsEnd) {
    const auto inkAtTheRightOfTheSecondLabel = [this](std::u16string_view group) {
        ContentIndex content;
        for (int i = 0; i < 2; ++i)
            content.Append(group, u"a", 0, 0, false);
        SEngine::BuildWordLists(content, *content.GetGroup(group, false));
        VirtKeyboard list;
        list.SetContent(&content, group, nullptr);
        EXPECT_EQ(list.LoadMenu(u"alpha-eng", false), kStatusOk);
        list.Load(0, 0, 240, 320, 0);
        surface.Fill(0xFFFFFF);
        list.Draw(surface.dc(), 0, 0, 240, 320);
        // The label's band of the second row under the selected first, short of the list's end.
        const platform::Rect area = list.GetListArea();
        const i32 top = area.top + list.GetRowHeight();
        const platform::BitmapChannels channels(surface.bitmap());
        const platform::ColourRef background = channels.ToColour(channels.ToPixel(kMenuBackground));
        int ink = 0;
        for (i32 y = top + 1; y < top + 9; ++y) {
            for (i32 x = area.right - 12; x < area.right; ++x)
                ink += surface.At(x, y) != background ? 1 : 0;
        }
        return ink;
    };
    EXPECT_EQ(inkAtTheRightOfTheSecondLabel(u"street"), 0);
    EXPECT_GT(inkAtTheRightOfTheSecondLabel(
                  u"a group whose name is far too long for the list to show it whole"),
              0);
}

TEST_F(VirtKeyboardTest, AKeyWithoutANameTypesNothing) {
    LoadLayout(u"alpha-eng");
    const MenuControl nameless(
        nullptr, {}, nullptr, keyboard.GetControls().front()->GetNode(), MenuControlKind::kItem,
        MenuControlTexts{
            .name = u"", .text = {}, .image = {}, .skinClass = {}, .lang = {}, .nextMenu = {}});
    StatusCode result = kFireForDialog;
    keyboard.OnKeyControl(const_cast<MenuControl*>(&nameless), &result);
    EXPECT_EQ(result, kFireForDialog);
    EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace mv
