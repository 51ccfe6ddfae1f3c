#pragma once

#include <polyclipping/clipper.hpp>

#include "font_file_writer.h"
#include "manifest.h"

namespace mv::mvf {

// Outlines are worked on as integer polygons at 1/16 of a font unit, so that uniting, cutting
// and widening them loses nothing that the font file's whole units would keep.
inline constexpr f64 kSubUnits = 16.0;

using Polygons = ClipperLib::Paths;

// The shapes of a symbol, united and cut in order.
Polygons BuildSymbol(const SymbolGlyph& glyph, f64 tolerance);

// The union of `contours` under the non-zero rule: overlapping parts become one, holes stay
// holes, so that the even-odd filler of the engine fills what a TrueType renderer would.
Polygons Normalise(const Polygons& contours);

// The outlines widened by `units` all round with round corners: the glyph of an outline style.
Polygons Widen(const Polygons& outlines, f64 units);

// Whole font units, consecutive repeats removed, contours of fewer than three points dropped.
GlyphOutline ToGlyphOutline(const Polygons& outlines, i32 shiftY);

// Horizontal extent of the outlines in font units (0 for an empty glyph).
f64 Width(const Polygons& outlines);

}  // namespace mv::mvf
