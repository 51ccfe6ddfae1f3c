#pragma once

#include <string>
#include <vector>

#include "core/graphics/font_set.h"
#include "mvfgen/font_file_writer.h"

namespace mv::test {

// A box glyph from (left, top) to (right, bottom) in font-file units: x from the pen, y down
// from the line origin (cell top 128, baseline 128 + ascent).
inline mvf::GlyphOutline BoxGlyph(i32 left, i32 top, i32 right, i32 bottom) {
    return mvf::GlyphOutline{{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}};
}

inline constexpr i16 kTestAscent = 192;  // baseline at 320
inline constexpr u16 kTestMapLength = 0x80;
inline constexpr i16 kAdvanceA = 160;
inline constexpr i16 kAdvanceABold = 170;

// A font of four glyphs: 0 the missing glyph (a small box low in the cell), 1 the glyph of
// code 0 (a narrow bar), 2 'A' (a box from the cell's top to the baseline, 128 wide) and
// 3 'B' (the whole cell, 256 wide). Styles: 0 plain, 1 bold (wider advances), 2 outline.
inline mvf::FontDescription TestFont(std::u16string name) {
    mvf::FontDescription font;
    font.name = std::move(name);
    font.internalLeading = 32;
    font.ascent = kTestAscent;
    font.descent = 64;
    font.styleSlots = {0, 1, 0, 1, 2, 2, 2, 2};
    font.charMap.assign(kTestMapLength, 0);
    font.charMap[0] = 1;
    font.charMap[u'A'] = 2;
    font.charMap[u'B'] = 3;
    const std::vector<mvf::GlyphOutline> glyphs{
        BoxGlyph(-10, 200, 50, 300), BoxGlyph(0, 128, 20, 320), BoxGlyph(0, 128, 128, 320),
        BoxGlyph(0, 128, 256, 384)};
    font.styles.push_back({{60, 30, kAdvanceA, 256}, glyphs});
    font.styles.push_back({{60, 30, kAdvanceABold, 256}, glyphs});
    font.styles.push_back({{60, 30, kAdvanceA, 256}, glyphs});
    return font;
}

inline mvf::FontFileImage TestFontFile(std::vector<mvf::FontDescription> fonts) {
    return mvf::WriteFontFile(fonts);
}

inline OwnedFontSet LoadTestFonts(std::vector<mvf::FontDescription> fonts) {
    const mvf::FontFileImage image = TestFontFile(std::move(fonts));
    return OwnedFontSet(FontSetLoadFromBytes(image.bytes));
}

}  // namespace mv::test
