#include "platform/widgets/edit_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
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
            display.InjectInput(Message{.kind = MessageKind::kKeyDown, .key = code});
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
        {"enter on one line", false, u"ab", -1, 0, {key::kEnter}, u"ab"},
        {"enter on many lines", true, u"ab", 1, 1, {key::kEnter, 'Q'}, u"a\r\nqb"},
        {"keys without characters", false, u"ab", -1, 0, {key::kLeft, key::kApp1}, u"ab"},
    };
    for (const auto& c : cases) {
        TwoEdits edits(c.multiLine);
        edits.firstWindow.SetText(c.before);
        edits.first.SetSel(c.start, c.end);
        edits.Tap(edits.firstWindow);
        edits.Type(c.keys);
        EXPECT_EQ(Utf16ToUtf8(edits.firstWindow.Text()), Utf16ToUtf8(c.after)) << c.what;
    }
}

TEST(EditBox, TheOwnerHearsTheKeyThenItsCharacterAndMayRefuseIt) {
    TwoEdits edits;
    edits.Tap(edits.firstWindow);
    edits.Type({'A', key::kEnter, key::kLeft});
    edits.display.InjectInput(Message{.kind = MessageKind::kKeyUp, .key = 'A'});
    edits.display.PumpMessages();
    EXPECT_EQ(edits.heard, (std::vector<std::string>{"gained other", "key 65", "char 97", "changed",
                                                     "key 13", "char 13", "key 37", "key 65"}));
    edits.first.LimitText(3);
    edits.Type({'B', 'X', 'C', 'D'});
    EXPECT_EQ(edits.firstWindow.Text(), u"abc");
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
