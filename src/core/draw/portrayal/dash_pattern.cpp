#include "core/draw/portrayal/dash_pattern.h"

#include <algorithm>
#include <cmath>

#include "core/map/geometry/numeric.h"

namespace mv {
namespace {

constexpr f64 kWalkMin = -1000.0;
constexpr f64 kWalkMax = 5000.0;
constexpr f64 kShortestSegment = 0.3;
// A dash that overruns the end of a segment by at most this is counted as complete, so that a
// vertex just short of the dash's end does not leave a sliver for the next segment.
constexpr f64 kCompletionSlack = 1.0;
// Patterns repeating in less than a pixel draw nothing visible as dashes, and would make the walk
// take millions of steps per segment.
constexpr f64 kShortestPeriod = 1.0;

constexpr f64 kWidestClipMargin = 100.0;
constexpr f64 kClipTopInset = 20.0;

bool IsWalkablePattern(std::span<const f64> pattern) {
    if (pattern.empty()) return false;
    f64 period = 0.0;
    for (const f64 length : pattern) {
        if (!(length > 0.0) || !std::isfinite(length)) return false;
        period += length;
    }
    return period >= kShortestPeriod;
}

DoublePoint ClampToWalkArea(DoublePoint p) {
    return {std::clamp(p.x, kWalkMin, kWalkMax), std::clamp(p.y, kWalkMin, kWalkMax)};
}

// The state of one walk: where in the pattern it is and what the current dash has drawn.
class DashWalk {
public:
    DashWalk(std::span<const f64> pattern, bool emitEnds, const DashStyle& style,
             const DashPieceCallback& callback)
        : pattern_(pattern), emitEnds_(emitEnds), style_(style), callback_(callback) {}

    void Segment(DoublePoint p, DoublePoint q) {
        const f64 dx = q.x - p.x;
        const f64 dy = q.y - p.y;
        const f64 length = FastSqrt(dx * dx + dy * dy);
        // Wholly inside the element in progress. With nothing in progress (carry 0) a repeated
        // point must not count as completing an element.
        if (carry_ > 0.0 && carry_ >= length) {
            if (inDash_) Emit(p, q, true);
            const f64 rest = carry_ - length;
            if (rest <= 0.0) {
                Advance();
                carry_ = 0.0;
            } else {
                carry_ = rest;
            }
            return;
        }
        if (length < kShortestSegment) return;

        const DoublePoint unit{dx / length, dy / length};
        const auto at = [&](f64 distance) {
            return DoublePoint{p.x + distance * unit.x, p.y + distance * unit.y};
        };
        f64 position = carry_;
        if (carry_ > 0.0) {
            if (inDash_) Emit(p, at(carry_), true);
            Advance();
        }
        for (;;) {
            const f64 end = position + pattern_[index_];
            if (end >= length) {
                if (inDash_) Emit(at(position), q, emitEnds_);
                const f64 rest = end - length;
                if (rest <= kCompletionSlack) {
                    Advance();
                    carry_ = 0.0;
                } else {
                    carry_ = rest;
                }
                return;
            }
            if (inDash_) Emit(at(position), at(end), true);
            Advance();
            position = end;
        }
    }

private:
    // A dash's first piece starts where the walk stands; its later pieces continue from the end
    // of the previous one. The end is kept even for a piece that is not emitted.
    void Emit(DoublePoint current, DoublePoint end, bool emit) {
        if (emit) {
            callback_(DashPiece{dashDrawn_ ? lastEnd_ : current, end}, style_);
            dashDrawn_ = true;
        }
        lastEnd_ = end;
    }

    void Advance() {
        index_ = index_ + 1 == pattern_.size() ? 0 : index_ + 1;
        inDash_ = !inDash_;
        dashDrawn_ = false;
    }

    const std::span<const f64> pattern_;
    const bool emitEnds_;
    const DashStyle& style_;
    const DashPieceCallback& callback_;
    std::size_t index_ = 0;
    bool inDash_ = true;
    bool dashDrawn_ = false;
    DoublePoint lastEnd_;
    f64 carry_ = 0.0;  // the length still owed to the current element
};

}  // namespace

void DashStyle::Init(i32 dcHandle, f64 pieceHalfWidth, bool hollowArrows, IntPoint viewMin,
                     IntPoint viewMax, bool perspectiveView, const void* drawContext) {
    dc = dcHandle;
    halfWidth = pieceHalfWidth;
    perspective = perspectiveView;
    clip.reset();
    if (perspectiveView) {
        // Projected bands may reach beside and below the view and still be worth filling; at the
        // top the view begins at the horizon line, and the limit below it keeps bands out of the
        // sky.
        clip = ClipRect{viewMin.x - kWidestClipMargin, viewMin.y + kClipTopInset,
                        viewMax.x + kWidestClipMargin, viewMax.y + kWidestClipMargin};
    }
    hollow = hollowArrows;
    context = drawContext;
}

void WalkDashPattern(std::span<const DoublePoint> points, std::span<const f64> pattern,
                     bool emitEnds, const DashStyle& style, const DashPieceCallback& callback) {
    if (!IsWalkablePattern(pattern)) return;
    DashWalk walk(pattern, emitEnds, style, callback);
    std::optional<DoublePoint> previous;
    for (const DoublePoint& point : points) {
        if (std::isnan(point.x) || std::isnan(point.y)) continue;
        const DoublePoint clamped = ClampToWalkArea(point);
        if (previous) walk.Segment(*previous, clamped);
        previous = clamped;
    }
}

}  // namespace mv
