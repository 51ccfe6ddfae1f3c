#include "classic/draw/road_signs.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/polyline_midpoint.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/hls_colour.h"
#include "core/window/speed_value_colour.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/text_align_flags.h"
#include "platform/fonts/gdi_text.h"

namespace mv::classic {
namespace {

constexpr platform::ColourRef kSignBlack = platform::RgbColour(0, 0, 0);
constexpr platform::ColourRef kSignWhite = platform::RgbColour(255, 255, 255);
constexpr platform::ColourRef kSignRed = platform::RgbColour(255, 0, 0);
constexpr platform::ColourRef kSignYellow = platform::RgbColour(255, 255, 0);
constexpr u32 kCentreBaseline = platform::kTaCenter | platform::kTaBaseline;

i32 ToTenths(f64 radians) {
    return RoundToInt(radians * kTenthsPerRadian);
}

// The road's middle, rounded, and the direction of the piece that holds it; none when the
// middle lies above the lowest row.
struct RoadMiddle {
    IntPoint at;
    DoublePoint segment;
};
std::optional<RoadMiddle> MiddleOf(std::span<const IntPoint> road) {
    std::vector<DoublePoint> points;
    points.reserve(road.size());
    for (const IntPoint p : road)
        points.push_back({static_cast<f64>(p.x), static_cast<f64>(p.y)});
    const PolylineMiddle middle = PolylineMidpoint(points);
    const IntPoint at{RoundToInt(middle.point.x), RoundToInt(middle.point.y)};
    if (road.empty() || at.y < RoadSignPainter::kLowestRow) return std::nullopt;
    return RoadMiddle{at, middle.segment};
}

}  // namespace

JamLook JamColour(i32 value) {
    const RgbValue rgb = SpeedValueColour(value);
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    JamLook look{platform::RgbColour(static_cast<u8>(rgb.red), static_cast<u8>(rgb.green),
                                     static_cast<u8>(rgb.blue)),
                 {}};
    for (const char* c = text; *c != '\0'; ++c)
        look.text += static_cast<char16_t>(*c);
    return look;
}

platform::ColourRef DimLightness(platform::ColourRef colour, f64 factor) {
    if (factor == 0.0) return colour;
    HlsColour hls = ChannelsToHls(
        {platform::RedOf(colour), platform::GreenOf(colour), platform::BlueOf(colour)});
    hls.lightness /= factor;
    const RgbChannels rgb = HlsToChannels(hls);
    return platform::RgbColour(static_cast<u8>(rgb.red), static_cast<u8>(rgb.green),
                               static_cast<u8>(rgb.blue));
}

RoadSignPainter::RoadSignPainter(platform::HDC dc, f64 k, f64 nightFactor)
    : dc_(dc),
      nightFactor_(nightFactor),
      glyphFont_(platform::CreateFont(u"S52-5", RoundToInt(16 * k))),
      directionFont_(platform::CreateFont(u"S52-6", RoundToInt(14 * k))),
      brushColour_(kSignYellow) {
    oldFont_ = dc_->SelectFont(platform::CreateFont(u"Arial", RoundToInt(8 * k)));
    oldBrush_ = dc_->SelectBrush(platform::CreateSolidBrush(brushColour_));
    oldPen_ = dc_->SelectPen(platform::CreatePen(platform::PenStyle::kNull, 0, kSignBlack));
    oldAlign_ = platform::SetTextAlign(dc_, kCentreBaseline);
    oldColour_ = dc_->SetTextColour(kSignBlack);
    platform::TextMetrics metrics;
    if (platform::GetTextMetrics(dc_, &metrics)) {
        radius_ = metrics.ascent;
        textOffset_ = metrics.height / 2 - metrics.descent;
    }
}

RoadSignPainter::~RoadSignPainter() {
    dc_->SetTextColour(oldColour_);
    platform::SetTextAlign(dc_, oldAlign_);
    dc_->SelectPen(oldPen_);
    dc_->SelectBrush(oldBrush_);
    dc_->SelectFont(oldFont_);
}

void RoadSignPainter::SelectBrush(platform::ColourRef colour) {
    if (colour == brushColour_) return;
    brushColour_ = colour;
    dc_->SelectBrush(platform::CreateSolidBrush(colour));
}

void RoadSignPainter::SegmentSign(std::span<const IntPoint> road, std::u16string_view text,
                                  i32 side) {
    const std::optional<RoadMiddle> middle = MiddleOf(road);
    if (!middle) return;
    const IntPoint m = middle->at;
    if (side == 0) {
        platform::Ellipse(dc_, m.x - radius_, m.y - radius_, m.x + radius_, m.y + radius_);
        dc_->SetTextColour(kSignBlack);
        platform::ExtTextOut(dc_, m.x, m.y + textOffset_, {}, nullptr, text);
        return;
    }
    // The road's direction with y upwards, turned a quarter to the left: across the road.
    const f64 direction = FastAtan2(middle->segment.x, middle->segment.y);
    DirectionSign(m, direction, text, side);
}

void RoadSignPainter::DirectionSign(IntPoint at, f64 direction, std::u16string_view text,
                                    i32 side) {
    const i32 a = ToTenths(direction);
    i32 escapement = (side == 1 ? 900 : -900) - a;
    escapement %= 3600;
    if (escapement < 0) escapement += 3600;
    platform::Font arrow = directionFont_;
    arrow.escapement = escapement;
    const platform::Font values = dc_->SelectFont(arrow);
    const u32 align = platform::SetTextAlign(dc_, platform::kTaBaseline);
    platform::ExtTextOut(dc_, at.x, at.y, {}, nullptr, u"w");
    platform::SetTextAlign(dc_, align);
    dc_->SelectFont(values);
    const i32 distance = RoundToInt(radius_ * 2.0 / 3.0) * (side == 1 ? -1 : 1);
    const i32 degrees = WholeDegrees(direction * kDegreesPerRadian);
    dc_->SetTextColour(kSignBlack);
    platform::ExtTextOut(dc_, at.x + RoundToInt(distance * CosDeg(degrees)),
                         at.y - RoundToInt(distance * SinDeg(degrees)) + textOffset_, {}, nullptr,
                         text);
}

void RoadSignPainter::TwoWaySign(std::span<const IntPoint> road, i32 value) {
    if (value > 0) {
        const JamLook look = JamColour(value);
        SelectBrush(DimLightness(look.colour, nightFactor_));
        SegmentSign(road, look.text, 0);
        return;
    }
    SelectBrush(DimLightness(kSignRed, nightFactor_));
    const std::optional<RoadMiddle> middle = MiddleOf(road);
    if (!middle) return;
    const IntPoint m = middle->at;
    platform::Ellipse(dc_, m.x - radius_, m.y - radius_, m.x + radius_, m.y + radius_);
    const platform::Font values = dc_->SelectFont(glyphFont_);
    platform::SetTextAlign(dc_, platform::kTaBaseline);
    dc_->SetTextColour(DimLightness(kSignWhite, nightFactor_));
    platform::ExtTextOut(dc_, m.x, m.y, {}, nullptr, u"+");
    dc_->SelectFont(values);
    platform::SetTextAlign(dc_, kCentreBaseline);
    dc_->SetTextColour(kSignBlack);
}

}  // namespace mv::classic
