// The monitoring overlay's label: where a target was, and when.
#include <array>
#include <cstdio>
#include <string>

#include "app/monitoring/monitoring_overlay_parts.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/geometry/angle_units.h"
#include "platform/fonts/gdi_draw_text.h"
#include "platform/text/text.h"
#include "platform/time/file_time_local.h"

namespace mv::monitoring_overlay {
namespace {

constexpr i32 kLabelFontHeight = 14;
// The label's top left corner lies this far right of and below its point.
constexpr i32 kLabelOffset = 6;
// The halo: the text drawn once a pixel away in each direction, clockwise from the top left.
constexpr std::array<IntPoint, 8> kHaloOffsets{
    {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};

// The name, with "\r\n" and the local "DD.MM HH:MM" of `time` when it has a local time.
std::u16string LabelText(std::u16string_view name, FileTime time) {
    std::u16string text(name);
    const std::optional<platform::SystemTime> local = platform::FileTimeToLocalTime(time);
    if (!local) return text;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "\r\n%02d.%02d %02d:%02d", local->day, local->month,
                  local->hour, local->minute);
    return text + platform::Utf8ToUtf16(stamp);
}

}  // namespace

std::optional<IntPoint> FlatPixel(const jViewContext& context, const TrackPoint& point) {
    IntPoint pixel;
    if (!context.GeoToScreen(point.latitude * kRadiansPerDegree,
                             point.longitude * kRadiansPerDegree, pixel)) {
        return std::nullopt;
    }
    return pixel;
}

std::optional<IntPoint> SeenPixel(const jViewContext& context, const TrackPoint& point) {
    std::optional<IntPoint> pixel = FlatPixel(context, point);
    if (pixel && context.IsPerspective() &&
        !PerspectiveProjectInt(pixel->x, pixel->y, pixel->x, pixel->y)) {
        return std::nullopt;
    }
    return pixel;
}

bool DrawTimeLabel(HDC dc, const jViewContext& context, const TrackPoint& point,
                   std::u16string_view name) {
    const std::optional<IntPoint> pixel = SeenPixel(context, point);
    if (!pixel) return false;
    const std::u16string text = LabelText(name, point.time);
    const platform::Font font = dc->SelectFont(platform::CreateFont(u"Arial", kLabelFontHeight));
    const platform::TextAlign alignment = dc->SetTextAlign(
        platform::TextAlign{platform::TextAlignX::kLeft, platform::TextAlignY::kBaseline});
    const platform::ColourRef colour = dc->SetTextColour(kHalo);
    // The halo is the text itself around the label, not a box behind it.
    const platform::BackgroundMode background =
        dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    platform::Rect box;
    platform::DrawText(dc, text, &box, platform::kDtCalcRect);
    box = platform::OffsetRect(box, pixel->x + kLabelOffset, pixel->y + kLabelOffset);
    for (const IntPoint offset : kHaloOffsets)
        platform::DrawText(dc, text, platform::OffsetRect(box, offset.x, offset.y),
                           platform::kDtNoClip);
    dc->SetTextColour(kNavy);
    platform::DrawText(dc, text, box, platform::kDtNoClip);
    dc->SetBackgroundMode(background);
    dc->SetTextColour(colour);
    dc->SetTextAlign(alignment);
    dc->SelectFont(font);
    return true;
}

}  // namespace mv::monitoring_overlay
