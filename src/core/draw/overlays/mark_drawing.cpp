// Marks and bookmarks over the map, and the one-line message of the drawing context.
#include <limits>
#include <optional>
#include <string>

#include "core/draw/context/draw_context.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/thick_line.h"
#include "core/map/cells/chart_records.h"
#include "core/map/cells/object_mark_lines.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

// The longest font name a symbol mark may give.
constexpr std::size_t kMaxMarkFontName = 255;

// The symbol of a mark named "FONT:SIZE:CODE|LABEL".
struct MarkSymbol {
    std::u16string font;
    u32 multiplier = 0;
    char16_t code = 0;
};

// The leading decimal digits of `text` as an unsigned 32-bit number; none when it overflows.
std::optional<u32> LeadingUnsigned(std::u16string_view text) {
    u64 value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') break;
        value = value * 10 + static_cast<u64>(c - u'0');
        if (value > std::numeric_limits<u32>::max()) return std::nullopt;
    }
    return static_cast<u32>(value);
}

// The symbol part of a name with '|' (the text before it); none when it lacks the two ':', its
// font name is too long or its size does not fit 32 bits.
std::optional<MarkSymbol> ParseMarkSymbol(std::u16string_view head) {
    const std::size_t first = head.find(u':');
    if (first == std::u16string_view::npos) return std::nullopt;
    const std::size_t second = head.find(u':', first + 1);
    if (second == std::u16string_view::npos || first > kMaxMarkFontName) return std::nullopt;
    const std::optional<u32> multiplier = LeadingUnsigned(head.substr(first + 1));
    const std::optional<u32> code = LeadingUnsigned(head.substr(second + 1));
    if (!multiplier || !code) return std::nullopt;
    return MarkSymbol{std::u16string(head.substr(0, first)), *multiplier,
                      static_cast<char16_t>(*code)};
}

}  // namespace

void jDrawContext::DrawMark(HDC dc, const MarkNode& node) {
    if (IsObjectMark(node)) {
        DrawObjectMark(dc, node);
        return;
    }
    const f64 s = 1.2 * GetPixelsPerPoint();
    const i32 r = RoundToInt(6.0 * s);
    const GeoPoint at = GetMarkPosition(node);
    IntPoint p;
    // A position the view cannot place is not drawn.
    if (!GeoToScreen(at.latitude, at.longitude, p)) return;
    if (IsPerspective() && !PerspectiveProjectInt(p.x, p.y, p.x, p.y)) return;
    const ViewRect view = GetViewRect();
    if (i64{p.x} < i64{view.left} - r || i64{p.x} > i64{view.right} + r ||
        i64{p.y} < i64{view.top} - r || i64{p.y} > i64{view.bottom} + r) {
        return;
    }
    const ColourRef magenta = MakeColour(255, 0, 255);
    const bool night = GetNightPalette();
    SetDCTextColour(dc, magenta);
    const std::u16string_view name = GetMarkName(node);
    std::u16string_view label = name;
    if (const std::size_t bar = name.find(u'|'); bar == std::u16string_view::npos) {
        DrawHaloText(dc, p.x, p.y, u"S52-C", 90.0 * s, 0, 0x18, 0x10, night, u"z");
    } else {
        const std::optional<MarkSymbol> symbol = ParseMarkSymbol(name.substr(0, bar));
        if (!symbol) return;
        DrawHaloText(dc, p.x, p.y, symbol->font.c_str(), symbol->multiplier * s, 0, 0x18, 0x10,
                     night, std::u16string_view(&symbol->code, 1));
        label = name.substr(bar + 1);
    }
    SetDCTextColour(dc, magenta);
    const i32 o = RoundToInt(9.0 * s);
    DrawHaloText(dc, p.x + o, p.y + o, nullptr, 7.0 * s, 0, 0x18, 0x11, night, label);
}

void jDrawContext::DrawObjectMark(HDC dc, const MarkNode& node) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr || node.chart == nullptr) return;
    const jCtxChart& chart = *node.chart;
    const ChartTransform* transform = chart.Transform();
    if (transform == nullptr) return;
    CanvasSetPenWidth(canvas, 4);
    CanvasSetColour(canvas, MakeColour(255, 0, 255));
    const ViewRect view = GetViewRect();
    // Whether an area's box lies at least partly in the view.
    const auto areaInView = [&](const ChartArea& area) {
        IntPoint min, max;
        DoublePoint low, high;
        if (!AreaBounds(area, chart, min, max) ||
            !ChartTransformBounds(*transform, min.x, min.y, max.x, max.y, low, high)) {
            return false;
        }
        return !(low.x > view.right || low.y > view.bottom || high.x < view.left ||
                 high.y < view.top);
    };
    // The reference comes from the caller, not from the checked cell: its entry must exist.
    ForEachObjectMarkLine(chart, node.geoRef, areaInView,
                          [&](const ChartLine& line) { DrawChartLine(dc, *transform, line); });
}

void jDrawContext::DrawMessageLine(HDC dc) {
    if (MessageLine().empty()) return;
    SetDCTextColour(dc, MakeColour(0, 0, 0));
    DrawHaloText(dc, kMessageLineMargin, MessageLineTop(), nullptr, 7.0 * GetPixelsPerPoint(), 0, 0,
                 0x10, false, MessageLine());
    SetMessageLine({});
}

}  // namespace mv
