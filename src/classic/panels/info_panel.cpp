// The panel in the view's top right corner: the next manoeuvre's turn glyphs with the distances
// and the time left, or the route's whole length while no manoeuvre is known.
#include "classic/draw/pres_inform.h"
#include "classic/gps/gps_context.h"
#include "classic/panels/panel_texts.h"
#include "classic/route/route_progress.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/route/route_view.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/text_align_flags.h"
#include "platform/fonts/gdi_text.h"

namespace mv::classic {
namespace {

constexpr platform::ColourRef kPanelText = 0x00000000;
constexpr platform::ColourRef kPanelGreen = 0x00008000;
constexpr platform::ColourRef kSideRoad = 0x000000C0;

platform::ColourRef HaloColour(bool night) {
    return night ? 0x00808080 : 0x00FFFFFF;
}

}  // namespace

void jGPSContext::DrawHaloText(HDC dc, i32 x, i32 y, std::u16string_view text) {
    constexpr platform::Point kHaloOffsets[] = {{-2, 0},  {2, 0},  {0, 2}, {0, -2},
                                                {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const platform::Point offset : kHaloOffsets)
        platform::ExtTextOut(dc, x + offset.x, y + offset.y, {}, nullptr, text);
}

void jGPSContext::DrawPanelText(HDC dc, i32 x, i32 y, std::u16string_view face, i32 height,
                                i32 weight, i32 escapement, platform::ColourRef colour,
                                std::u16string_view text) {
    platform::Font font = platform::CreateFont(face, -height, weight);
    font.escapement = escapement;
    const platform::Font previous = dc->SelectFont(font);
    dc->SetTextColour(HaloColour(NightPalette()));
    DrawHaloText(dc, x, y, text);
    dc->SetTextColour(colour);
    platform::ExtTextOut(dc, x, y, {}, nullptr, text);
    dc->SelectFont(previous);
}

std::optional<f64> jGPSContext::RouteLengthKilometres() {
    if (!GetRouteStart(nullptr) || !GetRouteFinish(nullptr)) return std::nullopt;
    jCtxChart* routing = GetLoadedRoutingChart();
    const jRouter* router = routing != nullptr ? GetChartRouter(*routing) : nullptr;
    if (router == nullptr) return std::nullopt;
    const f64 length = RouteView(*router).RouteLength();
    if (!(length >= 1.0)) return std::nullopt;
    return length * router->MetresPerUnit() / 1000.0;
}

void jGPSContext::DrawInfoPanel(HDC dc, i32 x, i32 y, i32 size) {
    panelShown = false;
    if (dc == nullptr) return;
    const f64 k = PixelsPerPoint();
    const ViewRect view = GetViewRect();
    i32 textX = RoundToInt(x * k);
    i32 textY = RoundToInt(y * k);
    u32 align = platform::kTaLeft | platform::kTaTop;
    if (textX < 0) {
        textX += view.right;
        align |= platform::kTaRight;
    }
    if (textY < 0) {
        textY += view.bottom;
        align |= platform::kTaBottom;
    }
    const u32 oldAlign = platform::SetTextAlign(dc, align);
    const platform::BackgroundMode oldMode =
        dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    const platform::ColourRef oldColour = dc->TextColour();
    const auto restore = [&] {
        dc->SetTextColour(oldColour);
        dc->SetBackgroundMode(oldMode);
        platform::SetTextAlign(dc, oldAlign);
    };

    if (distanceToManeuver == 0) {
        if (const std::optional<f64> km = RouteLengthKilometres()) {
            DrawPanelText(dc, textX, textY, u"Arial", RoundToInt(size * k), platform::kBoldWeight,
                          0, kPanelText, RouteLengthText(*km));
        }
        restore();
        return;
    }

    const f64 s = size * k * ((panelStyle & 1) != 0 ? 2.0 : 1.0);
    const i32 glyphHeight = RoundToInt(s);
    const IntPoint centre{view.right - RoundToInt(s * 1.3333333333333333),
                          textY + RoundToInt(s * 2.5)};
    if ((panelStyle & 2) != 0) {
        const i32 r = RoundToInt(s * 1.45);
        const platform::Pen oldPen =
            dc->SelectPen(platform::CreatePen(platform::PenStyle::kNull, 0, 0));
        const platform::Brush oldBrush =
            dc->SelectBrush(platform::CreateSolidBrush(BackgroundColour()));
        platform::Ellipse(dc, centre.x - r, centre.y - r, centre.x + r, centre.y + r);
        dc->SelectBrush(oldBrush);
        dc->SelectPen(oldPen);
    }
    platform::SetTextAlign(dc, platform::kTaBaseline);
    if (turnAngle == kNoTurnAngle) {
        DrawPanelText(dc, centre.x, centre.y, u"S52-6", glyphHeight, platform::kNormalWeight, 0,
                      kPanelGreen, u"Y");
    } else {
        const i32 reach = RoundToInt(s * 1.25);
        const platform::Pen oldPen = dc->SelectPen(platform::CreatePen(
            platform::PenStyle::kSolid, RoundToInt(s * 0.16666666666666666), kSideRoad));
        for (i32 i = std::min<i32>(sideCount, i32(sideAngles.size())) - 1; i >= 0; --i) {
            i32 a = sideAngles[static_cast<std::size_t>(i)] % 360;
            if (a < 0) a += 360;
            platform::MoveTo(dc, centre.x, centre.y);
            platform::LineTo(dc, centre.x + RoundToInt(SinDeg(a) * reach),
                             centre.y - RoundToInt(CosDeg(a) * reach));
        }
        dc->SelectPen(oldPen);
        i32 turn = (-10 * turnAngle) % 3600;
        if (turn < 0) turn += 3600;
        DrawPanelText(dc, centre.x, centre.y, u"S52-6", glyphHeight, platform::kNormalWeight, turn,
                      kPanelGreen, u"v");
        DrawPanelText(dc, centre.x, centre.y, u"S52-6", glyphHeight, platform::kNormalWeight, 0,
                      kPanelGreen, u"j");
    }
    platform::SetTextAlign(dc, align);
    DrawPanelText(dc, textX, textY, u"Arial", glyphHeight, platform::kBoldWeight, 0, kPanelText,
                  ManeuverDistanceText(distanceToManeuver));
    // The next guidance step sets it again; a paint without one shows the route's length.
    distanceToManeuver = 0;
    const i32 smallHeight = RoundToInt(glyphHeight * 0.8);
    const i32 finishY = textY + RoundToInt(s * 3.75);
    DrawPanelText(dc, textX, finishY, u"Arial", smallHeight, platform::kBoldWeight, 0, kPanelText,
                  FinishDistanceText(distanceToFinish));
    if (timeToFinish != 0) {
        DrawPanelText(dc, textX, finishY + glyphHeight, u"Arial", smallHeight,
                      platform::kBoldWeight, 0, timeToFinish < 60 ? kPanelGreen : kPanelText,
                      FinishTimeText(timeToFinish));
    }
    restore();
    panelShown = true;
}

}  // namespace mv::classic
