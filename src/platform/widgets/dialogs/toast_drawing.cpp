#include "platform/widgets/dialogs/toast_drawing.h"

#include <algorithm>

#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_draw_text.h"

namespace mv::platform {
namespace {

constexpr i32 kToastMargin = 4;
constexpr i32 kToastLineHeight = 18;
constexpr i32 kToastBarHeight = 22;
constexpr i32 kToastCloseWidth = 56;
// The command bar's height along the screen's bottom, which a bubble leaves free.
constexpr i32 kToastCommandBar = 26;
constexpr ColourRef kToastBar = RgbColour(16, 36, 96);
constexpr ColourRef kToastFace = RgbColour(255, 255, 224);
constexpr ColourRef kToastButton = RgbColour(212, 208, 200);

}  // namespace

Rect ToastRect(const Rect& screen, const Toast& toast) {
    const i32 lines = static_cast<i32>(ToastBodyLines(toast.htmlBody).size());
    const i32 height = kToastBarHeight + lines * kToastLineHeight + 2 * kToastMargin;
    const i32 bottom = screen.bottom - kToastCommandBar;
    return Rect{screen.left + kToastMargin, std::max(screen.top, bottom - height),
                screen.right - kToastMargin, bottom};
}

Rect ToastCloseRect(const Rect& screen, const Toast& toast) {
    const Rect box = ToastRect(screen, toast);
    const i32 barRight = box.right - 1;
    const i32 barBottom = box.top + kToastBarHeight;
    return Rect{barRight - kToastCloseWidth, box.top + 3, barRight - 2, barBottom - 2};
}

void DrawToast(HDC dc, const Rect& screen, const Toast& toast) {
    const Rect box = ToastRect(screen, toast);
    FillRect(dc, box, kToastFace);
    const Pen oldPen = dc->SelectPen(CreatePen(PenStyle::kSolid, 1, RgbColour(0, 0, 0)));
    const Brush oldBrush = dc->SelectBrush(Brush{BrushStyle::kNull, RgbColour(0, 0, 0)});
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
    const Rect bar{box.left + 1, box.top + 1, box.right - 1, box.top + kToastBarHeight};
    FillRect(dc, bar, kToastBar);
    const BackgroundMode oldMode = dc->SetBackgroundMode(BackgroundMode::kTransparent);
    const ColourRef oldText = dc->SetTextColour(RgbColour(255, 255, 255));
    DrawText(dc, toast.title,
             Rect{bar.left + kToastMargin, bar.top, bar.right - kToastCloseWidth, bar.bottom},
             kDtVCenter | kDtSingleLine);
    const Rect close = ToastCloseRect(screen, toast);
    FillRect(dc, close, kToastButton);
    dc->SetTextColour(RgbColour(0, 0, 0));
    DrawText(dc, u"Close", close, kDtCenter | kDtVCenter | kDtSingleLine);
    i32 top = bar.bottom + kToastMargin;
    for (const std::u16string& line : ToastBodyLines(toast.htmlBody)) {
        DrawText(
            dc, line,
            Rect{box.left + kToastMargin, top, box.right - kToastMargin, top + kToastLineHeight},
            0);
        top += kToastLineHeight;
    }
    dc->SetTextColour(oldText);
    dc->SetBackgroundMode(oldMode);
    dc->SelectBrush(oldBrush);
    dc->SelectPen(oldPen);
}

}  // namespace mv::platform
