#include "platform/widgets/controls/text_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fonts/gdi_text.h"
#include "platform/text/text.h"
#include "support/bitmap_surface.h"

namespace mv::platform {
namespace {

// Stands in a case's lines for "Liechtensteinische" cut short with an ellipsis.
const std::u16string kCutWord = u"\u2026";

class TextWrap : public ::testing::Test {
protected:
    i32 Width(std::u16string_view text) {
        Size size;
        GetTextExtentExPoint(surface.dc(), text, 0, nullptr, {}, &size);
        return size.cx;
    }

    test::BitmapSurface surface{10, 10, 0xFFFFFF};
};

TEST_F(TextWrap, LinesBreakOnlyBetweenWordsAndAWordTooWideIsCutWithAnEllipsis) {
    const i32 line = Width(u"Kirchstrasse");
    const struct {
        const char* name;
        std::u16string_view text;
        i32 width;
        std::vector<std::u16string> lines;
    } cases[] = {
        {"fits", u"Kirchstrasse 2", line * 2, {u"Kirchstrasse 2"}},
        {"at the blank", u"Kirchstrasse 2", line, {u"Kirchstrasse", u"2"}},
        {"line feeds and blank lines",
         u"Save?\r\n\nKirchstrasse",
         line,
         {u"Save?", u"", u"Kirchstrasse"}},
        {"a word too wide between others",
         u"Save Liechtensteinische Landstrasse now",
         Width(u"Landstrasse"),
         {u"Save", kCutWord, u"Landstrasse", u"now"}},
        {"leading blanks", u"   Kirchstrasse", line, {u"Kirchstrasse"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::u16string> lines = WrapText(surface.dc(), c.text, c.width);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(Utf16ToUtf8(lines[i]));
            if (c.lines[i] == kCutWord) {
                // The cut word: a start of it, the ellipsis, and no wider than the line.
                EXPECT_TRUE(lines[i].ends_with(u"\u2026"));
                EXPECT_TRUE(
                    std::u16string_view(u"Liechtensteinische")
                        .starts_with(std::u16string_view(lines[i]).substr(0, lines[i].size() - 1)));
                EXPECT_GT(lines[i].size(), 3u);
                EXPECT_LE(Width(lines[i]), c.width);
            } else {
                EXPECT_EQ(lines[i], c.lines[i]);
            }
        }
    }
}

}  // namespace
}  // namespace mv::platform
