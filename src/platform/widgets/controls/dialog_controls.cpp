#include "platform/widgets/controls/dialog_controls.h"

#include <memory>
#include <vector>

#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_draw_text.h"
#include "platform/fonts/gdi_text.h"
#include "platform/widgets/controls/caption_lines.h"
#include "platform/widgets/controls/dialog_icons.h"
#include "platform/widgets/controls/dialog_metrics.h"
#include "platform/widgets/controls/progress_bar.h"

namespace mv::platform {
namespace {

void PaintText(Window& window, bool rightCentred, const ControlColourQuery& colours) {
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    const Rect rect = window.ClientRect();
    ColourRef face = kDialogFace;
    if (colours && !colours(dc.get(), window.ControlId(), face)) face = kDialogFace;
    FillRect(dc.get(), rect, face);
    PrepareDialogText(dc.get(), window.IsEnabled() ? kDialogText : kDialogGreyText,
                      rightCentred ? TextAlignX::kRight : TextAlignX::kLeft);
    DrawFittedCaption(dc.get(), window.Text(), rect,
                      CaptionPlacement{.format = rightCentred ? kDtRight | kDtVCenter : 0});
}

void PaintIcon(Window& window, DialogIcon icon) {
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    FillRect(dc.get(), window.ClientRect(), kDialogFace);
    DrawDialogIcon(dc.get(), window.ClientRect(), icon);
}

void PaintButton(Window& window, bool pressed) {
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    const Rect rect = window.ClientRect();
    dc->SelectPen(CreatePen(PenStyle::kSolid, DialogBorder(), kDialogText));
    dc->SelectBrush(CreateSolidBrush(pressed ? kDialogText : kDialogButtonFace));
    Rectangle(dc.get(), rect.left, rect.top, rect.right, rect.bottom);
    const ColourRef text = !window.IsEnabled() ? kDialogGreyText
                           : pressed           ? kDialogFace
                                               : kDialogText;
    PrepareDialogText(dc.get(), text, TextAlignX::kCenter);
    TextMetrics metrics;
    if (!GetTextMetrics(dc.get(), &metrics)) return;
    ExtTextOut(dc.get(), rect.right / 2, (rect.bottom - metrics.height) / 2,
               TextOutOptions{.clipped = true}, &rect, window.Text());
}

}  // namespace

void PrepareDialogText(HDC dc, ColourRef colour, TextAlignX horizontal) {
    dc->SelectFont(DialogFont());
    dc->SetTextColour(colour);
    dc->SetBackgroundMode(BackgroundMode::kTransparent);
    dc->SetTextAlign(TextAlign{horizontal, TextAlignY::kTop});
}

Window::Handler TappedControlHandler(std::function<void(Window&, bool pressed)> paint,
                                     std::function<void()> tapped) {
    auto pressed = std::make_shared<bool>(false);
    return [pressed, paint = std::move(paint), tapped = std::move(tapped)](Window& window,
                                                                           const Message& m) {
        const bool over = PointInRect(window.ClientRect(), m.x, m.y);
        switch (m.kind) {
            case MessageKind::kPaint:
                paint(window, *pressed);
                return;
            case MessageKind::kStylusDown:
                SetCapture(&window);
                *pressed = true;
                window.Invalidate();
                return;
            case MessageKind::kStylusMove:
                if (*pressed != over) window.Invalidate();
                *pressed = over;
                return;
            case MessageKind::kStylusUp:
                *pressed = false;
                window.Invalidate();
                if (over) tapped();
                return;
            default:
                return;
        }
    };
}

Window::Handler DialogControlHandler(const DialogControl& control, std::function<void()> tapped,
                                     ControlColourQuery colours) {
    switch (control.kind) {
        case DialogControl::Kind::kButton:
            return TappedControlHandler(PaintButton, std::move(tapped));
        case DialogControl::Kind::kProgress:
            return [](Window& window, const Message& m) {
                if (m.kind != MessageKind::kPaint) return;
                const std::unique_ptr<DeviceContext> dc = window.GetDC();
                PaintProgressBar(dc.get(), window.ClientRect(), 0, 100, 0);
            };
        case DialogControl::Kind::kIcon:
            return [icon = control.icon](Window& window, const Message& m) {
                if (m.kind == MessageKind::kPaint) PaintIcon(window, icon);
            };
        default:
            break;
    }
    return [rightCentred = (control.style & kStyleRightCentred) != 0, colours = std::move(colours)](
               Window& window, const Message& m) {
        if (m.kind == MessageKind::kPaint) PaintText(window, rightCentred, colours);
    };
}

}  // namespace mv::platform
