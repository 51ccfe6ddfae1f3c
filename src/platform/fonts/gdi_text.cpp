#include "platform/fonts/gdi_text.h"

#include <ft2build.h>
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/draw/bitmap_pixels.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/gdi_shapes.h"
#include "platform/draw/gdi_span_mask.h"
#include "platform/fonts/gdi_font_cache.h"
#include "platform/text/text.h"

namespace mv::platform {
namespace {

struct Character {
    char32_t code;
    std::size_t units;  // 1, or 2 for a surrogate pair
};

std::vector<Character> Decode(std::u16string_view text) {
    std::vector<Character> characters;
    characters.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        const char32_t code = DecodeUtf16(text, at);
        characters.push_back(Character{code, at - start});
    }
    return characters;
}

// The characters of a text with their glyphs and whole-pixel advances in the face's size.
struct Layout {
    std::vector<Character> characters;
    std::vector<FT_UInt> glyphs;
    std::vector<i32> advances;
    i64 width = 0;
};

Layout LayOut(FT_Face face, const FontSize& size, GlyphCache& glyphs, std::u16string_view text) {
    Layout layout;
    layout.characters = Decode(text);
    for (const Character& character : layout.characters) {
        const FT_UInt glyph = FT_Get_Char_Index(face, character.code);
        const i32 advance = glyphs.Advance(face, size.em, glyph);
        layout.glyphs.push_back(glyph);
        layout.advances.push_back(advance);
        layout.width += advance;
    }
    return layout;
}

// The run of the text (cos, -sin) and the way down its characters (sin, cos) on the screen,
// y growing downward, for an escapement in tenths of a degree counter-clockwise. Right angles
// are exact, so that upright text lands on whole pixels.
struct Direction {
    f64 cos = 1.0;
    f64 sin = 0.0;

    bool Upright() const { return cos == 1.0; }
};

Direction Turn(i32 escapement) {
    const i64 tenths = (i64{escapement} % 3600 + 3600) % 3600;
    switch (tenths) {
        case 0:
            return Direction{1.0, 0.0};
        case 900:
            return Direction{0.0, 1.0};
        case 1800:
            return Direction{-1.0, 0.0};
        case 2700:
            return Direction{0.0, -1.0};
        default: {
            const f64 radians = static_cast<f64>(tenths) * std::numbers::pi / 1800.0;
            return Direction{std::cos(radians), std::sin(radians)};
        }
    }
}

// Places the text: the screen point `along` pixels along the baseline from its start and
// `down` pixels below it.
struct Placement {
    f64 x;
    f64 y;
    Direction direction;

    PointF At(f64 along, f64 down) const {
        return PointF{x + along * direction.cos + down * direction.sin,
                      y - along * direction.sin + down * direction.cos};
    }
};

Placement Place(i32 x, i32 y, TextAlign align, Direction direction, i64 width,
                const FontSize& size) {
    f64 along = 0.0;
    if (align.horizontal == TextAlignX::kCenter) along = -static_cast<f64>(width / 2);
    if (align.horizontal == TextAlignX::kRight) along = -static_cast<f64>(width);
    f64 down = 0.0;
    if (align.vertical == TextAlignY::kTop) down = size.ascent;
    if (align.vertical == TextAlignY::kBottom) down = -size.descent;
    const Placement reference{static_cast<f64>(x), static_cast<f64>(y), direction};
    const PointF start = reference.At(along, down);
    return Placement{start.x, start.y, direction};
}

// Blends a rendered glyph whose top left pixel lands on (left, top) in `colour`, inside `clip`.
void BlendGlyph(Bitmap16& bitmap, const Rect& clip, const GlyphImage& glyph, i64 left, i64 top,
                u16 colour, const BitmapChannels& channels) {
    const i64 firstRow = std::max<i64>(0, clip.top - top);
    const i64 endRow = std::min<i64>(glyph.rows, clip.bottom - top);
    const i64 firstColumn = std::max<i64>(0, clip.left - left);
    const i64 endColumn = std::min<i64>(glyph.width, clip.right - left);
    for (i64 row = firstRow; row < endRow; ++row) {
        const u8* coverage = glyph.coverage.data() + row * glyph.width;
        u16* pixels = bitmap.pixels + (top + row) * bitmap.width + left;
        for (i64 column = firstColumn; column < endColumn; ++column) {
            const u32 weight = coverage[column];
            if (weight == 0) continue;
            pixels[column] =
                weight >= 255 ? colour : channels.Blend(pixels[column], colour, weight);
        }
    }
}

// A band along the whole text, `top` pixels below the baseline (above it when negative) and
// `height` pixels high: an underline or a strike-out.
struct Band {
    f64 top = 0.0;
    f64 height = 1.0;
};

f64 FontUnitsToPixels(FT_Face face, const FontSize& size, f64 units) {
    return units * size.em / face->units_per_EM;
}

// Where the face puts its underline: FreeType gives the middle of the stroke.
Band UnderlineBand(FT_Face face, const FontSize& size) {
    const f64 height =
        std::max(1.0, std::round(FontUnitsToPixels(face, size, face->underline_thickness)));
    const f64 middle = -FontUnitsToPixels(face, size, face->underline_position);
    return Band{std::round(middle - height / 2.0), height};
}

// Where the face puts its strike-out (the top of the stroke above the baseline); without the
// table that says so, a stroke as thick as the underline at 3/10 of the em.
Band StrikeOutBand(FT_Face face, const FontSize& size) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 == nullptr || os2->version == 0xFFFF || os2->yStrikeoutSize <= 0) {
        return Band{-std::round(0.3 * size.em), UnderlineBand(face, size).height};
    }
    return Band{-std::round(FontUnitsToPixels(face, size, os2->yStrikeoutPosition)),
                std::max(1.0, std::round(FontUnitsToPixels(face, size, os2->yStrikeoutSize)))};
}

void DrawBands(Bitmap16& bitmap, const Rect& clip, const Placement& baseline, i64 width,
               std::span<const Band> bands, u16 colour) {
    if (bands.empty() || width <= 0) return;
    SpanMask mask(bitmap.width, bitmap.height);
    mask.Restrict(clip);
    const f64 length = static_cast<f64>(width);
    for (const Band& band : bands) {
        const f64 bottom = band.top + band.height;
        const PointF corners[] = {baseline.At(0.0, band.top), baseline.At(length, band.top),
                                  baseline.At(length, bottom), baseline.At(0.0, bottom)};
        AddPolygon(mask, corners);
    }
    mask.Paint(bitmap, colour, RasterOp::kCopyPen);
}

Rect Intersection(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

void DrawText(HDC dc, Bitmap16& bitmap, FT_Face face, const FontSize& size, GlyphCache& glyphs,
              i32 x, i32 y, const Rect& clip, std::u16string_view text) {
    const Layout layout = LayOut(face, size, glyphs, text);
    const Direction direction = Turn(dc->SelectedFont().escapement);
    const Placement baseline = Place(x, y, dc->TextAlignment(), direction, layout.width, size);
    const BitmapChannels channels(bitmap);

    if (dc->Background() == BackgroundMode::kOpaque && layout.width > 0) {
        const f64 width = static_cast<f64>(layout.width);
        const PointF cell[] = {baseline.At(0.0, -size.ascent), baseline.At(width, -size.ascent),
                               baseline.At(width, size.descent), baseline.At(0.0, size.descent)};
        SpanMask mask(bitmap.width, bitmap.height);
        mask.Restrict(clip);
        AddPolygon(mask, cell);
        mask.Paint(bitmap, channels.ToPixel(dc->BackgroundColour()), RasterOp::kCopyPen);
    }

    const u16 colour = channels.ToPixel(dc->TextColour());
    // FreeType's y axis points up: the turn is counter-clockwise there as on the screen.
    const FT_Matrix turn{static_cast<FT_Fixed>(std::lround(direction.cos * 65536.0)),
                         static_cast<FT_Fixed>(std::lround(-direction.sin * 65536.0)),
                         static_cast<FT_Fixed>(std::lround(direction.sin * 65536.0)),
                         static_cast<FT_Fixed>(std::lround(direction.cos * 65536.0))};
    i64 along = 0;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const PointF pen = baseline.At(static_cast<f64>(along), 0.0);
        along += layout.advances[i];
        // The pen's whole pixel places the bitmap; FreeType draws the fraction.
        const f64 left = std::floor(pen.x);
        const f64 top = std::floor(pen.y);
        // So far off that no bitmap reaches it (and the conversions below stay in range).
        if (!(std::abs(left) < 1e9 && std::abs(top) < 1e9)) continue;
        FT_Vector shift{static_cast<FT_Pos>(std::lround((pen.x - left) * 64.0)),
                        static_cast<FT_Pos>(std::lround((top - pen.y) * 64.0))};
        const GlyphImage* image = glyphs.Render(face, size.em, layout.glyphs[i],
                                                direction.Upright() ? nullptr : &turn, shift);
        if (image == nullptr) continue;
        BlendGlyph(bitmap, clip, *image, static_cast<i64>(left) + image->left,
                   static_cast<i64>(top) - image->top, colour, channels);
    }

    const Font& font = dc->SelectedFont();
    std::vector<Band> bands;
    if (font.underline) bands.push_back(UnderlineBand(face, size));
    if (font.strikeOut) bands.push_back(StrikeOutBand(face, size));
    DrawBands(bitmap, clip, baseline, layout.width, bands, colour);
}

}  // namespace

bool ExtTextOut(HDC dc, i32 x, i32 y, TextOutOptions options, const Rect* rect,
                std::u16string_view text) {
    Bitmap16* bitmap = DrawableBitmap(dc);
    if (bitmap == nullptr) return false;
    Rect clip{0, 0, bitmap->width, bitmap->height};
    if (rect != nullptr && options.clipped) clip = Intersection(clip, *rect);
    if (rect != nullptr && options.opaque) FillRect(dc, *rect, dc->BackgroundColour());
    return WithFontFace(dc->SelectedFont(),
                        [&](FT_Face face, const FontSize& size, GlyphCache& glyphs) {
                            DrawText(dc, *bitmap, face, size, glyphs, x, y, clip, text);
                        });
}

bool GetTextExtentExPoint(HDC dc, std::u16string_view text, i32 maxExtent, i32* fit,
                          std::span<i32> extents, Size* size) {
    if (dc == nullptr) return false;
    return WithFontFace(
        dc->SelectedFont(), [&](FT_Face face, const FontSize& fontSize, GlyphCache& glyphs) {
            const Layout layout = LayOut(face, fontSize, glyphs, text);
            i64 width = 0;
            std::size_t unit = 0;
            i32 fitting = 0;
            for (std::size_t i = 0; i < layout.characters.size(); ++i) {
                width += layout.advances[i];
                const i32 extent = static_cast<i32>(std::min<i64>(width, 0x7FFFFFFF));
                for (std::size_t k = 0; k < layout.characters[i].units; ++k, ++unit) {
                    if (unit < extents.size()) extents[unit] = extent;
                    if (width <= maxExtent) ++fitting;
                }
            }
            if (fit != nullptr) *fit = fitting;
            if (size != nullptr) {
                *size = Size{static_cast<i32>(std::min<i64>(width, 0x7FFFFFFF)),
                             fontSize.ascent + fontSize.descent};
            }
        });
}

bool GetTextMetrics(HDC dc, TextMetrics* metrics) {
    if (dc == nullptr) return false;
    return WithFontFace(dc->SelectedFont(), [&](FT_Face, const FontSize& size, GlyphCache&) {
        if (metrics == nullptr) return;
        metrics->ascent = size.ascent;
        metrics->descent = size.descent;
        metrics->height = size.ascent + size.descent;
        metrics->internalLeading = metrics->height - size.em;
    });
}

}  // namespace mv::platform
