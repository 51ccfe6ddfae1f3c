#include "platform/widgets/controls/edit_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "support/keyboard_keys.h"
#include "support/notice_dialog.h"

namespace mv::platform {
namespace {

// Two edits side by side on a headless display, each telling what it hears.
struct TwoEdits {
    explicit TwoEdits(bool multiLine = false)
        : display(MakeHeadlessBackend(), Size{240, 320}),
          firstWindow(display, &display.MainWindow(), Rect{0, 0, 120, 60}),
          secondWindow(display, &display.MainWindow(), Rect{120, 0, 240, 60}) {
        first.Subclass(firstWindow, multiLine,
                       EditEvents{.focusGained = [this](Window* other) { Heard("gained", other); },
                                  .focusLost = [this](Window* other) { Heard("lost", other); },
                                  .key =
                                      [this](const Message& m) {
                                          heard.push_back("key " + std::to_string(m.key));
                                          return m.key == key::kApp1;
                                      },
                                  .character =
                                      [this](char16_t c) {
                                          heard.push_back("char " + std::to_string(c));
                                          return c != u'x';
                                      },
                                  .changed = [this] { heard.push_back("changed"); }});
        second.Subclass(secondWindow, multiLine, {});
        firstWindow.Show(true);
        secondWindow.Show(true);
    }
    void Heard(const char* what, Window* other) {
        heard.push_back(std::string(what) + (other == &secondWindow  ? " second"
                                             : other == &firstWindow ? " first"
                                                                     : " other"));
    }
    void Tap(Window& window) { test::TapWindowAt(display, window, 5, 5); }
    void Type(const std::vector<u32>& keys) {
        for (const u32 code : keys) {
            test::PressKeyOfKeyboard(display, code);
            display.PumpMessages();
        }
    }
    Display display;
    Window firstWindow;
    Window secondWindow;
    EditBox first;
    EditBox second;
    std::vector<std::string> heard;
};

TEST(EditBox, KeysTypeTheirCharactersOverTheSelection) {
    const struct {
        const char* what;
        bool multiLine;
        std::u16string before;
        i32 start;
        i32 end;
        std::vector<u32> keys;
        std::u16string after;
    } cases[] = {
        {"letters at the end", false, u"ab", -1, 0, {'C', '1', ' '}, u"abc1 "},
        {"a selection replaced", false, u"abcd", 1, 3, {'Y', 'Z'}, u"ayzd"},
        {"back over a selection", false, u"abcd", 0, -1, {key::kBack}, u""},
        {"back before the caret", false, u"abcd", 2, 2, {key::kBack}, u"acd"},
        {"back at the start", false, u"ab", 0, 0, {key::kBack}, u"ab"},
        {"delete after the caret", false, u"abcd", 1, 1, {key::kDelete}, u"acd"},
        {"delete at the end", false, u"ab", -1, 0, {key::kDelete}, u"ab"},
        {"left and right move the caret",
         false,
         u"abc",
         -1,
         0,
         {key::kLeft, key::kLeft, 'Q', key::kRight, 'Y'},
         u"aqbyc"},
        {"home and end", false, u"abc", 1, 1, {key::kHome, 'Q', key::kEnd, 'Y'}, u"qabcy"},
        {"left from a selection to its start", false, u"abcd", 1, 3, {key::kLeft, 'Q'}, u"aqbcd"},
        {"enter on one line", false, u"ab", -1, 0, {key::kEnter}, u"ab"},
        {"enter on many lines", true, u"ab", 1, 1, {key::kEnter, 'Q'}, u"a\r\nqb"},
        {"keys without characters", false, u"ab", -1, 0, {key::kLeft, key::kApp1}, u"ab"},
    };
    for (const auto& c : cases) {
        TwoEdits edits(c.multiLine);
        edits.firstWindow.SetText(c.before);
        edits.Tap(edits.firstWindow);
        edits.first.SetSel(c.start, c.end);
        edits.Type(c.keys);
        EXPECT_EQ(Utf16ToUtf8(edits.firstWindow.Text()), Utf16ToUtf8(c.after)) << c.what;
    }
}

TEST(EditBox, TheOwnerHearsTheKeyThenItsCharacterAndMayRefuseIt) {
    TwoEdits edits;
    edits.Tap(edits.firstWindow);
    edits.Type({'A', key::kLeft});
    EXPECT_EQ(edits.heard, (std::vector<std::string>{"gained other", "key 65", "char 97", "changed",
                                                     "key 65", "key 37", "key 37"}));
    edits.first.LimitText(3);
    edits.Type({key::kEnd, 'B', 'X', 'C', 'D'});
    EXPECT_EQ(edits.firstWindow.Text(), u"abc");
}

TEST(EditBox, AKeyTheOwnerTakesTypesNothingAndTheOthersReachTheWindowBeneath) {
    TwoEdits edits;
    std::vector<std::string> beneath;
    edits.display.MainWindow().SetHandler([&beneath](Window&, const Message& m) {
        if (m.kind == MessageKind::kKeyDown) beneath.push_back("down " + std::to_string(m.key));
    });
    edits.Tap(edits.firstWindow);
    // The owner takes App1 (a key a dialog may claim even where it types a character).
    edits.display.InjectInput(Message{.kind = MessageKind::kKeyDown, .key = key::kApp1});
    edits.display.InjectInput(Message{.kind = MessageKind::kChar, .key = u'q'});
    edits.display.InjectInput(Message{.kind = MessageKind::kChar, .key = u'r'});
    edits.Type({'S', key::kEnter, key::kEscape, key::kDown, key::kBack});
    EXPECT_EQ(edits.firstWindow.Text(), u"r");
    EXPECT_EQ(beneath, (std::vector<std::string>{"down 13", "down 27", "down 40"}));
}

TEST(EditBox, ATapPutsTheCaretBetweenTheUnitsNearestIt) {
    TwoEdits edits;
    edits.firstWindow.SetText(u"WWWW");
    edits.Tap(edits.firstWindow);
    EXPECT_EQ(edits.first.SelectionStart(), 0);
    test::TapWindowAt(edits.display, edits.firstWindow, 119, 30);
    EXPECT_EQ(edits.first.SelectionStart(), 4);
    edits.Type({'Z'});
    EXPECT_EQ(edits.firstWindow.Text(), u"WWWWz");
}

TEST(EditBox, APasswordShowsStarsAndKeepsItsText) {
    TwoEdits edits;
    edits.first.SetPassword(true);
    edits.Tap(edits.firstWindow);
    edits.Type({'P', 'W'});
    EXPECT_EQ(edits.firstWindow.Text(), u"pw");
    // Its pixels are those of an edit showing two stars.
    TwoEdits shown;
    shown.Tap(shown.firstWindow);
    shown.display.InjectInput(Message{.kind = MessageKind::kChar, .key = u'*'});
    shown.display.InjectInput(Message{.kind = MessageKind::kChar, .key = u'*'});
    shown.display.PumpMessages();
    edits.display.PumpMessages();
    const Bitmap16& a = edits.display.GetScreen().Pixels();
    const Bitmap16& b = shown.display.GetScreen().Pixels();
    EXPECT_TRUE(std::equal(a.pixels, a.pixels + 240 * 60, b.pixels));
}

TEST(EditBox, LosingTheKeysNamesTheWindowThatGainsThem) {
    TwoEdits edits;
    edits.Tap(edits.firstWindow);
    edits.Tap(edits.secondWindow);
    edits.Tap(edits.firstWindow);
    edits.display.SetFocus(nullptr);
    EXPECT_EQ(edits.heard, (std::vector<std::string>{"gained other", "lost second", "gained second",
                                                     "lost other"}));
}

TEST(EditBox, TheSelectionStaysWithinTheText) {
    const struct {
        i32 start;
        i32 end;
        i32 wantStart;
        i32 wantEnd;
    } cases[] = {{0, -1, 0, 5}, {-1, 2, 5, 5}, {4, 1, 1, 4}, {3, 99, 3, 5}, {9, 9, 5, 5}};
    TwoEdits edits;
    edits.firstWindow.SetText(u"hello");
    for (const auto& c : cases) {
        edits.first.SetSel(c.start, c.end);
        EXPECT_EQ(edits.first.SelectionStart(), c.wantStart) << c.start << ' ' << c.end;
        EXPECT_EQ(edits.first.SelectionEnd(), c.wantEnd) << c.start << ' ' << c.end;
    }
    edits.first.SetSel(1, 4);
    edits.first.ReplaceSel(u"ELL");
    EXPECT_EQ(edits.firstWindow.Text(), u"hELLo");
}

}  // namespace
}  // namespace mv::platform
