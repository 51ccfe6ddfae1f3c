// The frame rectangle of the drawing context: in the perspective view narrowed to the flat part
// below the horizon while a frame is drawn; and how its perspective takes window pixels back.
#include <algorithm>
#include <optional>

#include "core/draw/context/draw_context.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/geometry/rounding.h"

namespace mv {

// Every operation that meets nothing leaves the view alone.
std::optional<IntPoint> jDrawContext::UnprojectToFlat(IntPoint p) {
    IntPoint flat;
    if (!PerspectiveUnprojectInt(p.x, p.y, flat.x, flat.y)) return std::nullopt;
    return flat;
}

ViewRect jDrawContext::GetViewRect() {
    if (keptFrame.left >= 0)
        return {keptFrame.left, horizonLine, keptFrame.right, keptFrame.bottom};
    return jContext::GetViewRect();
}

i32 jDrawContext::GetViewMargin() {
    if (!IsPerspective()) return 25;
    return std::min(RoundToInt(GetPerspectiveTransform().Fields().horizonMargin), 25);
}

void jDrawContext::BeginFrameRect(i32& left, i32& top, i32& right, i32& bottom) {
    keptFrame = {left, top, right, bottom};
    horizonLine = top;
    skyShown = false;
    if (!IsPerspective()) return;
    const auto clip = GetPerspectiveTransform().ClipBelowHorizon(
        {static_cast<f64>(left), static_cast<f64>(top), static_cast<f64>(right),
         static_cast<f64>(bottom)});
    if (!clip) return;
    skyShown = clip->sky;
    ClipRect view;
    projection_.GetPlaneBounds(view.left, view.top, view.right, view.bottom);
    keptBounds_ = view;
    projection_.SetBounds(clip->flat.left, clip->flat.top, clip->flat.right, clip->flat.bottom);
    left = RoundToInt(clip->flat.left);
    top = RoundToInt(clip->flat.top);
    right = RoundToInt(clip->flat.right);
    bottom = RoundToInt(clip->flat.bottom);
    horizonLine = RoundToInt(clip->horizon);
}

void jDrawContext::EndFrameRect(i32* left, i32* top, i32* right, i32* bottom) {
    // The view gets back its own bounds, not the frame rectangle: a window rectangle reaches one
    // pixel beyond the view on the right and at the bottom.
    if (keptBounds_) {
        projection_.SetBounds(keptBounds_->left, keptBounds_->top, keptBounds_->right,
                              keptBounds_->bottom);
        keptBounds_.reset();
    }
    if (left != nullptr) *left = keptFrame.left;
    if (top != nullptr) *top = keptFrame.top;
    if (right != nullptr) *right = keptFrame.right;
    if (bottom != nullptr) *bottom = keptFrame.bottom;
    keptFrame = {-1, -1, -1, -1};
}

}  // namespace mv
