// The route band as one outline for a fill by the nonzero rule instead of a polygon for every
// segment: each pixel is painted once, and a segment costs its outline, not a whole polygon.
// Every point of the band lies within the half width of a segment's inside, or of a corner point
// in the angle outside its turn, or of an end: the outline is the sides, the wedges of cap
// corners outside the turns and the caps at the ends, each going round the same way.
#include "core/draw/route/route_band.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/map/support/alloc.h"

namespace mv {
namespace {

// The most corners a cap may have.
constexpr std::size_t kCapCorners = 8;
// The outline's points handed on at once.
constexpr std::size_t kPiecePoints = 256;
static_assert(kPiecePoints >= 2 * kCapCorners, "a wedge fits in a piece");

struct CapAngle {
    f64 cos;
    f64 sin;
};

DoublePoint Offset(DoublePoint p, DoublePoint a, f64 ka, DoublePoint b, f64 kb) {
    return {p.x + a.x * ka + b.x * kb, p.y + a.y * ka + b.y * kb};
}

DoublePoint Times(DoublePoint v, f64 k) {
    return {v.x * k, v.y * k};
}

// Enough room for the points of a piece, left unwritten until they are stored.
union PieceStore {
    PieceStore() {}
    std::array<DoublePoint, kPiecePoints> points;
};

class BandTracer {
public:
    BandTracer(f64 halfWidth, BandCap cap, const BandPointsCallback& pieces,
               std::span<const DoublePoint> points, std::span<const BandSegment> segments,
               std::span<const BandCorner> corners)
        : halfWidth_(halfWidth),
          cap_(cap),
          pieces_(pieces),
          points_(points),
          segments_(segments),
          corners_(corners) {
        // The cap's corners between its two sides, by the cosine and sine of their angle from the
        // side it starts from.
        for (std::size_t k = 1; k + 1 < cap.size() && capCorners_ < kCapCorners; ++k) {
            const f64 length = std::sqrt(cap[k].x * cap[k].x + cap[k].y * cap[k].y);
            angles_[capCorners_++] = {cap[k].y / length, cap[k].x / length};
        }
    }

    // Out along the n side, round the end, back along the other side and round the start.
    void Trace() {
        const std::size_t m = segments_.size();
        const BandSegment& first = segments_.front();
        const BandSegment& last = segments_.back();
        Emit(Offset(points_[0], first.n, halfWidth_, {}, 0.0));
        for (std::size_t j = 1; j < m; ++j)
            TurnCorner<1>(j);
        EmitCap(points_[m], last.u, last.n, cap_.size());
        for (std::size_t j = m; j-- > 1;)
            TurnCorner<-1>(j);
        // Its last corner is the figure's first point.
        EmitCap(points_[0], Times(first.u, -1.0), Times(first.n, -1.0), cap_.size() - 1);
        HandOn();
    }

private:
    void Emit(DoublePoint p) {
        piece_.points[pieceCount_++] = p;
        if (pieceCount_ == kPiecePoints) HandOn();
    }

    void HandOn() {
        if (pieceCount_ == 0) return;
        pieces_(std::span(piece_.points).first(pieceCount_), !handedOn_);
        handedOn_ = true;
        pieceCount_ = 0;
    }

    // The first `count` corners of the cap at p for a band running along u, from its n side.
    void EmitCap(DoublePoint p, DoublePoint u, DoublePoint n, std::size_t count) {
        for (std::size_t k = 0; k < count && k < cap_.size(); ++k)
            Emit(Offset(p, u, halfWidth_ * cap_[k].x, n, halfWidth_ * cap_[k].y));
    }

    // Corner j on `side` (+1 the n side, on the way out; -1 the other, on the way back), each
    // way compiled for its side.
    template <i32 side>
    void TurnCorner(std::size_t j) {
        const BandSegment& a = segments_[j - 1];
        const BandSegment& b = segments_[j];
        const DoublePoint p = points_[j];
        const BandCorner& corner = corners_[j - 1];
        if (corner.outer != side && corner.meet) {
            Emit(Offset(p, corner.miter, side, {}, 0.0));
            return;
        }
        const f64 reach = side * halfWidth_;
        Emit(Offset(p, side > 0 ? a.n : b.n, reach, {}, 0.0));
        if (corner.outer == side) {
            EmitWedge<side>(p, a, b, corner.turnCos);
        } else if (corner.pivot) {
            Emit(p);
        }
        Emit(Offset(p, side > 0 ? b.n : a.n, reach, {}, 0.0));
    }

    // The corners of both segments' caps that lie outside the turn, in order of their angle from
    // the first segment's side, reversed on the way back: they close the gap between the sides.
    template <i32 side>
    void EmitWedge(DoublePoint p, const BandSegment& a, const BandSegment& b, f64 turnCos) {
        const DoublePoint outerA = Times(a.n, side);
        const DoublePoint outerB = Times(b.n, side);
        std::size_t inside = 0;
        while (inside < capCorners_ && angles_[inside].cos > turnCos)
            ++inside;
        // Whether angle i + angle j, up to two half turns, is at most the turn: at most a half
        // turn (a sine not below 0) with a cosine not below the turn's.
        const auto withinTurn = [&](const CapAngle& i, const CapAngle& j) {
            return i.sin * j.cos + i.cos * j.sin >= 0.0 && i.cos * j.cos - i.sin * j.sin >= turnCos;
        };
        // Both caps' corners inside the turn, written straight into the piece, from its far end
        // on the way back.
        const std::size_t total = 2 * inside;
        if (pieceCount_ + total > kPiecePoints) HandOn();
        DoublePoint* const wedge = piece_.points.data() + pieceCount_;
        std::size_t count = 0;
        const auto put = [&](DoublePoint corner) {
            wedge[side > 0 ? count : total - 1 - count] = corner;
            ++count;
        };
        // Merged by angle: the first segment's cap corners rise from 0, the second's fall from
        // the turn.
        for (std::size_t fromA = 0, fromB = inside; fromA < inside || fromB > 0;) {
            if (fromB == 0 || (fromA < inside && withinTurn(angles_[fromA], angles_[fromB - 1]))) {
                const DoublePoint c = cap_[++fromA];
                put(Offset(p, outerA, halfWidth_ * c.y, a.u, halfWidth_ * c.x));
            } else {
                const DoublePoint c = cap_[fromB--];
                put(Offset(p, outerB, halfWidth_ * c.y, b.u, -halfWidth_ * c.x));
            }
        }
        pieceCount_ += total;
        if (pieceCount_ == kPiecePoints) HandOn();
    }

    f64 halfWidth_;
    BandCap cap_;
    const BandPointsCallback& pieces_;
    std::span<const DoublePoint> points_;
    std::span<const BandSegment> segments_;
    std::span<const BandCorner> corners_;
    PieceStore piece_;
    std::size_t pieceCount_ = 0;
    bool handedOn_ = false;
    std::array<CapAngle, kCapCorners> angles_{};
    std::size_t capCorners_ = 0;
};

// The corner between segments a and b of a band `halfWidth` to either side.
BandCorner CornerBetween(const BandSegment& a, const BandSegment& b, f64 halfWidth) {
    const f64 cross = a.u.x * b.u.y - a.u.y * b.u.x;
    const f64 dot = a.u.x * b.u.x + a.u.y * b.u.y;
    const bool turns = cross != 0.0 || dot < 0.0;
    const f64 shorter = std::min(a.length, b.length);
    // Inside the turn the sides cross half width x tan(turn / 2) before the corner: where both
    // segments reach that far, the side goes through the crossing, and the band has no loop there
    // to cross its rows again. Otherwise going straight from one side to the other leaves out a
    // triangle that both segments cover while neither is shorter than its far corner reaches;
    // past that only going through the corner point keeps it covered.
    const bool meet = turns && halfWidth * std::abs(cross) < shorter * (1.0 + dot);
    // The far corner reaches half width x sin(turn) across, up to a right angle.
    const f64 reach = halfWidth * (dot > 0.0 ? std::abs(cross) : 1.0);
    const DoublePoint miter =
        meet ? Times({a.n.x + b.n.x, a.n.y + b.n.y}, halfWidth / (1.0 + dot)) : DoublePoint{};
    return {dot, cross > 0.0 ? 1 : -1, meet, turns && shorter < reach, miter};
}

}  // namespace

bool BandRuns::Reserve(std::size_t points) {
    return ReserveOrRefuse(points_, points) && ReserveOrRefuse(segments_, points) &&
           ReserveOrRefuse(runs_, points) && ReserveOrRefuse(corners_, points);
}

bool BandRuns::Add(std::span<const DoublePoint> points) {
    if (!Reserve(points_.size() + points.size())) return false;
    const Run run{points_.size(), segments_.size(), 0};
    for (const DoublePoint& p : points) {
        if (points_.size() == run.firstPoint) {
            points_.push_back(p);
            continue;
        }
        const DoublePoint d{p.x - points_.back().x, p.y - points_.back().y};
        const f64 length = std::sqrt(d.x * d.x + d.y * d.y);
        if (!(length > 0.0) || !std::isfinite(length)) continue;
        const DoublePoint u{d.x / length, d.y / length};
        segments_.push_back({u, {u.y, -u.x}, length});
        points_.push_back(p);
    }
    runs_.push_back({run.firstPoint, run.firstSegment, segments_.size() - run.firstSegment});
    return true;
}

void BandRuns::Trace(std::size_t run, f64 halfWidth, BandCap cap,
                     const BandPointsCallback& pieces) {
    if (run >= runs_.size() || !(halfWidth > 0.0) || !std::isfinite(halfWidth) || cap.size() < 2) {
        return;
    }
    const Run& r = runs_[run];
    if (r.segments == 0) return;
    const std::span<const BandSegment> segments =
        std::span(segments_).subspan(r.firstSegment, r.segments);
    corners_.clear();
    for (std::size_t j = 1; j < segments.size(); ++j)
        corners_.push_back(CornerBetween(segments[j - 1], segments[j], halfWidth));
    BandTracer(halfWidth, cap, pieces, std::span(points_).subspan(r.firstPoint, r.segments + 1),
               segments, corners_)
        .Trace();
}

void TraceRouteBand(std::span<const DoublePoint> points, f64 halfWidth, BandCap cap,
                    const BandPointsCallback& pieces) {
    BandRuns runs;
    if (runs.Add(points)) runs.Trace(0, halfWidth, cap, pieces);
}

}  // namespace mv
