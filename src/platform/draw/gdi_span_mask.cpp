#include "platform/draw/gdi_span_mask.h"

#include <algorithm>
#include <utility>

namespace mv::platform {
namespace {

constexpr std::size_t kFirstRuns = 32;

}  // namespace

u16 ApplyRasterOp(RasterOp op, u16 pen, u16 screen) {
    u32 code = static_cast<u32>(op);
    if (code < static_cast<u32>(RasterOp::kBlack) || code > static_cast<u32>(RasterOp::kWhite)) {
        code = static_cast<u32>(RasterOp::kCopyPen);
    }
    const u32 table = code - 1;
    const u32 p = pen;
    const u32 s = screen;
    u32 result = 0;
    if ((table & 1) != 0) result |= ~p & ~s;
    if ((table & 2) != 0) result |= ~p & s;
    if ((table & 4) != 0) result |= p & ~s;
    if ((table & 8) != 0) result |= p & s;
    return static_cast<u16>(result);
}

void SpanMask::Restrict(const Rect& rect) {
    clip_.left = std::max(clip_.left, rect.left);
    clip_.top = std::max(clip_.top, rect.top);
    clip_.right = std::min(clip_.right, rect.right);
    clip_.bottom = std::min(clip_.bottom, rect.bottom);
}

void SpanMask::Add(i64 y, i64 x0, i64 x1) {
    if (y < clip_.top || y >= clip_.bottom) return;
    x0 = std::max<i64>(x0, clip_.left);
    x1 = std::min<i64>(x1, clip_.right);
    if (x0 >= x1) return;
    // Room at once for a small figure's runs: a line's segment is a dozen, and growing from one
    // run at a time cost more than gathering them.
    if (spans_.capacity() == 0) spans_.reserve(kFirstRuns);
    spans_.push_back(Span{static_cast<i32>(y), static_cast<i32>(x0), static_cast<i32>(x1)});
    normalised_ = false;
}

void SpanMask::Normalise() {
    if (normalised_) return;
    std::sort(spans_.begin(), spans_.end(),
              [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    std::size_t kept = 0;
    for (const Span& span : spans_) {
        if (kept > 0 && spans_[kept - 1].y == span.y && spans_[kept - 1].x1 >= span.x0) {
            spans_[kept - 1].x1 = std::max(spans_[kept - 1].x1, span.x1);
        } else {
            spans_[kept++] = span;
        }
    }
    spans_.resize(kept);
    normalised_ = true;
}

void SpanMask::Subtract(SpanMask& other) {
    Normalise();
    other.Normalise();
    std::vector<Span> left;
    left.reserve(spans_.size());
    auto cut = other.spans_.cbegin();
    for (Span span : spans_) {
        // Runs of `other` on earlier rows, or ending before this run, cannot touch it or any
        // run after it.
        while (cut != other.spans_.cend() &&
               (cut->y < span.y || (cut->y == span.y && cut->x1 <= span.x0))) {
            ++cut;
        }
        for (auto c = cut; c != other.spans_.cend() && c->y == span.y && c->x0 < span.x1; ++c) {
            if (c->x0 > span.x0) left.push_back(Span{span.y, span.x0, c->x0});
            span.x0 = std::max(span.x0, c->x1);
        }
        if (span.x0 < span.x1) left.push_back(span);
    }
    spans_ = std::move(left);
}

void SpanMask::Paint(Bitmap16& bitmap, u16 pixel, RasterOp op) {
    Normalise();
    for (const Span& span : spans_) {
        u16* row = bitmap.pixels + static_cast<std::size_t>(span.y) * bitmap.width;
        if (op == RasterOp::kCopyPen) {
            std::fill(row + span.x0, row + span.x1, pixel);
            continue;
        }
        for (i32 x = span.x0; x < span.x1; ++x) {
            row[x] = ApplyRasterOp(op, pixel, row[x]);
        }
    }
}

}  // namespace mv::platform
