#include "classic/draw/area_fill.h"

#include <algorithm>
#include <array>

#include "classic/draw/area_pattern.h"
#include "classic/draw/portrayal_attributes.h"
#include "classic/draw/pres_1650.h"
#include "classic/draw/win_context.h"
#include "core/map/context/ctx_chart.h"
#include "core/window/portrayal/object_styles.h"
#include "platform/draw/gdi_draw.h"

namespace mv::classic {
namespace {

constexpr u16 kAreaColourAttribute = 16560;
constexpr u16 kAreaStyleAttribute = 1655;
constexpr u16 kAreaColumnStepAttribute = 1662;
constexpr u16 kAreaRowStepAttribute = 1663;
constexpr u16 kAreaGlyphFactorAttribute = 1674;
constexpr u16 kAreaUpperLimit = 133;
constexpr u16 kAreaLowerLimit = 132;
constexpr platform::ColourRef kPanelBlue = 0x00FAE6E6;
constexpr platform::ColourRef kPanelGrey = 0x00E6E6E6;
constexpr i32 kPolygonLimit = 32000;

// The parts of an area joined into one outline: a part whose orientation differs from the
// first part's is taken as it is, one that agrees reversed; then the first point of each part,
// from the last part to the first, leads the outline back. Returns the points of the first
// part's own stretch.
std::size_t MergeAreaParts(std::span<const IntPoint> points, std::span<const u32> partSizes,
                           std::vector<platform::Point>& out) {
    out.clear();
    std::vector<std::size_t> starts;
    std::size_t start = 0;
    const u32 firstFlag = partSizes.empty() ? 0 : partSizes[0] & kPartFlag;
    std::size_t firstCount = 0;
    for (const u32 size : partSizes) {
        const std::size_t count = size & kPartPointsMask;
        if (count > points.size() - start) break;
        const std::span<const IntPoint> part = points.subspan(start, count);
        starts.push_back(out.size());
        if ((size & kPartFlag) != firstFlag) {
            for (const IntPoint p : part)
                out.push_back({p.x, p.y});
        } else {
            for (auto p = part.rbegin(); p != part.rend(); ++p)
                out.push_back({p->x, p->y});
        }
        if (starts.size() == 1) firstCount = count;
        start += count;
    }
    for (auto s = starts.rbegin(); s != starts.rend(); ++s)
        out.push_back(out[*s]);
    return firstCount;
}

}  // namespace

bool WithinPolygonLimits(std::span<const platform::Point> outline, std::size_t firstPart) {
    for (const platform::Point p : outline.first(std::min(firstPart, outline.size()))) {
        if (p.x < -kPolygonLimit || p.x > kPolygonLimit || p.y > kPolygonLimit) return false;
    }
    return true;
}

platform::ColourRef AreaStyleColour(platform::ColourRef colour) {
    return colour == kPanelBlue ? kPanelGrey : colour;
}

void AreaRenderer::Draw(jPres1650& presentation, platform::HDC dc, DrawWorkArea& work,
                        std::span<const IntPoint> points, std::span<const u32> partSizes,
                        u32 geoRef, const ChartObject& object) {
    if (points.empty()) return;
    if (presentation.ScaleAbove(IntegerAttribute(object, kAreaUpperLimit, 0)) ||
        presentation.ScaleAtMost(IntegerAttribute(object, kAreaLowerLimit, 0))) {
        return;
    }
    const jChart& chart = presentation.Chart();
    const i64 objectColour = IntegerAttribute(object, kAreaColourAttribute, -1);
    const std::u16string_view text =
        TextAttribute(chart, object, kAreaStyleAttribute).value_or(std::u16string_view{});
    std::array<PortrayalStyle, kMaxStyles> styles;
    const std::size_t count = ReadObjectStyles(text, StyleUse::kArea, work, styles);

    std::size_t firstPart = points.size();
    if (partSizes.empty()) {
        outline_.clear();
        for (const IntPoint p : points)
            outline_.push_back({p.x, p.y});
    } else {
        firstPart = MergeAreaParts(points, partSizes, outline_);
    }
    jWinContext& window = presentation.Window();
    if (presentation.InPerspective()) {
        for (platform::Point& p : outline_)
            window.Perspective().ProjectInt(p.x, p.y, p.x, p.y);
        if (!WithinPolygonLimits(outline_, firstPart)) return;
    }
    const f64 b = presentation.Scale().pixelsPerHundredthMm;
    const PatternAttributes pattern{ScaledAttribute(chart, object, kAreaColumnStepAttribute, b, 0),
                                    ScaledAttribute(chart, object, kAreaRowStepAttribute, b, 0),
                                    F32Attribute(object, kAreaGlyphFactorAttribute, 1.0)};
    for (std::size_t k = 0; k < count; ++k) {
        const PortrayalStyle& style = styles[k];
        const platform::ColourRef colour = ClassicNightColour(
            AreaStyleColour(ChosenColour(style, objectColour)), window.NightPalette());
        if (!style.Codes().empty()) {
            if (!presentation.Scale().coarse) {
                DrawAreaPattern(presentation, dc, style, pattern, colour, geoRef, outline_);
            }
            continue;
        }
        const platform::Brush oldBrush = dc->SelectBrush(platform::CreateSolidBrush(colour));
        const platform::Pen oldPen = dc->SelectPen(platform::Pen{platform::PenStyle::kNull, 0, 0});
        platform::Polygon(dc, outline_);
        dc->SelectPen(oldPen);
        dc->SelectBrush(oldBrush);
    }
}

}  // namespace mv::classic
