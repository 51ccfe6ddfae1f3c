#include "core/window/position_cross.h"

#include "platform/draw/gdi_draw.h"
#include "platform/draw/gdi_objects.h"

namespace mv {

void DrawPositionCross(platform::HDC dc, const ViewRect& view, IntPoint offset, i32 radius,
                       bool outline) {
    if (dc == nullptr) return;
    const IntPoint centre = ViewCentre(view);
    const i32 cx = offset.x + centre.x;
    const i32 cy = offset.y + centre.y;
    const platform::Pen pen = dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, 2, 0));
    const platform::Brush brush = dc->SelectBrush(platform::NullBrush());
    const platform::RasterOp op = dc->SetRasterOperation(platform::RasterOp::kNot);
    platform::MoveTo(dc, cx, view.top);
    platform::LineTo(dc, cx, view.bottom + 1);
    platform::MoveTo(dc, view.left, cy);
    platform::LineTo(dc, view.right + 1, cy);
    platform::Ellipse(dc, cx - radius, cy - radius, cx + radius, cy + radius);
    if (outline) {
        const platform::Point corners[] = {{view.left + offset.x, view.top + offset.y},
                                           {view.right + offset.x, view.top + offset.y},
                                           {view.right + offset.x, view.bottom + offset.y},
                                           {view.left + offset.x, view.bottom + offset.y},
                                           {view.left + offset.x, view.top + offset.y}};
        platform::Polyline(dc, corners);
    }
    dc->SetRasterOperation(op);
    dc->SelectBrush(brush);
    dc->SelectPen(pen);
}

}  // namespace mv
