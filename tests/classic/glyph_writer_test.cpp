#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/fonts/text_writer.h"
#include "platform/draw/text_align_flags.h"
#include "platform/fonts/gdi_text.h"
#include "support/bitmap_surface.h"

namespace mv {
namespace {

using platform::Point;

struct Glyph {
    char16_t code;
    i32 x, y, escapement;

    bool operator==(const Glyph&) const = default;
};

void PrintTo(const Glyph& g, std::ostream* out) {
    *out << static_cast<char>(g.code) << "@" << g.x << "," << g.y << "/" << g.escapement;
}

struct Walk {
    std::vector<Glyph> glyphs;
    platform::Font font;
    u32 align = 0;
};

// What DrawGlyphs draws on a 100 x 100 surface, character by character.
Walk Glyphs(const std::vector<Point>& points, std::u16string_view chars,
            const std::vector<f64>& advances, f64 offset = 0.0, i32 angleOffset = 0,
            bool repeat = false) {
    test::BitmapSurface surface(100, 100);
    Walk walk;
    walk.font = platform::CreateFont(u"Tahoma", -12);
    classic::DrawGlyphs(surface.dc(), walk.font, points, chars, advances, offset, angleOffset,
                        repeat, [&](const classic::DrawnGlyph& g) {
                            walk.glyphs.push_back({g.code, g.at.x, g.at.y, g.escapement});
                        });
    walk.align = platform::TextAlignFlags(surface.dc()->TextAlignment());
    EXPECT_EQ(surface.dc()->SelectedFont().height, platform::Font().height);
    return walk;
}

TEST(ClassicDrawGlyphs, CharactersFollowTheLineTurnedToEachSegment) {
    const std::vector<f64> tens(3, 10.0);
    const struct {
        const char* what;
        std::vector<Point> points;
        std::u16string chars;
        f64 offset;
        i32 angleOffset;
        bool repeat;
        std::vector<Glyph> drawn;
        u32 align;
    } cases[] = {
        {"left to right",
         {{10, 50}, {90, 50}},
         u"abc",
         0.0,
         0,
         false,
         {{'a', 10, 50, 0}, {'b', 20, 50, 0}, {'c', 30, 50, 0}},
         platform::kTaBaseline},
        // Upside down it would read wrongly: turned half round, drawn from the last character,
        // right-aligned, so that it reads upright from left to right.
        {"right to left",
         {{90, 50}, {10, 50}},
         u"abc",
         0.0,
         0,
         false,
         {{'c', 90, 50, 0}, {'b', 80, 50, 0}, {'a', 70, 50, 0}},
         platform::kTaRight | platform::kTaBaseline},
        {"right to left, repeated along the line's own direction",
         {{90, 50}, {50, 50}},
         u"abc",
         0.0,
         0,
         true,
         {{'a', 90, 50, 1800},
          {'b', 80, 50, 1800},
          {'c', 70, 50, 1800},
          {'a', 60, 50, 1800},
          {'b', 50, 50, 1800}},
         platform::kTaBaseline},
        {"round a corner, the rest of an advance carried on",
         {{10, 10}, {25, 10}, {25, 40}},
         u"abc",
         0.0,
         0,
         false,
         {{'a', 10, 10, 0}, {'b', 20, 10, 0}, {'c', 25, 15, 2700}},
         platform::kTaBaseline},
        // 5 pixels on segments of 3, 4 and 10: 2 pixels into the second.
        {"an offset",
         {{0, 0}, {3, 0}, {3, 4}, {13, 4}},
         u"abc",
         5.0,
         0,
         false,
         {{'a', 3, 2, 2700}, {'b', 11, 4, 0}},
         platform::kTaBaseline},
        {"an angle offset of 90 degrees stands upright",
         {{10, 50}, {90, 50}},
         u"a",
         0.0,
         90,
         false,
         {{'a', 10, 50, 900}},
         platform::kTaBaseline},
        {"one degree more is upside down and turned",
         {{10, 50}, {90, 50}},
         u"a",
         0.0,
         91,
         false,
         {{'a', 10, 50, 2710}},
         platform::kTaRight | platform::kTaBaseline},
        {"segments of no length are passed over",
         {{10, 10}, {10, 10}, {30, 10}, {30, 10}, {30, 20}},
         u"abc",
         3.0,
         0,
         false,
         {{'a', 13, 10, 0}, {'b', 23, 10, 0}, {'c', 30, 13, 2700}},
         platform::kTaBaseline},
        {"a single point", {{10, 10}}, u"abc", 0.0, 0, false, {}, 0},
        {"an offset beyond the line", {{10, 10}, {20, 10}}, u"abc", 10.5, 0, false, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Walk walk = Glyphs(c.points, c.chars, tens, c.offset, c.angleOffset, c.repeat);
        EXPECT_EQ(walk.glyphs, c.drawn);
        EXPECT_EQ(walk.align, c.align);
        if (!c.drawn.empty()) {
            EXPECT_EQ(walk.font.escapement, c.drawn.back().escapement);
        }
    }
}

// Characters placed more than 50 pixels outside the clip box are skipped, but advance all the
// same: the drawing picks up at the character whose turn it is.
TEST(ClassicDrawGlyphs, CharactersFarOutsideTheClipBoxAreSkippedButAdvance) {
    const Walk walk = Glyphs({{-200, 50}, {300, 50}}, u"ab", {30.0, 30.0}, 0.0, 0, true);
    std::vector<Glyph> expected;
    for (i32 x = -20, k = 6; x <= 148; x += 30, ++k)
        expected.push_back({k % 2 == 0 ? u'a' : u'b', x, 50, 0});
    EXPECT_EQ(walk.glyphs, expected);

    // A repeated text along a line billions of pixels long ends, with what lies near the box.
    const Walk far = Glyphs({{-2000000000, 50}, {2000000000, 50}}, u"k", {1.0}, 0.0, 0, true);
    ASSERT_EQ(far.glyphs.size(), 199u);
    EXPECT_EQ(far.glyphs.front().x, -49);
    EXPECT_EQ(far.glyphs.back().x, 149);
}

TEST(ClassicDrawGlyphs, AdvancesMissingOrBelowOneAreMeasuredAndAtLeastOne) {
    test::BitmapSurface probe(1, 1);
    probe.dc()->SelectFont(platform::CreateFont(u"Tahoma", -12));
    platform::Size w;
    ASSERT_TRUE(platform::GetTextExtentExPoint(probe.dc(), u"W", 0, nullptr, {}, &w));

    const Walk measured = Glyphs({{0, 50}, {99, 50}}, u"WW", {});
    ASSERT_EQ(measured.glyphs.size(), 2u);
    EXPECT_EQ(measured.glyphs[1].x, w.cx);
    const Walk partly = Glyphs({{0, 50}, {99, 50}}, u"WWW", {5.0, 0.5});
    ASSERT_EQ(partly.glyphs.size(), 3u);
    EXPECT_EQ(partly.glyphs[1].x, 5);
    EXPECT_EQ(partly.glyphs[2].x, 5 + w.cx);

    // A character of no width, repeated, moves on a pixel at a time and the line ends.
    const Walk zero = Glyphs({{0, 10}, {20, 10}}, u"\u200B", {}, 0.0, 0, true);
    ASSERT_EQ(zero.glyphs.size(), 21u);
    EXPECT_EQ(zero.glyphs.back().x, 20);
}

}  // namespace
}  // namespace mv
