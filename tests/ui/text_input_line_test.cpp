#include "ui/text_input_line.h"

#include <gtest/gtest.h>

#include "platform/fonts/gdi_draw_text.h"
#include "platform/fonts/gdi_text.h"
#include "platform/text/text.h"
#include "support/bitmap_surface.h"
#include "support/scoped_env.h"
#include "ui/menus/menu_font_selector.h"

namespace mv {
namespace {

constexpr platform::ColourRef kLineBackground = 0xFFFFFF;

TEST(TextInputLineEditing, KeepsTheCursorInTheTextAndTypesByMode) {
    struct Case {
        const char* what;
        const char16_t* text;
        i32 cursor;
        i32 mode;
        void (*edit)(TextInputLine&);
        const char16_t* textAfter;
        i32 cursorAfter;
        i32 modeAfter;
    };
    const Case cases[] = {
        {"cursor before the start", u"abcd", 0, 0, [](TextInputLine& l) { l.SetCursor(-5); },
         u"abcd", 0, 0},
        {"cursor past the end", u"abcd", 0, 0, [](TextInputLine& l) { l.SetCursor(1000); }, u"abcd",
         4, 0},
        {"insert", u"ad", 1, 0, [](TextInputLine& l) { l.PutChar(u'b'); }, u"abd", 2, 0},
        {"pending replaces", u"ad", 1, 1, [](TextInputLine& l) { l.PutChar(u'b'); }, u"ab", 1, 1},
        {"pending at the end appends a blank first", u"ab", 2, 1,
         [](TextInputLine& l) { l.PutChar(u'x'); }, u"abx", 2, 1},
        {"another mode types nothing", u"ab", 1, 7, [](TextInputLine& l) { l.PutChar(u'x'); },
         u"ab", 1, 7},
        {"backspace", u"abc", 2, 1, [](TextInputLine& l) { l.Backspace(); }, u"ac", 1, 0},
        {"backspace at the start", u"abc", 0, 1, [](TextInputLine& l) { l.Backspace(); }, u"abc", 0,
         0},
        {"clear", u"abc", 2, 1, [](TextInputLine& l) { l.Clear(); }, u"", 0, 0},
        {"a new text puts the cursor at its end", u"abc", 1, 1,
         [](TextInputLine& l) { l.SetText(u"wxyz"); }, u"wxyz", 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextInputLine line;
        line.SetText(c.text);
        line.SetCursor(c.cursor);
        line.SetMode(c.mode);
        c.edit(line);
        EXPECT_EQ(line.GetText(), c.textAfter);
        EXPECT_EQ(line.GetCursor(), c.cursorAfter);
        EXPECT_EQ(line.GetMode(), c.modeAfter);
    }
}

class TextInputLineDrawing : public ::testing::Test {
protected:
    static constexpr platform::Rect kLine{10, 5, 150, 30};

    void Draw(std::u16string_view text, i32 cursor, i32 mode, std::u16string_view prompt = {}) {
        line.SetText(text);
        line.SetCursor(cursor);
        line.SetMode(mode);
        line.Draw(surface.dc(), kLine, prompt);
    }
    i32 Width(std::u16string_view text) {
        platform::Size size;
        platform::GetTextExtentExPoint(surface.dc(), text, 0, nullptr, {}, &size);
        return size.cx;
    }

    test::ScopedEnv screen{"MARAVEL_SCREEN", "240x320"};
    test::BitmapSurface surface{160, 40, kLineBackground};
    MenuFontSelector font{surface.dc(), 14};
    TextInputLine line;
};

TEST_F(TextInputLineDrawing, AnEmptyLineHasOneCellAfterTheCaretToTheRightEdge) {
    Draw(u"", 0, TextInputLine::kInsert);
    ASSERT_EQ(line.GetCells().size(), 1u);
    const platform::Rect& cell = line.GetCells()[0].rect;
    EXPECT_EQ(cell.left, kLine.left + Width(u"|"));
    EXPECT_EQ(cell.right, kLine.right);
    EXPECT_EQ(line.HitTest(kLine.right - 1, kLine.top), 0);
    EXPECT_EQ(line.HitTest(kLine.left, kLine.top), -1);
    EXPECT_EQ(line.HitTest(kLine.right, kLine.top), -1);
}

TEST_F(TextInputLineDrawing, ALongLineScrollsToItsCursorAndATapGivesThePlaceInTheWholeText) {
    // Narrow letters, which step by less than a caret, show whether the room kept is one caret
    // or two.
    for (const std::u16string_view text :
         {u"Landstrasse Vaduz Schaan Triesen", u"illicit lilies till still ill little tilt",
          u"||||||||||||||||||||||||||||||||||||||||"}) {
        SCOPED_TRACE(platform::Utf16ToUtf8(text));
        Draw(text, static_cast<i32>(text.size()), TextInputLine::kInsert);
        ASSERT_FALSE(line.GetCells().empty());
        const TextInputLine::CharCell& first = line.GetCells().front();
        ASSERT_GT(first.position, 0);
        EXPECT_EQ(first.rect.left, kLine.left);
        // What is shown is the longest end of the text that leaves room for two carets.
        EXPECT_LE(kLine.left + Width(text.substr(first.position)), kLine.right - 2 * Width(u"|"));
        EXPECT_GT(kLine.left + Width(text.substr(first.position - 1)),
                  kLine.right - 2 * Width(u"|"));
        EXPECT_EQ(line.HitTest(kLine.left, kLine.top + 1), first.position);
        EXPECT_EQ(line.GetCells().back().position, static_cast<i32>(text.size()));
    }
}

TEST_F(TextInputLineDrawing, TheTextAfterTheCursorIsCutAtTheRightEdge) {
    const std::u16string text = u"Landstrasse Vaduz Schaan Triesen";
    Draw(text, 0, TextInputLine::kInsert);
    const auto& cells = line.GetCells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front().position, 0);
    EXPECT_EQ(cells.back().rect.right, kLine.right);
    EXPECT_LT(cells.back().position, static_cast<i32>(text.size()));
}

TEST_F(TextInputLineDrawing, InPendingModeTheCharacterAfterTheUnderlinedOneSelectsItsOwnPlace) {
    Draw(u"abcd", 1, TextInputLine::kPending);
    const i32 afterPending = kLine.left + Width(u"ab");
    EXPECT_EQ(line.HitTest(afterPending + 1, kLine.top), 2);
    // The pending character itself has no cell: the first segment's last cell is before it.
    EXPECT_EQ(line.HitTest(kLine.left + 1, kLine.top), 0);
}

TEST_F(TextInputLineDrawing, ALiteralAmpersandIsShownAndMeasuredAsItself) {
    Draw(u"a&b", 0, TextInputLine::kInsert);
    const std::vector<u16> drawn = surface.pixels();
    // Positions 0 .. 3 after the caret, the "&" a place of its own, the last reaching the edge.
    const auto& cells = line.GetCells();
    ASSERT_EQ(cells.size(), 4u);
    const i32 caret = Width(u"|");
    EXPECT_EQ(cells[0].rect.left, kLine.left + caret);
    EXPECT_GT(cells[1].rect.right, cells[1].rect.left);
    EXPECT_EQ(cells[1].position, 1);
    EXPECT_EQ(cells[3].position, 3);
    EXPECT_EQ(cells[3].rect.right, kLine.right);

    surface.Fill(kLineBackground);
    platform::DrawText(surface.dc(), u"|",
                       {kLine.left, kLine.top, kLine.left + caret, kLine.bottom}, 0);
    platform::DrawText(surface.dc(), u"a&b",
                       {kLine.left + caret, kLine.top, kLine.right, kLine.bottom},
                       platform::kDtNoPrefix);
    EXPECT_EQ(surface.pixels(), drawn);
}

TEST_F(TextInputLineDrawing, AnEmptyLineShowsThePromptAfterTheCaretWhichNoTapSelects) {
    const auto inkAfterCaret = [this] {
        int ink = 0;
        for (i32 x = kLine.left + Width(u"|") + 1; x < kLine.right; ++x) {
            for (i32 y = kLine.top; y < kLine.bottom; ++y)
                ink += surface.At(x, y) != kLineBackground ? 1 : 0;
        }
        return ink;
    };
    Draw(u"", 0, TextInputLine::kInsert, u"select street");
    EXPECT_EQ(line.GetCells().size(), 1u);
    EXPECT_GT(inkAfterCaret(), 0);
    surface.Fill(kLineBackground);
    Draw(u"", 0, TextInputLine::kInsert);
    EXPECT_EQ(inkAfterCaret(), 0);
    // A typed character hides it.
    Draw(u"x", 1, TextInputLine::kInsert, u"select street");
    EXPECT_EQ(line.GetCells().size(), 3u);
}

}  // namespace
}  // namespace mv
