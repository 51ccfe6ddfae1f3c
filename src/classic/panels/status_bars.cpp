// The receiver's state in the view's bottom right corner: five bars of the fix quality, or the
// no-signal glyphs.
#include "classic/fonts/text_writer.h"
#include "classic/gps/gps_context.h"
#include "classic/panels/panel_texts.h"
#include "core/map/geometry/rounding.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/text_align_flags.h"

namespace mv::classic {
namespace {

constexpr i32 kStatusBarCount = 5;

void DrawNoSignal(HDC dc, const ViewRect& view, i32 dx, i32 dy, f64 k, bool night) {
    const i32 x = view.right - RoundToInt(4 * k) + dx;
    const i32 raised = view.bottom - RoundToInt(4 * k) + dy;
    const platform::ColourRef oldColour = dc->SetTextColour(0x00FFFFFF);
    DrawText(dc, x, raised, u"S52-4", RoundToInt(18 * k), 0, platform::kTaBaseline, 0, night, u",");
    dc->SetTextColour(0x00000000);
    DrawText(dc, x, view.bottom + dy, u"S52-1", RoundToInt(14 * k), 0, platform::kTaBaseline, 0,
             night, u"1");
    dc->SetTextColour(0x000000FF);
    DrawText(dc, x, raised, u"S52-1", RoundToInt(8.5 * k), 0, platform::kTaBaseline, 0, night,
             u"!");
    dc->SetTextColour(oldColour);
}

}  // namespace

void jGPSContext::DrawStatusBars(HDC dc, i32 dx, i32 dy) {
    if (dc == nullptr) return;
    const StatusBars bars = StatusBarsFor(quality, NightPalette());
    if (bars.kind == StatusBars::Kind::kNone) return;
    const f64 k = PixelsPerPoint();
    const ViewRect view = GetViewRect();
    if (bars.kind == StatusBars::Kind::kNoSignal) {
        const u32 oldAlign = platform::SetTextAlign(dc, platform::kTaBaseline);
        const platform::BackgroundMode oldMode =
            dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
        DrawNoSignal(dc, view, dx, dy, k, NightPalette());
        dc->SetBackgroundMode(oldMode);
        platform::SetTextAlign(dc, oldAlign);
        return;
    }
    const i32 w = RoundToInt(4 * k);
    // Narrow bars are lifted so that the shortest still shows.
    const i32 lift = w / 2 < 3 ? 3 - w / 2 : 0;
    const IntPoint corner{view.right + dx / 2, view.bottom + dy / 2};
    const auto bar = [&](i32 i) {
        return platform::Rect{corner.x - i * (w + 1) - w,
                              corner.y - (kStatusBarCount - i) * w / 2 - lift,
                              corner.x - i * (w + 1), corner.y};
    };
    const platform::Pen oldPen =
        dc->SelectPen(platform::CreatePen(platform::PenStyle::kNull, 0, 0));
    const platform::Brush oldBrush =
        dc->SelectBrush(platform::CreateSolidBrush(BackgroundColour()));
    for (i32 i = 0; i < kStatusBarCount; ++i) {
        const platform::Rect r = bar(i);
        platform::Rectangle(dc, r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);
    }
    dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, 1, bars.colour));
    for (i32 i = 0; i < kStatusBarCount; ++i) {
        dc->SelectBrush(i < bars.outlined ? platform::NullBrush()
                                          : platform::CreateSolidBrush(bars.colour));
        const platform::Rect r = bar(i);
        platform::Rectangle(dc, r.left, r.top, r.right, r.bottom);
    }
    dc->SelectBrush(oldBrush);
    dc->SelectPen(oldPen);
}

}  // namespace mv::classic
