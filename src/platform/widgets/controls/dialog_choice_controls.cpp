#include "platform/widgets/controls/dialog_choice_controls.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_draw_text.h"
#include "platform/fonts/gdi_text.h"
#include "platform/widgets/controls/caption_lines.h"
#include "platform/widgets/controls/dialog_controls.h"
#include "platform/widgets/controls/dialog_metrics.h"

namespace mv::platform {
namespace {

// The side of a check box's square and a radio's circle at 96 dots per inch.
constexpr i32 kMarkSide = 11;
// The gap between a mark or a frame and the text beside it.
constexpr i32 kTextGap = 4;

ColourRef TextColour(const Window& window) {
    return window.IsEnabled() ? kDialogText : kDialogGreyText;
}

i32 FontHeight(HDC dc) {
    TextMetrics metrics;
    return GetTextMetrics(dc, &metrics) ? metrics.height : DialogScaled(kMarkSide);
}

void Outline(HDC dc, const Rect& rect, ColourRef fill) {
    dc->SelectPen(CreatePen(PenStyle::kSolid, DialogBorder(), kDialogText));
    dc->SelectBrush(CreateSolidBrush(fill));
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

// `text` between `left` and `right`, centred on the height of `rect` and fitted to the room as
// the menus fit their captions: whole words, on a smaller size of the font if need be, and only
// at the smallest cut short.
void FittedBeside(HDC dc, const Rect& rect, i32 left, i32 right, std::u16string_view text,
                  u32 across = 0) {
    DrawFittedCaption(dc, text, Rect{left, rect.top, right, rect.bottom},
                      CaptionPlacement{.format = across | kDtVCenter});
}

// The square or circle of a box or radio, centred on the control's height at its left edge.
Rect MarkRect(const Rect& client) {
    const i32 side = std::min(DialogScaled(kMarkSide), client.bottom - client.top);
    const i32 top = (client.bottom - client.top - side) / 2;
    return Rect{0, top, side, top + side};
}

void PaintGroup(Window& window) {
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    const Rect rect = window.ClientRect();
    FillRect(dc.get(), rect, kDialogFace);
    PrepareDialogText(dc.get(), TextColour(window), TextAlignX::kLeft);
    const i32 half = FontHeight(dc.get()) / 2;
    dc->SelectPen(CreatePen(PenStyle::kSolid, DialogBorder(), kDialogGreyText));
    dc->SelectBrush(NullBrush());
    Rectangle(dc.get(), rect.left, rect.top + half, rect.right, rect.bottom);
    if (window.Text().empty()) return;
    const i32 left = DialogScaled(kTextGap);
    Size extent;
    GetTextExtentExPoint(dc.get(), window.Text(), 0, nullptr, {}, &extent);
    const i32 right = std::min(rect.right - left, left + extent.cx + 2 * DialogBorder());
    FillRect(dc.get(), Rect{left, 0, right, 2 * half}, kDialogFace);
    const Rect textRect{left, 0, right, 2 * half};
    ExtTextOut(dc.get(), left + DialogBorder(), 0, TextOutOptions{.clipped = true}, &textRect,
               window.Text());
}

void PaintCheck(Window& window, const DialogControlValues& values, bool pressed) {
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    const Rect rect = window.ClientRect();
    FillRect(dc.get(), rect, kDialogFace);
    const Rect mark = MarkRect(rect);
    Outline(dc.get(), mark, pressed ? kDialogButtonFace : kDialogFace);
    if (values.checked) {
        const i32 inset = DialogScaled(2) + DialogBorder();
        dc->SelectPen(CreatePen(PenStyle::kSolid, DialogScaled(2), TextColour(window)));
        const std::array<Point, 3> tick{Point{mark.left + inset, (mark.top + mark.bottom) / 2},
                                        Point{(mark.left + mark.right) / 2, mark.bottom - inset},
                                        Point{mark.right - inset, mark.top + inset}};
        Polyline(dc.get(), tick);
    }
    PrepareDialogText(dc.get(), TextColour(window), TextAlignX::kLeft);
    FittedBeside(dc.get(), rect, mark.right + DialogScaled(kTextGap), rect.right, window.Text());
}

void PaintRadio(Window& window, const DialogControlValues& values, bool pressed) {
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    const Rect rect = window.ClientRect();
    FillRect(dc.get(), rect, kDialogFace);
    const Rect mark = MarkRect(rect);
    dc->SelectPen(CreatePen(PenStyle::kSolid, DialogBorder(), kDialogText));
    dc->SelectBrush(CreateSolidBrush(pressed ? kDialogButtonFace : kDialogFace));
    Ellipse(dc.get(), mark.left, mark.top, mark.right, mark.bottom);
    if (values.checked) {
        const i32 inset = DialogScaled(3);
        dc->SelectBrush(CreateSolidBrush(TextColour(window)));
        Ellipse(dc.get(), mark.left + inset, mark.top + inset, mark.right - inset,
                mark.bottom - inset);
    }
    PrepareDialogText(dc.get(), TextColour(window), TextAlignX::kLeft);
    FittedBeside(dc.get(), rect, mark.right + DialogScaled(kTextGap), rect.right, window.Text());
}

// The selected item's text and, at the right, the arrow that drops the list.
void PaintCombo(Window& window, const DialogControlValues& values, bool pressed) {
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    const Rect rect = window.ClientRect();
    Outline(dc.get(), rect, window.IsEnabled() ? kDialogFace : kDialogButtonFace);
    const i32 button = rect.bottom - rect.top;
    const Rect arrowBox{rect.right - button, rect.top, rect.right, rect.bottom};
    Outline(dc.get(), arrowBox, pressed ? kDialogText : kDialogButtonFace);
    const i32 half = button / 4;
    const i32 middle = (arrowBox.left + arrowBox.right) / 2;
    const i32 top = (rect.top + rect.bottom) / 2 - half / 2;
    const std::array<Point, 3> arrow{Point{middle - half, top}, Point{middle + half, top},
                                     Point{middle, top + half}};
    dc->SelectPen(CreatePen(PenStyle::kSolid, DialogBorder(), TextColour(window)));
    dc->SelectBrush(CreateSolidBrush(TextColour(window)));
    Polygon(dc.get(), arrow);
    const ComboItem* selected = values.Selected();
    if (selected == nullptr) return;
    PrepareDialogText(dc.get(), TextColour(window), TextAlignX::kLeft);
    FittedBeside(dc.get(), rect, DialogScaled(kTextGap), arrowBox.left - DialogScaled(kTextGap) / 2,
                 selected->text);
}

// The tab of the page shown joins the page below it; the others stand back in grey.
void PaintTab(Window& window, const DialogControlValues& values) {
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    const Rect rect = window.ClientRect();
    FillRect(dc.get(), rect, kDialogFace);
    const i32 lowered = values.checked ? 0 : DialogScaled(2);
    Outline(dc.get(), Rect{rect.left, rect.top + lowered, rect.right, rect.bottom},
            values.checked ? kDialogFace : kDialogButtonFace);
    if (values.checked) {
        FillRect(dc.get(),
                 Rect{rect.left + DialogBorder(), rect.bottom - DialogBorder(),
                      rect.right - DialogBorder(), rect.bottom},
                 kDialogFace);
    }
    PrepareDialogText(dc.get(), TextColour(window), TextAlignX::kLeft);
    FittedBeside(dc.get(), rect, rect.left + DialogBorder() * 2, rect.right - DialogBorder() * 2,
                 window.Text(), kDtCenter);
}

}  // namespace

Window::Handler ChoiceControlHandler(const DialogControl& control,
                                     const DialogControlValues& values,
                                     std::function<void()> tapped) {
    const DialogControlValues* shown = &values;
    switch (control.kind) {
        case DialogControl::Kind::kGroup:
            return [](Window& window, const Message& m) {
                if (m.kind == MessageKind::kPaint) PaintGroup(window);
            };
        case DialogControl::Kind::kCheck:
            return TappedControlHandler(
                [shown](Window& window, bool pressed) { PaintCheck(window, *shown, pressed); },
                std::move(tapped));
        case DialogControl::Kind::kRadio:
            return TappedControlHandler(
                [shown](Window& window, bool pressed) { PaintRadio(window, *shown, pressed); },
                std::move(tapped));
        case DialogControl::Kind::kCombo:
            return TappedControlHandler(
                [shown](Window& window, bool pressed) { PaintCombo(window, *shown, pressed); },
                std::move(tapped));
        default:
            return TappedControlHandler([shown](Window& window, bool) { PaintTab(window, *shown); },
                                        std::move(tapped));
    }
}

}  // namespace mv::platform
