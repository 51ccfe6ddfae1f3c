#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "classic/fonts/text_writer.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "platform/draw/device_caps.h"
#include "platform/draw/text_align_flags.h"
#include "platform/fonts/gdi_text.h"

namespace mv::classic {
namespace {

constexpr i64 kTurn = 3600;
constexpr i64 kHalfTurn = 1800;
// Characters this far outside the clip box may still reach into it.
constexpr i64 kClipMargin = 50;
// The smallest advance: a character of no width must still move the text on.
constexpr f64 kLeastAdvance = 1.0;

struct Vector {
    f64 x = 0.0;
    f64 y = 0.0;

    f64 Length() const { return std::sqrt(x * x + y * y); }
};

// The escapement of text along (dx, dy) on the screen, y growing downward, turned by
// `angleOffset` degrees more, in tenths of a degree; the direction of no vector is 0.
i64 SegmentEscapement(const Vector& v, i32 angleOffset) {
    const f64 degrees = v.x == 0.0 && v.y == 0.0 ? 0.0 : FastAtan2(v.y, v.x) * kDegreesPerRadian;
    return -i64{RoundToInt((degrees - angleOffset) * 10.0)};
}

i32 IntoTurn(i64 tenths) {
    return static_cast<i32>((tenths % kTurn + kTurn) % kTurn);
}

// Where the text starts: `offset` pixels along the polyline, with the index of the point that
// ends its first segment; nothing when the polyline is a point or shorter than the offset.
struct Start {
    f64 x = 0.0;
    f64 y = 0.0;
    std::size_t next = 1;
};

std::optional<Start> FindStart(std::span<const platform::Point> points, f64 offset) {
    if (points.size() < 2) return std::nullopt;
    if (offset == 0.0) return Start{static_cast<f64>(points[0].x), static_cast<f64>(points[0].y)};
    f64 remaining = offset;
    for (std::size_t next = 1; next < points.size(); ++next) {
        const platform::Point a = points[next - 1];
        const Vector v{static_cast<f64>(points[next].x) - a.x,
                       static_cast<f64>(points[next].y) - a.y};
        const f64 length = v.Length();
        // A segment of no length holds no point to start from.
        if (length == 0.0 || remaining > length) {
            remaining -= length;
            continue;
        }
        const f64 along = remaining / length;
        return Start{a.x + v.x * along, a.y + v.y * along, next};
    }
    return std::nullopt;
}

// The advance of every character: the caller's, or measured in the selected font where the
// caller gave none or one below the least.
std::vector<f64> Advances(platform::HDC dc, std::u16string_view chars, std::span<const f64> given) {
    std::vector<f64> advances(chars.size(), 0.0);
    std::copy_n(given.begin(), std::min(given.size(), advances.size()), advances.begin());
    for (std::size_t i = advances.size(); i-- > 0;) {
        if (advances[i] >= kLeastAdvance) continue;
        platform::Size size;
        if (platform::GetTextExtentExPoint(dc, chars.substr(i, 1), 0, nullptr, {}, &size)) {
            advances[i] = size.cx;
        }
        advances[i] = std::max(advances[i], kLeastAdvance);
    }
    return advances;
}

// The stretch of a segment from `from` along `v` (of `length`) that lies within the box, in
// pixels along it: [enter, leave]; enter > leave when the segment misses the box.
struct Stretch {
    f64 enter = 0.0;
    f64 leave = 0.0;
};

Stretch InsideStretch(f64 fromX, f64 fromY, const Vector& v, f64 length,
                      const platform::Rect& box) {
    Stretch s{0.0, length};
    const auto cut = [&](f64 from, f64 step, f64 low, f64 high) {
        if (step == 0.0) {
            if (from < low || from > high) s = Stretch{1.0, 0.0};
            return;
        }
        f64 a = (low - from) / step * length;
        f64 b = (high - from) / step * length;
        if (a > b) std::swap(a, b);
        s.enter = std::max(s.enter, a);
        s.leave = std::min(s.leave, b);
    };
    cut(fromX, v.x, box.left, box.right);
    cut(fromY, v.y, box.top, box.bottom);
    return s;
}

}  // namespace

void DrawGlyphs(platform::HDC dc, platform::Font& font, std::span<const platform::Point> points,
                std::u16string_view chars, std::span<const f64> advances, f64 offset,
                i32 angleOffset, bool repeat, const GlyphObserver& onGlyph) {
    if (dc == nullptr || chars.empty() || !std::isfinite(offset)) return;
    const std::optional<Start> start = FindStart(points, offset);
    if (!start) return;
    f64 x = start->x;
    f64 y = start->y;

    i64 angle = SegmentEscapement(Vector{points[start->next].x - x, points[start->next].y - y},
                                  angleOffset);
    bool reversed = false;
    if (!repeat && angle > kHalfTurn / 2) {
        angle -= kHalfTurn;
        reversed = true;
    } else if (!repeat && angle < -kHalfTurn / 2) {
        angle += kHalfTurn;
        reversed = true;
    }
    font.escapement = IntoTurn(angle);
    const platform::Font previous = dc->SelectFont(font);
    const std::vector<f64> advance = Advances(dc, chars, advances);
    platform::SetTextAlign(
        dc, reversed ? platform::kTaRight | platform::kTaBaseline : platform::kTaBaseline);
    platform::Rect box;
    platform::GetClipBox(dc, &box);
    // Points strictly inside the box widened by the margin are drawn.
    const platform::Rect wide{static_cast<i32>(box.left - kClipMargin + 1),
                              static_cast<i32>(box.top - kClipMargin + 1),
                              static_cast<i32>(box.right + kClipMargin - 1),
                              static_cast<i32>(box.bottom + kClipMargin - 1)};
    f64 cycle = 0.0;
    for (const f64 a : advance)
        cycle += a;

    std::size_t index = reversed ? chars.size() - 1 : 0;
    const std::size_t first = index;
    f64 u = 0.0;
    for (std::size_t next = start->next; next < points.size(); ++next) {
        const Vector v{points[next].x - x, points[next].y - y};
        const f64 length = v.Length();
        if (length == 0.0) continue;
        const i64 segmentAngle = SegmentEscapement(v, angleOffset) - (reversed ? kHalfTurn : 0);
        if (IntoTurn(segmentAngle) != font.escapement) {
            font.escapement = IntoTurn(segmentAngle);
            dc->SelectFont(font);
        }
        const Stretch inside = InsideStretch(x, y, v, length, wide);
        while (u <= length) {
            // A repeated text far outside the box skips whole rounds, so that a segment
            // billions of pixels long takes no billions of steps.
            if (repeat && index == first && !(inside.enter <= u && u <= inside.leave)) {
                const bool before = u < inside.enter && inside.enter <= inside.leave;
                const f64 until = before ? inside.enter : length;
                if (until - u > 2.0 * cycle) u += std::floor((until - u) / cycle - 1.0) * cycle;
            }
            const i32 px = RoundToInt(x + v.x * u / length);
            const i32 py = RoundToInt(y + v.y * u / length);
            if (px >= wide.left && px <= wide.right && py >= wide.top && py <= wide.bottom) {
                platform::ExtTextOut(dc, px, py, {}, nullptr, chars.substr(index, 1));
                if (onGlyph) onGlyph(DrawnGlyph{chars[index], {px, py}, font.escapement});
            }
            u += advance[index];
            if (reversed) {
                if (index == 0) {
                    dc->SelectFont(previous);
                    return;
                }
                --index;
            } else if (++index == chars.size()) {
                if (!repeat) {
                    dc->SelectFont(previous);
                    return;
                }
                index = 0;
            }
        }
        u -= length;
        x = points[next].x;
        y = points[next].y;
    }
    dc->SelectFont(previous);
}

}  // namespace mv::classic
