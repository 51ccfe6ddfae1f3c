#include "core/graphics/text_layout.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "core/graphics/font_set.h"
#include "core/map/geometry/rounding.h"
#include "core/map/support/alloc.h"
#include "platform/device/debug_output.h"
#include "platform/text/text.h"

namespace mv {
namespace {

constexpr i32 kLineStep = 32;

void ReportMissingCharacter(const TextState& text, char16_t code) {
    const std::string character = platform::Utf16ToUtf8(std::u16string_view(&code, 1));
    const std::string font = platform::Utf16ToUtf8(text.selectedName);
    char line[160];
    std::snprintf(line, sizeof line, "Character 0x%04X (%s) does not exist in the font %s\n",
                  static_cast<unsigned>(code), character.c_str(), font.c_str());
    platform::DebugOutput(line);
}

// Measures with the glyph of code 0 whatever the map lacks (a code beyond it, or an entry 0).
i64 MeasuredAdvance(const TextState& text, char16_t code) {
    const Font& font = *text.font;
    u16 glyph = code < font.record.mapLength ? font.charMap[code] : 0;
    if (glyph == 0) {
        glyph = font.charMap[0];
        ReportMissingCharacter(text, code);
    }
    return GlyphAdvance(text, glyph);
}

bool AddLineEntry(TextLines& lines, i32 start) {
    if (static_cast<u32>(lines.entryCount) == lines.widths.size()) {
        const u32 capacity = lines.widths.size() + static_cast<u32>(kLineStep);
        if (capacity > (1 << 26)) return false;
        if (!lines.starts.Resize(capacity, MV_ALLOC_TAG)) return false;
        if (!lines.widths.Resize(capacity, MV_ALLOC_TAG)) return false;
    }
    lines.starts[lines.entryCount] = start;
    lines.widths[lines.entryCount] = 0;
    ++lines.entryCount;
    return true;
}

void EndLine(TextLines& lines, i64 width) {
    lines.widths[lines.entryCount - 1] = width;
    lines.widest = std::max(lines.widest, width);
}

// The number of characters of a text of the given length (below 0: up to the terminator).
i32 TextUnits(const char16_t* text, i32 length) {
    if (text == nullptr) return 0;
    if (length >= 0) return length;
    return static_cast<i32>(
        std::min<std::size_t>(platform::TextLength(text), std::numeric_limits<i32>::max()));
}

}  // namespace

u16 GlyphToDraw(const Font& font, char16_t code) {
    return code < font.record.mapLength ? font.charMap[code] : font.charMap[0];
}

bool CanvasLayoutText(RasterCanvas* canvas, const char16_t* text, i32 length) {
    if (!IsCanvas(canvas) || canvas->text.font == nullptr || text == nullptr) return false;
    TextState& state = canvas->text;
    TextLines& lines = state.lines;
    lines.entryCount = 0;
    lines.widest = 0;
    const i32 units = TextUnits(text, length);
    bool grown = AddLineEntry(lines, 0);
    i64 width = 0;
    for (i32 i = 0; grown && i < units; ++i) {
        if (text[i] == u'\n') {
            EndLine(lines, width);
            grown = AddLineEntry(lines, i);
            width = 0;
        } else {
            width += MeasuredAdvance(state, text[i]);
        }
    }
    if (grown) {
        EndLine(lines, width);
        grown = AddLineEntry(lines, units);
    }
    if (!grown) {
        lines.entryCount = 0;
        lines.widest = 0;
    }
    return grown;
}

i32 CanvasGetTextExtent(RasterCanvas* canvas, platform::Size* out, const char16_t* text,
                        i32 length) {
    if (out == nullptr || !CanvasLayoutText(canvas, text, length)) return 0;
    const TextState& state = canvas->text;
    const i64 pixels = state.lines.widest >> 10;
    out->cx = static_cast<i32>(
        std::clamp<i64>(pixels, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
    out->cy = SaturateToInt((state.lines.entryCount - 1) * state.size + 0.5);
    return 1;
}

i32 CanvasGetFontMetrics(RasterCanvas* canvas, platform::TextMetrics* out) {
    if (!IsCanvas(canvas) || canvas->text.font == nullptr || out == nullptr) return 0;
    const TextState& state = canvas->text;
    const FontRecord& record = state.font->record;
    const auto scaled = [&](i16 value) { return SaturateToInt(value * state.size / 256 + 0.5); };
    *out = platform::TextMetrics{};
    out->height = SaturateToInt(state.size + 0.5);
    out->ascent = scaled(record.ascent);
    out->descent = scaled(record.descent);
    out->internalLeading = scaled(record.internalLeading);
    return 1;
}

}  // namespace mv
