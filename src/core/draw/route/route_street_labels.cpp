// The names of the side streets along the route in the moving scheme: each in a small box above
// its anchor with a leader down to it, a label that would cover an earlier one left out.
#include <string>

#include "core/draw/context/draw_context.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/graphics/canvas_path.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_layout.h"
#include "core/graphics/text_state.h"
#include "core/graphics/thick_line.h"
#include "core/graphics/thin_line.h"

namespace mv {
namespace {

// Centred, with the cell's bottom at y.
constexpr u32 kAlignCentreBottom = 0x0e;

// Whether the test box (the label's sides, `testTop` to `testBottom`) covers any of an earlier
// label's box. Crossing diagonals alone would miss boxes that overlap only at their ends, and
// those labels would be written over each other.
bool Collides(const std::array<IntPoint, 4>& box, i32 testTop, i32 testBottom,
              const std::array<IntPoint, 4>& earlier) {
    // A label left out is not drawn: it keeps no room.
    if (earlier[0].x == kLabelLeftOut) return false;
    return box[0].x <= earlier[1].x && earlier[0].x <= box[1].x && testTop <= earlier[2].y &&
           earlier[0].y <= testBottom;
}

}  // namespace

void jPresInform::DrawRouteStreetLabels(platform::HDC dc, std::span<RouteStreetLabel> labels) {
    jDrawContext& context = GetContext();
    const bool night = context.GetNightPalette();
    const ColourRef frame = night ? context.MakeColour(0, 0, 0) : context.MakeColour(64, 64, 64);
    const ColourRef fill =
        night ? context.MakeColour(128, 128, 128) : context.MakeColour(255, 255, 255);
    const ColourRef black = context.MakeColour(0, 0, 0);
    const bool perspective = context.IsPerspective();
    RasterCanvas* canvas = context.GetSurface(dc);
    if (canvas == nullptr || labels.empty()) return;
    const f64 pt = context.GetPixelsPerPoint();
    const std::u16string font(jDrawContext::GetDefaultFontName());
    CanvasSelectFont(canvas, font.c_str(), 0, 0, 0, 0, 11 * pt, 0.0, black);
    CanvasSetTextAlign(canvas, kAlignCentreBottom);
    platform::TextMetrics metrics;
    CanvasGetFontMetrics(canvas, &metrics);
    const i32 height = metrics.height;
    const i32 half = height / 2;
    const i32 leaderWidth = static_cast<i32>(2 * pt + 0.5);
    const auto shownText = [&](const RouteStreetLabel& label) {
        return context.ConvertDisplayText(label.text.substr(0, label.text.find(u" (")));
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        std::array<IntPoint, 4>& box = labels[i].corners;
        const i32 cx = (box[0].x + box[1].x) / 2;
        const i32 cy = (box[0].y + box[1].y) / 2 - half;
        const std::u16string text = shownText(labels[i]);
        platform::Size extent;
        CanvasGetTextExtent(canvas, &extent, text.c_str(), static_cast<i32>(text.size()));
        const i32 left = cx - extent.cx / 2 - 5, right = cx + extent.cx / 2 + 5;
        const i32 top = cy - height - 2, bottom = cy + 2;
        box = {IntPoint{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        // In the plan view labels one line apart vertically exclude each other too.
        const i32 testTop = perspective ? top : top - height;
        const i32 testBottom = perspective ? bottom : bottom + height;
        bool free = true;
        for (std::size_t j = i; j-- > 0 && free;)
            free = !Collides(box, testTop, testBottom, labels[j].corners);
        if (!free) {
            box[0].x = kLabelLeftOut;
            continue;
        }
        ++context.frameStats.labels;
        CanvasDrawChamferedLine(canvas, cx, cy, cx, cy + half, leaderWidth, frame);
    }
    // Earlier labels over later ones.
    for (std::size_t i = labels.size(); i-- > 0;) {
        const std::array<IntPoint, 4>& box = labels[i].corners;
        if (box[0].x == kLabelLeftOut) continue;
        CanvasBeginPath(canvas);
        for (std::size_t k = 0; k <= box.size(); ++k) {
            const IntPoint p = box[k % box.size()];
            CanvasAddPointInt(canvas, p.x, p.y, k == 0 ? kPointMove : kPointLine);
        }
        CanvasFillPath(canvas, fill);
        for (std::size_t k = 0; k < box.size(); ++k) {
            const IntPoint a = box[k], b = box[(k + 1) % box.size()];
            CanvasDrawThinLine(canvas, a.x, a.y, b.x, b.y, frame);
        }
        const std::u16string text = shownText(labels[i]);
        CanvasSetTextColour(canvas, black);
        CanvasDrawText(canvas, (box[0].x + box[1].x) / 2, box[2].y - 2, text.c_str(),
                       static_cast<i32>(text.size()));
    }
}

}  // namespace mv
