#include "platform/widgets/lists/list_box_control.h"

#include <algorithm>
#include <memory>

#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_text.h"
#include "platform/widgets/controls/dialog_controls.h"
#include "platform/widgets/controls/dialog_metrics.h"
#include "platform/widgets/controls/double_tap.h"

namespace mv::platform {
namespace {

// A row's height and the scroll bar's width at 96 dots per inch.
constexpr i32 kListRowHeight = 16;
constexpr i32 kScrollBarWidth = 12;
constexpr i32 kListTextIndent = 3;

i32 RowHeight() {
    return DialogScaled(kListRowHeight);
}

i32 ItemCount(const DialogControlValues& values) {
    return static_cast<i32>(values.items.size());
}

bool Overflows(const DialogControlValues& values, const Rect& client) {
    return ItemCount(values) > ListVisibleRows(client);
}

// The rows' area: inside the frame, left of the scroll bar when there is one.
Rect RowsRect(const DialogControlValues& values, const Rect& client) {
    const i32 border = DialogBorder();
    const i32 right =
        client.right - border - (Overflows(values, client) ? DialogScaled(kScrollBarWidth) : 0);
    return Rect{client.left + border, client.top + border, right, client.bottom - border};
}

void PaintScrollBar(HDC dc, const DialogControlValues& values, const Rect& client) {
    const i32 border = DialogBorder();
    const Rect bar{client.right - border - DialogScaled(kScrollBarWidth), client.top + border,
                   client.right - border, client.bottom - border};
    FillRect(dc, bar, kDialogButtonFace);
    const i32 height = bar.bottom - bar.top;
    const i32 count = ItemCount(values);
    const i32 visible = ListVisibleRows(client);
    const i32 thumbTop = bar.top + height * values.top / count;
    const i32 thumbBottom = bar.top + height * std::min(count, values.top + visible) / count;
    FillRect(dc, Rect{bar.left + border, thumbTop, bar.right - border, thumbBottom},
             kDialogGreyText);
}

void PaintList(Window& window, const DialogControlValues& values) {
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    const Rect client = window.ClientRect();
    dc->SelectPen(CreatePen(PenStyle::kSolid, DialogBorder(), kDialogText));
    dc->SelectBrush(CreateSolidBrush(window.IsEnabled() ? kDialogFace : kDialogButtonFace));
    Rectangle(dc.get(), client.left, client.top, client.right, client.bottom);
    const Rect rows = RowsRect(values, client);
    const i32 height = RowHeight();
    TextMetrics metrics;
    if (!GetTextMetrics(dc.get(), &metrics)) metrics.height = height;
    for (i32 row = values.top, y = rows.top; row < ItemCount(values) && y < rows.bottom;
         ++row, y += height) {
        const bool selected = row == values.selection;
        const Rect rowRect{rows.left, y, rows.right, std::min(rows.bottom, y + height)};
        if (selected) FillRect(dc.get(), rowRect, kDialogText);
        PrepareDialogText(dc.get(),
                          !window.IsEnabled() ? kDialogGreyText
                          : selected          ? kDialogFace
                                              : kDialogText,
                          TextAlignX::kLeft);
        ExtTextOut(dc.get(), rows.left + DialogScaled(kListTextIndent),
                   y + (height - metrics.height) / 2, TextOutOptions{.clipped = true}, &rowRect,
                   values.items[static_cast<std::size_t>(row)].text);
    }
    if (Overflows(values, client)) PaintScrollBar(dc.get(), values, client);
}

void TakeTap(Window& window, DialogControlValues& values, const ListBoxEvents& events,
             DoubleTapDetector& taps, const Message& m) {
    window.GetDisplay().SetFocus(&window);
    const Rect client = window.ClientRect();
    const Rect rows = RowsRect(values, client);
    const i32 visible = ListVisibleRows(client);
    if (m.x >= rows.right) {
        const bool down = m.y >= (client.top + client.bottom) / 2;
        values.top =
            ClampedListTop(values.top + (down ? visible : -visible), ItemCount(values), visible);
        window.Invalidate();
        return;
    }
    const i32 row = values.top + (m.y - rows.top) / RowHeight();
    if (m.y < rows.top || row >= ItemCount(values)) return;
    const bool again = taps.Tap(row);
    events.chosen(row);
    if (again && events.doubleTapped) events.doubleTapped();
}

void TakeKey(DialogControlValues& values, const ListBoxEvents& events, const Message& m) {
    const bool up = m.key == key::kUp;
    if ((!up && m.key != key::kDown) || values.items.empty()) {
        events.otherKey(m);
        return;
    }
    const i32 row = values.selection < 0 ? 0
                    : up                 ? std::max(0, values.selection - 1)
                                         : std::min(ItemCount(values) - 1, values.selection + 1);
    if (row == values.selection) return;
    if (events.reached) {
        events.reached(row);
    } else {
        events.chosen(row);
    }
}

}  // namespace

i32 ListVisibleRows(const Rect& client) {
    return std::max(1, (client.bottom - client.top - 2 * DialogBorder()) / RowHeight());
}

i32 ListHeightForRows(i32 rows) {
    return rows * RowHeight() + 2 * DialogBorder();
}

i32 ClampedListTop(i32 top, i32 count, i32 visible) {
    return std::clamp(top, 0, std::max(0, count - visible));
}

i32 ListTopShowing(i32 top, i32 row, i32 visible) {
    if (row < 0) return top;
    if (row < top) return row;
    return row >= top + visible ? row - visible + 1 : top;
}

Window::Handler ListBoxHandler(DialogControlValues& values, ListBoxEvents events) {
    auto taps = std::make_shared<DoubleTapDetector>();
    return [&values, events = std::move(events), taps](Window& window, const Message& m) {
        switch (m.kind) {
            case MessageKind::kPaint:
                PaintList(window, values);
                return;
            case MessageKind::kStylusDown:
                TakeTap(window, values, events, *taps, m);
                return;
            case MessageKind::kKeyDown:
                TakeKey(values, events, m);
                return;
            default:
                return;
        }
    };
}

}  // namespace mv::platform
