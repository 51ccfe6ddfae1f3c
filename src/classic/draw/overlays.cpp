// What the window context writes over the map: the scale ratio, the north arrow and the
// message line.
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "classic/draw/win_context.h"
#include "classic/window/compass_angle.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"
#include "core/window/scale_ratio_text.h"
#include "platform/draw/colour_ref.h"
#include "platform/draw/gdi_objects.h"
#include "platform/draw/text_align_flags.h"
#include "platform/fonts/gdi_text.h"

namespace mv::classic {
namespace {

constexpr platform::ColourRef kOverlayBlack = platform::RgbColour(0, 0, 0);
constexpr platform::ColourRef kOverlayWhite = platform::RgbColour(255, 255, 255);
constexpr platform::ColourRef kScaleNightHalo = platform::RgbColour(128, 128, 128);
constexpr platform::ColourRef kCompassBlue = platform::RgbColour(0, 0, 128);
constexpr i32 kMessagePoints = 7;

// `text` at `at` over copies of it at the four `halo` offsets in the halo colour.
void DrawOverHalo(HDC dc, platform::Point at, std::span<const platform::Point> halo,
                  platform::ColourRef haloColour, std::u16string_view text) {
    dc->SetTextColour(haloColour);
    for (const platform::Point offset : halo)
        platform::ExtTextOut(dc, at.x + offset.x, at.y + offset.y, {}, nullptr, text);
    dc->SetTextColour(kOverlayBlack);
    platform::ExtTextOut(dc, at.x, at.y, {}, nullptr, text);
}

// A place in points from the view's left or top edge, or, negative, from its right or bottom.
i32 FromEdge(i32 value, i32 farEdge) {
    return value < 0 ? value + farEdge : value;
}

}  // namespace

i32 CompassAngle(f64 rotation) {
    while (rotation < 0.0)
        rotation += 2.0 * std::numbers::pi;
    return RoundToInt(rotation * kTenthsPerRadian);
}

void jWinContext::DrawScaleBar(HDC dc, i32 x, i32 y, i32 size) {
    if (dc == nullptr) return;
    const ViewRect view = GetViewRect();
    const std::u16string text = NumericScaleText(GetScale());
    const platform::Font font = platform::CreateFont(u"Arial", RoundToInt(size * PixelsPerPoint()));
    const platform::Font oldFont = dc->SelectFont(font);
    const u32 oldAlign =
        platform::SetTextAlign(dc, (x < 0 ? platform::kTaRight : platform::kTaLeft) |
                                       (y < 0 ? platform::kTaBottom : platform::kTaTop));
    const platform::BackgroundMode oldMode =
        dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    const platform::ColourRef oldColour = dc->TextColour();
    constexpr platform::Point kHalo[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    DrawOverHalo(dc, {FromEdge(x, view.right), FromEdge(y, view.bottom)}, kHalo,
                 NightPalette() ? kScaleNightHalo : kOverlayWhite, text);
    dc->SetTextColour(oldColour);
    dc->SetBackgroundMode(oldMode);
    platform::SetTextAlign(dc, oldAlign);
    dc->SelectFont(oldFont);
    overlayTexts.scale = text;
}

void jWinContext::DrawCompass(HDC dc, i32 x, i32 y, i32 size) {
    if (dc == nullptr) return;
    const f64 k = PixelsPerPoint();
    const ViewRect view = GetViewRect();
    const i32 px = RoundToInt(x * k), py = RoundToInt(y * k);
    platform::Font font = platform::CreateFont(u"S52-6", RoundToInt(size * k));
    font.escapement = CompassAngle(Projection().RotationRad()) % 3600;
    const platform::Font oldFont = dc->SelectFont(font);
    const platform::BackgroundMode oldMode =
        dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    const platform::ColourRef oldColour = dc->SetTextColour(kCompassBlue);
    const u32 oldAlign = platform::SetTextAlign(dc, platform::kTaBaseline);
    platform::ExtTextOut(dc, FromEdge(px, view.right), FromEdge(py, view.bottom), {}, nullptr,
                         u"*");
    platform::SetTextAlign(dc, oldAlign);
    dc->SetTextColour(oldColour);
    dc->SetBackgroundMode(oldMode);
    dc->SelectFont(oldFont);
}

void jWinContext::DrawOverlays(HDC dc, i32, i32, i32, i32) {
    overlayTexts.message.clear();
    if (MessageLine().empty()) return;
    HDC target = OverlayDC() != nullptr ? OverlayDC() : dc;
    if (target == nullptr) return;
    const i32 lineHeight = RoundToInt(kMessagePoints * PixelsPerPoint());
    const u32 oldAlign = platform::SetTextAlign(target, platform::kTaLeft | platform::kTaTop);
    const platform::BackgroundMode oldMode =
        target->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    const platform::ColourRef oldColour = target->TextColour();
    const platform::Font oldFont = target->SelectFont(platform::CreateFont(u"Arial", lineHeight));
    constexpr platform::Point kHalo[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::u16string_view rest = MessageLine();
    i32 line = 0;
    // Line feeds part the lines; empty lines between them are passed over.
    while (!rest.empty()) {
        const std::size_t feed = rest.find(u'\n');
        const std::u16string_view text = rest.substr(0, feed);
        rest = feed == std::u16string_view::npos ? std::u16string_view() : rest.substr(feed + 1);
        if (text.empty()) continue;
        DrawOverHalo(target, {3, 3 + line * lineHeight}, kHalo, kOverlayWhite, text);
        if (line++ != 0) overlayTexts.message += u" | ";
        overlayTexts.message += text;
    }
    target->SelectFont(oldFont);
    target->SetTextColour(oldColour);
    target->SetBackgroundMode(oldMode);
    platform::SetTextAlign(target, oldAlign);
    // A message is shown by one paint only.
    SetMessageLine({});
}

}  // namespace mv::classic
