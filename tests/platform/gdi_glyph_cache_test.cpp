#include "platform/fonts/gdi_glyph_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/fonts/gdi_font_cache.h"

namespace mv {
namespace {

using platform::CreateFont;
using platform::FontSize;
using platform::GlyphCache;
using platform::GlyphImage;

struct Turn {
    i32 tenths;  // of a degree, counter-clockwise; 0 draws upright
    FT_Matrix matrix;
};

Turn TurnBy(i32 tenths) {
    const f64 radians = tenths * std::numbers::pi / 1800.0;
    const auto fixed = [](f64 value) { return static_cast<FT_Fixed>(std::lround(value * 65536)); };
    return Turn{tenths, FT_Matrix{fixed(std::cos(radians)), fixed(-std::sin(radians)),
                                  fixed(std::sin(radians)), fixed(std::cos(radians))}};
}

const FT_Matrix* MatrixOf(const Turn& turn) {
    return turn.tenths == 0 ? nullptr : &turn.matrix;
}

// What FreeType draws for the glyph now, bypassing every cache.
GlyphImage DrawnByFreeType(FT_Face face, FT_UInt glyph, const Turn& turn, FT_Vector shift) {
    FT_Matrix matrix = turn.matrix;
    FT_Set_Transform(face, turn.tenths == 0 ? nullptr : &matrix, &shift);
    GlyphImage image;
    EXPECT_EQ(FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_RENDER), 0);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    image.left = face->glyph->bitmap_left;
    image.top = face->glyph->bitmap_top;
    image.width = static_cast<i32>(bitmap.width);
    image.rows = static_cast<i32>(bitmap.rows);
    for (u32 row = 0; row < bitmap.rows; ++row) {
        const u8* from = bitmap.buffer + row * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), from, from + bitmap.width);
    }
    return image;
}

i32 AdvanceByFreeType(FT_Face face, FT_UInt glyph) {
    FT_Set_Transform(face, nullptr, nullptr);
    EXPECT_EQ(FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT), 0);
    return static_cast<i32>((i64{face->glyph->advance.x} + 32) >> 6);
}

void ExpectSame(const GlyphImage* kept, const GlyphImage& drawn, const std::string& what) {
    ASSERT_NE(kept, nullptr) << what;
    EXPECT_EQ(kept->left, drawn.left) << what;
    EXPECT_EQ(kept->top, drawn.top) << what;
    EXPECT_EQ(kept->width, drawn.width) << what;
    EXPECT_EQ(kept->rows, drawn.rows) << what;
    EXPECT_EQ(kept->coverage, drawn.coverage) << what;
}

// Every glyph kept is the one FreeType draws for that face, size, turn and pen fraction, though
// FreeType drew others in between; the second round finds them all kept.
TEST(GlyphCache, KeptGlyphsAreWhatFreeTypeDrawsForTheirFaceSizeTurnAndShift) {
    const platform::Font fonts[] = {CreateFont(u"Arial", 14), CreateFont(u"Arial", 14, 700),
                                    CreateFont(u"Tahoma", -30)};
    // Turned first, so that the first advance asked follows a turned glyph.
    const Turn turns[] = {TurnBy(450), TurnBy(0), TurnBy(900), TurnBy(2700)};
    const FT_Vector shifts[] = {{21, -13}, {0, 0}, {21, 0}, {21, 40}, {63, 40}};
    const char16_t characters[] = {u'A', u'g', u'\u0416', u' '};
    GlyphCache cache;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t f = 0; f < std::size(fonts); ++f) {
            ASSERT_TRUE(platform::WithFontFace(fonts[f], [&](FT_Face face, const FontSize& size,
                                                             GlyphCache&) {
                for (const char16_t character : characters) {
                    const FT_UInt glyph = FT_Get_Char_Index(face, character);
                    for (const Turn& turn : turns) {
                        for (const FT_Vector& shift : shifts) {
                            const std::string what =
                                "round " + std::to_string(round) + " font " + std::to_string(f) +
                                " U+" + std::to_string(static_cast<u32>(character)) + " turn " +
                                std::to_string(turn.tenths) + " shift " + std::to_string(shift.x) +
                                "," + std::to_string(shift.y);
                            const GlyphImage* kept =
                                cache.Render(face, size.em, glyph, MatrixOf(turn), shift);
                            ExpectSame(kept, DrawnByFreeType(face, glyph, turn, shift), what);
                            // Asked right after a turned glyph, the advance is still upright.
                            const i32 advance = cache.Advance(face, size.em, glyph);
                            EXPECT_EQ(advance, AdvanceByFreeType(face, glyph)) << what;
                        }
                    }
                }
            }));
        }
    }
}

// Past its bounds the cache starts over; what it hands out stays right.
TEST(GlyphCache, ACacheThatOutgrowsItsBoundsStillDrawsEveryGlyphRight) {
    GlyphCache cache;
    ASSERT_TRUE(platform::WithFontFace(
        CreateFont(u"Arial", 14), [&](FT_Face face, const FontSize& size, GlyphCache&) {
            const FT_UInt glyph = FT_Get_Char_Index(face, u'W');
            const Turn upright = TurnBy(0);
            for (int round = 0; round < 2; ++round) {
                // Every fraction of a pixel across and most down: more than the cache keeps.
                for (FT_Pos x = 0; x < 64; ++x) {
                    for (FT_Pos y = 0; y < 70; y += round + 1) {
                        const GlyphImage* kept =
                            cache.Render(face, size.em, glyph, nullptr, FT_Vector{x, y});
                        ExpectSame(kept, DrawnByFreeType(face, glyph, upright, FT_Vector{x, y}),
                                   std::to_string(x) + "," + std::to_string(y));
                        if (::testing::Test::HasFailure()) return;
                    }
                }
            }
        }));
}

}  // namespace
}  // namespace mv
