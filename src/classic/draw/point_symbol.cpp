#include "classic/draw/point_symbol.h"

#include "classic/draw/portrayal_attributes.h"
#include "classic/draw/pres_1650.h"
#include "classic/draw/win_context.h"
#include "classic/fonts/text_box.h"
#include "classic/fonts/text_writer.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/label_box.h"

namespace mv::classic {
namespace {

constexpr u16 kPointAngleAttribute = 117;
constexpr u16 kPointTextAttribute = 1668;
constexpr u16 kPointFaceAttribute = 1670;
constexpr u16 kPointHeightAttribute = 1661;
constexpr u16 kPointHorizontalAttribute = 1666;
constexpr u16 kPointVerticalAttribute = 1667;
constexpr u16 kPointOffsetXAttribute = 1658;
constexpr u16 kPointOffsetYAttribute = 1659;
constexpr u16 kPointStyleAttribute = 1671;
constexpr u16 kPointColourAttribute = 16560;
constexpr u16 kPointUpperLimit = 133;
constexpr u16 kPointLowerLimit = 132;
constexpr u32 kFollowsMap = 32;
constexpr f64 kDirectionProbe = 25.0;

// The flat angle as the perspective shows it at `at`: the direction to a point 25 pixels away
// along it, both seen through the transform.
i32 ProjectedAngle(const PerspectiveTransform& transform, IntPoint at, i32 angle) {
    f64 x = 0.0;
    f64 y = 0.0;
    transform.Unproject(at.x, at.y, x, y);
    const i32 degrees = TenthsToDegrees(angle);
    f64 px = 0.0;
    f64 py = 0.0;
    transform.Project(x + kDirectionProbe * CosDeg(degrees), y - kDirectionProbe * SinDeg(degrees),
                      px, py);
    i32 a = RoundToInt(FastAtan2(at.y - py, px - at.x) * kTenthsPerRadian);
    if (a < 0) a += 3600;
    return a;
}

}  // namespace

i32 PointTextAngle(i32 angle, i32 rotation, bool followsMap) {
    if (!followsMap) return angle;
    i32 a = angle + rotation;
    if (a < 0) {
        a += 3600;
    } else if (a > 3600) {
        a -= 3600;
    }
    if (a >= 901 && a <= 2699) {
        a += 1800;
        if (a > 3600) a -= 3600;
    }
    return a;
}

void DrawPointObjects(jPres1650& presentation, platform::HDC dc, IntPoint at,
                      const ChartObject& object) {
    if (presentation.ScaleAbove(IntegerAttribute(object, kPointUpperLimit, 0)) ||
        presentation.ScaleAtMost(IntegerAttribute(object, kPointLowerLimit, 0))) {
        return;
    }
    const jChart& chart = presentation.Chart();
    const FrameScale& scale = presentation.Scale();
    const std::u16string_view text =
        TextAttribute(chart, object, kPointTextAttribute).value_or(std::u16string_view{});
    const std::u16string_view face =
        TextAttribute(chart, object, kPointFaceAttribute).value_or(u"Arial");
    const i32 height = ScaledAttribute(chart, object, kPointHeightAttribute, scale.pixelsPerPoint,
                                       scale.defaultTextHeight);
    const u32 alignment = static_cast<u32>(IntegerAttribute(object, kPointVerticalAttribute, 0) |
                                           IntegerAttribute(object, kPointHorizontalAttribute, 0));
    const f64 b = scale.pixelsPerHundredthMm;
    const IntPoint anchor{
        SaturateToInt(static_cast<f64>(at.x) +
                      ScaledAttribute(chart, object, kPointOffsetXAttribute, b, 0)),
        SaturateToInt(static_cast<f64>(at.y) +
                      ScaledAttribute(chart, object, kPointOffsetYAttribute, b, 0))};
    const u32 style = static_cast<u32>(IntegerAttribute(object, kPointStyleAttribute, 0));
    jWinContext& window = presentation.Window();
    dc->SetTextColour(
        static_cast<platform::ColourRef>(IntegerAttribute(object, kPointColourAttribute, 0)));

    const bool followsMap = (style & kFollowsMap) != 0;
    i32 angle = PointTextAngle(IntegerAttribute(object, kPointAngleAttribute, 0), scale.rotation,
                               followsMap);
    if (followsMap && presentation.InPerspective()) {
        angle = ProjectedAngle(window.Perspective(), at, angle);
    }
    if (!ClaimTextBox(window.labelCollision,
                      ClassicTextBox(anchor, text.size(), height, angle, alignment))) {
        return;
    }
    DrawText(dc, anchor.x, anchor.y, face, height, angle, alignment, style, window.NightPalette(),
             text);
    presentation.CountLabel();
}

}  // namespace mv::classic
