#include "platform/draw/gdi_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace mv::platform {
namespace {

constexpr std::size_t kFewCorners = 8;

// The smallest integer not below `value`, held to lo..hi; NaN gives lo.
i64 CeilWithin(f64 value, i64 lo, i64 hi) {
    if (!(value > static_cast<f64>(lo))) return lo;
    if (!(value < static_cast<f64>(hi))) return hi;
    // Between two integers the truncation is exact, and rounds up only below zero: this is
    // std::ceil without its library call, which every run of every figure made twice.
    const i64 whole = static_cast<i64>(value);
    return static_cast<f64>(whole) < value ? whole + 1 : whole;
}

// The first index of lo..hi - 1 for which `holds` is true, or hi; `holds` must turn from false
// to true at most once along the range.
template <typename Predicate>
i64 FirstWhere(i64 lo, i64 hi, Predicate holds) {
    while (lo < hi) {
        const i64 middle = lo + (hi - lo) / 2;
        if (holds(middle)) {
            hi = middle;
        } else {
            lo = middle + 1;
        }
    }
    return lo;
}

// The first `count` of `values` in ascending order. std::sort over the stack's array would do
// the same, but GCC at -O3 cannot bound `count` there and reports the sort's paths for longer
// ranges as reading past the array.
void SortFew(std::array<f64, kFewCorners>& values, std::size_t count) {
    for (std::size_t i = 1; i < count && i < values.size(); ++i) {
        const f64 value = values[i];
        std::size_t j = i;
        for (; j > 0 && value < values[j - 1]; --j)
            values[j] = values[j - 1];
        values[j] = value;
    }
}

i64 Sign(i64 value) {
    return (value > 0) - (value < 0);
}

// Rows whose centres lie in top..bottom (bottom left out), cut to the surface.
struct RowRange {
    i64 first;
    i64 end;
};

RowRange RowsBetween(const SpanMask& mask, f64 top, f64 bottom) {
    return RowRange{CeilWithin(top - 0.5, 0, mask.Height()),
                    CeilWithin(bottom - 0.5, 0, mask.Height())};
}

// Covers the pixels of row y whose centres lie in left..right (right left out).
void AddCentresBetween(SpanMask& mask, i64 y, f64 left, f64 right) {
    mask.Add(y, CeilWithin(left - 0.5, 0, mask.Width()), CeilWithin(right - 0.5, 0, mask.Width()));
}

}  // namespace

void AddThinLine(SpanMask& mask, Point from, Point to) {
    const i64 dx = i64{to.x} - from.x;
    const i64 dy = i64{to.y} - from.y;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    // Step i (0 <= i < steps) moves i pixels along the major axis and minorStep(i) along the
    // other, the exact line rounded to the nearest pixel. In 64 bits without a running error
    // term, so that a line can start at any step and i x minorLength cannot overflow.
    const i64 steps = alongX ? std::llabs(dx) : std::llabs(dy);
    if (steps == 0) return;
    const u64 minorLength = static_cast<u64>(alongX ? std::llabs(dy) : std::llabs(dx));
    const auto minorStep = [&](i64 i) {
        const u64 product = static_cast<u64>(i) * minorLength;
        const u64 whole = product / static_cast<u64>(steps);
        const u64 rest = product % static_cast<u64>(steps);
        return static_cast<i64>(whole + (2 * rest >= static_cast<u64>(steps) ? 1 : 0));
    };
    const i64 major0 = alongX ? from.x : from.y;
    const i64 minor0 = alongX ? from.y : from.x;
    const i64 majorSign = Sign(alongX ? dx : dy);
    const i64 minorSign = Sign(alongX ? dy : dx);
    const i64 majorExtent = alongX ? mask.Width() : mask.Height();
    const i64 minorExtent = alongX ? mask.Height() : mask.Width();

    // The steps whose major coordinate lies on the surface.
    i64 first = 0;
    i64 last = steps - 1;
    if (majorSign > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorExtent - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorExtent - 1));
        last = std::min(last, major0);
    }
    if (first > last) return;
    // Of those, the ones whose minor coordinate does too; minorStep never decreases.
    const i64 lowest = minorSign >= 0 ? -minor0 : minor0 - (minorExtent - 1);
    const i64 highest = minorSign >= 0 ? minorExtent - 1 - minor0 : minor0;
    first = FirstWhere(first, last + 1, [&](i64 i) { return minorStep(i) >= lowest; });
    last = FirstWhere(first, last + 1, [&](i64 i) { return minorStep(i) > highest; }) - 1;
    for (i64 i = first; i <= last; ++i) {
        const i64 major = major0 + majorSign * i;
        const i64 minor = minor0 + minorSign * minorStep(i);
        const i64 x = alongX ? major : minor;
        const i64 y = alongX ? minor : major;
        mask.Add(y, x, x + 1);
    }
}

void AddWideLine(SpanMask& mask, Point from, Point to, i32 width) {
    const f64 half = width / 2.0;
    const PointF a{from.x + 0.5, from.y + 0.5};
    const PointF b{to.x + 0.5, to.y + 0.5};
    AddRoundedBox(mask, a.x - half, a.y - half, a.x + half, a.y + half, half, half);
    AddRoundedBox(mask, b.x - half, b.y - half, b.x + half, b.y + half, half, half);
    const f64 length = std::hypot(b.x - a.x, b.y - a.y);
    if (!(length > 0.0)) return;
    // The normal of the segment, half the pen wide.
    const f64 nx = -(b.y - a.y) / length * half;
    const f64 ny = (b.x - a.x) / length * half;
    const PointF band[] = {
        {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    AddPolygon(mask, band);
}

void AddPolygon(SpanMask& mask, std::span<const PointF> points) {
    if (points.size() < 3) return;
    f64 top = points[0].y;
    f64 bottom = points[0].y;
    for (const PointF& point : points) {
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    const RowRange rows = RowsBetween(mask, top, bottom);
    // A row crosses each edge at most once. The bands of lines and the cells of text have four
    // corners: their crossings stay on the stack.
    std::array<f64, kFewCorners> few;
    std::vector<f64> many;
    if (points.size() > few.size()) many.resize(points.size());
    f64* const crossings = many.empty() ? few.data() : many.data();
    for (i64 y = rows.first; y < rows.end; ++y) {
        const f64 centre = static_cast<f64>(y) + 0.5;
        std::size_t count = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PointF& a = points[i];
            const PointF& b = points[(i + 1) % points.size()];
            // An edge holds its upper end and not its lower one: a vertex where the outline
            // passes on downward or upward counts once, one where it turns back twice or never.
            if ((a.y <= centre) == (b.y <= centre)) continue;
            crossings[count++] = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
        }
        if (many.empty()) {
            SortFew(few, count);
        } else {
            std::sort(many.begin(), many.begin() + static_cast<std::ptrdiff_t>(count));
        }
        for (std::size_t i = 0; i + 1 < count; i += 2) {
            AddCentresBetween(mask, y, crossings[i], crossings[i + 1]);
        }
    }
}

void AddRoundedBox(SpanMask& mask, f64 left, f64 top, f64 right, f64 bottom, f64 rx, f64 ry) {
    const RowRange rows = RowsBetween(mask, top, bottom);
    for (i64 y = rows.first; y < rows.end; ++y) {
        const f64 centre = static_cast<f64>(y) + 0.5;
        // How far the row lies into a corner's quarter ellipse: 0 at its inner edge, 1 at the
        // box's edge.
        f64 depth = 0.0;
        if (ry > 0.0 && centre < top + ry) {
            depth = (top + ry - centre) / ry;
        } else if (ry > 0.0 && centre > bottom - ry) {
            depth = (centre - (bottom - ry)) / ry;
        }
        if (depth > 1.0) continue;
        const f64 inset = rx * (1.0 - std::sqrt(1.0 - depth * depth));
        AddCentresBetween(mask, y, left + inset, right - inset);
    }
}

}  // namespace mv::platform
