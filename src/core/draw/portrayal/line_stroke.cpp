#include "core/draw/portrayal/line_stroke.h"

#include <algorithm>

namespace mv {
namespace {

constexpr f64 kThickLine = 2.0;

}  // namespace

LineStroke ResolveLineStroke(const PortrayalStyle& style, const LineAttributes& attributes,
                             f64 pixelsPerHundredthMm, bool perspective) {
    LineStroke stroke;
    stroke.offset = style.y * pixelsPerHundredthMm + attributes.offset;
    stroke.width = style.overridden && attributes.width >= 0.0 ? attributes.width
                                                               : style.w * pixelsPerHundredthMm;
    stroke.thick = stroke.width >= kThickLine;
    if (perspective) {
        stroke.offset *= 0.5;
        stroke.width *= 0.5;
    }
    stroke.colour = ChosenColour(style, attributes.colour);
    return stroke;
}

GlyphRow::GlyphRow(std::span<const u16> codes, std::span<const f64> lengths)
    : count(std::min(codes.size(), lengths.empty() ? kMaxRowGlyphs : kMaxRowGlyphs - 1)) {
    for (std::size_t g = 0; g < count; ++g) {
        glyphs[g] = static_cast<char16_t>(codes[g]);
        if (g < lengths.size()) advances[g] = lengths[g];
    }
}

}  // namespace mv
