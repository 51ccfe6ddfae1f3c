#include "font_file_writer.h"

#include <stdexcept>

#include "core/map/cells/packed_record.h"

namespace mv::mvf {
namespace {

constexpr u16 kRecordSize = 92;
constexpr u16 kFirstPointBit = 0x4000;

class ByteWriter {
public:
    std::vector<u8> bytes;

    void U8(u8 value) { bytes.push_back(value); }
    void U16(u16 value) {
        const std::size_t at = Grow(2);
        StoreU16(bytes.data() + at, value);
    }
    void U32(u32 value) {
        const std::size_t at = Grow(4);
        StoreU32(bytes.data() + at, value);
    }

private:
    std::size_t Grow(std::size_t count) {
        const std::size_t at = bytes.size();
        bytes.resize(at + count);
        return at;
    }
};

struct PointWords {
    std::vector<u16> horizontal;
    std::vector<u16> vertical;
};

void AppendPoint(PointWords& words, const IntPoint& point, bool first) {
    if (point.x < -32768 || point.x > 32767 || point.y < 0 || point.y > 0x3FFF) {
        throw std::invalid_argument("glyph point out of range");
    }
    words.horizontal.push_back(static_cast<u16>(static_cast<i16>(point.x)));
    words.vertical.push_back(static_cast<u16>(point.y | (first ? kFirstPointBit : 0)));
}

// Every contour is written closed: its first point starts a figure, the copy at its end draws
// the closing edge.
void AppendGlyph(PointWords& words, const GlyphOutline& glyph) {
    for (const auto& contour : glyph.contours) {
        if (contour.empty()) continue;
        for (std::size_t i = 0; i < contour.size(); ++i)
            AppendPoint(words, contour[i], i == 0);
        if (!(contour.back() == contour.front())) AppendPoint(words, contour.front(), false);
    }
}

void WriteFont(ByteWriter& out, const FontDescription& font, FontBlockLayout& layout) {
    const std::size_t styleCount = font.styles.size();
    const std::size_t glyphCount = styleCount > 0 ? font.styles[0].glyphs.size() : 0;
    if (font.name.size() > 31 || styleCount == 0 || styleCount > 255 || glyphCount == 0 ||
        glyphCount > 0xFFFF || font.charMap.empty() || font.charMap.size() > 0xFFFF) {
        throw std::invalid_argument("font description out of the format's range");
    }
    PointWords words;
    std::vector<u32> offsets;
    for (const StyleGlyphs& style : font.styles) {
        if (style.glyphs.size() != glyphCount || style.advances.size() != glyphCount) {
            throw std::invalid_argument("styles of unequal glyph counts");
        }
        for (const GlyphOutline& glyph : style.glyphs) {
            offsets.push_back(static_cast<u32>(words.horizontal.size()));
            AppendGlyph(words, glyph);
        }
    }
    offsets.push_back(static_cast<u32>(words.horizontal.size()));

    layout.record = out.bytes.size();
    for (std::size_t i = 0; i < 32; ++i)
        out.U16(i < font.name.size() ? font.name[i] : 0);
    out.U16(static_cast<u16>(font.internalLeading));
    out.U16(static_cast<u16>(font.ascent));
    out.U16(static_cast<u16>(font.descent));
    for (const u8 slot : font.styleSlots)
        out.U8(slot);
    out.U8(static_cast<u8>(styleCount));
    out.U8(0);
    out.U16(static_cast<u16>(glyphCount));
    out.U16(0);
    out.U32(static_cast<u32>(2 * words.horizontal.size()));
    out.U16(static_cast<u16>(font.charMap.size()));
    out.U16(0);

    layout.charMap = out.bytes.size();
    for (const u16 glyph : font.charMap)
        out.U16(glyph);
    layout.advances = out.bytes.size();
    for (const StyleGlyphs& style : font.styles)
        for (const i16 advance : style.advances)
            out.U16(static_cast<u16>(advance));
    layout.glyphOffsets = out.bytes.size();
    for (const u32 offset : offsets)
        out.U32(offset);
    layout.pointWords = out.bytes.size();
    for (const u16 word : words.horizontal)
        out.U16(word);
    for (const u16 word : words.vertical)
        out.U16(word);
    layout.end = out.bytes.size();
}

}  // namespace

FontFileImage WriteFontFile(std::span<const FontDescription> fonts) {
    if (fonts.size() > 255) throw std::invalid_argument("more than 255 fonts");
    ByteWriter out;
    out.U16(kRecordSize);
    out.U8(static_cast<u8>(fonts.size()));
    FontFileImage image;
    for (const FontDescription& font : fonts) {
        FontBlockLayout layout;
        WriteFont(out, font, layout);
        image.fonts.push_back(layout);
    }
    image.bytes = std::move(out.bytes);
    return image;
}

}  // namespace mv::mvf
