#include "platform/widgets/controls/caption_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mv::platform {
namespace {

TEST(CaptionLines, CaptionsWrapOnlyAtBlanks) {
    // Every character is a pixel wide.
    const CaptionFit pixels = [](std::u16string_view text, i32 width) -> std::optional<i32> {
        return std::clamp<i32>(width, 0, static_cast<i32>(text.size()));
    };
    const CaptionFit nothing = [](std::u16string_view, i32) -> std::optional<i32> { return 0; };
    const CaptionFit broken = [](std::u16string_view, i32) -> std::optional<i32> {
        return std::nullopt;
    };
    const struct {
        const char* name;
        std::u16string_view text;
        i32 firstFit, width, extra;
        const CaptionFit& fit;
        std::vector<std::u16string_view> lines;
    } cases[] = {
        {"two words", u"aaa bbb", 5, 5, 0, pixels, {u"aaa", u"bbb"}},
        {"a long word stays whole", u"abcdefgh", 3, 3, 0, pixels, {u"abcdefgh"}},
        {"a long word between short ones",
         u"ab cdefgh ij",
         3,
         3,
         0,
         pixels,
         {u"ab", u"cdefgh", u"ij"}},
        {"a long word first", u"Kirchstrasse 2", 4, 4, 0, pixels, {u"Kirchstrasse", u"2"}},
        {"later lines a letter wider", u"aa bb cc dd", 2, 2, 3, pixels, {u"aa", u"bb cc", u"dd"}},
        {"nothing fits", u"ab cd", 0, 0, 0, nothing, {u"ab", u"cd"}},
        {"measuring fails", u"aa bb cc", 2, 2, 0, broken, {u"aa", u"bb cc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapCaption(c.text, c.firstFit, c.width, c.extra, c.fit), c.lines);
    }
}

TEST(CaptionLines, CaptionLinesShareTheHeightOrAreCentredAsABlock) {
    const Rect inner{4, 5, 116, 100};
    EXPECT_EQ(CaptionLineRects(inner, 2, 20),
              (std::vector<Rect>{{4, 32, 116, 52}, {4, 52, 116, 72}}));
    EXPECT_EQ(CaptionLineRects(inner, 5, 20), (std::vector<Rect>{{4, 5, 116, 24},
                                                                 {4, 24, 116, 43},
                                                                 {4, 43, 116, 62},
                                                                 {4, 62, 116, 81},
                                                                 {4, 81, 116, 100}}));
    EXPECT_TRUE(CaptionLineRects(inner, 0, 20).empty());
}

}  // namespace
}  // namespace mv::platform
