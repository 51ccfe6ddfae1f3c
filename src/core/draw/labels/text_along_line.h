#pragma once

#include <functional>
#include <optional>
#include <span>

#include "core/map/geometry/points.h"
#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv {

class jDrawContext;

// What jDrawContext::DrawTextAlongLine lays along a polyline.
struct TextAlongLineParams {
    platform::HDC dc = nullptr;
    // Zero-terminated; a name beginning "S52-" selects a symbol font.
    const char16_t* fontName = nullptr;
    // Bit 0 the first, bit 1 the second style flag of the font engine.
    u32 styleFlags = 0;
    std::span<const char16_t> glyphs;
    // Pixels from one glyph to the next, one per glyph. An entry below 1.0 is measured (the
    // glyph's own width) and written back; without entries for every glyph all are measured
    // into a working copy.
    std::span<f64> advances;
    // Pixels along the line where the first glyph goes.
    f64 startDistance = 0.0;
    // Pixels; a negative size counts by its absolute value.
    f64 size = 0.0;
    // Degrees: a text whose first segment points more than 90 degrees away from it is turned
    // over, its glyphs laid from the last to the first.
    i32 referenceAngle = 0;
    // The sequence starts again after its last glyph until the line ends, and is never turned.
    bool repeat = false;
};

// Where the text begins: a point on the line and the index of the point that ends its segment.
struct TextLineStart {
    DoublePoint point;
    std::size_t segment = 1;
};

// One glyph of the walk: its index in the sequence, its reference point and the baseline
// direction (a vector x 256) of the last segment that had a length, none before the first.
struct GlyphStep {
    std::size_t glyph = 0;
    IntPoint at;
    std::optional<IntPoint> direction;
};

using GlyphStepCallback = std::function<void(const GlyphStep& step)>;

// The point `distance` pixels along the polyline; none for a line of fewer than two points, a
// distance that is not finite or one beyond the line's end.
std::optional<TextLineStart> FindTextStart(std::span<const IntPoint> points, f64 distance);

// Whether the direction from `start` to `towards` lies strictly more than 90 degrees from the
// reference angle (degrees, screen y downward).
bool IsTurnedOver(DoublePoint start, IntPoint towards, i32 referenceAngle);

// Walks the polyline from `start`, one glyph every advance: glyphs in order, or from the last to
// the first when turned over; with `repeat` the sequence starts again after its last glyph. A
// glyph falls on every position up to and including a segment's end, the distance left over
// carries to the next segment. The walk ends at a glyph whose advance is not positive (a glyph the
// font lacks, or no font to measure with), which would otherwise never leave its place.
void WalkGlyphs(std::span<const IntPoint> points, const TextLineStart& start,
                std::span<const f64> advances, bool turned, bool repeat,
                const GlyphStepCallback& place);

// Draws one visible piece of a clipped polyline, rounded to whole pixels, with
// jDrawContext::DrawTextAlongLine.
void DrawTextAlongPiece(jDrawContext& context, const TextAlongLineParams& params,
                        std::span<const DoublePoint> piece);

}  // namespace mv
