#include "platform/widgets/lists/drop_down_list.h"

#include <algorithm>

#include "platform/widgets/lists/list_box_control.h"

namespace mv::platform {
namespace {

// The dropped list while it is open: a top-level window over everything, which takes every
// stroke (one beside it closes it) and the keys, and draws its rows as a list box does.
class DroppedList {
public:
    DroppedList(Display& display, const Rect& rect, const DialogControlValues& values)
        : window_(display, nullptr, rect), values_(values) {
        values_.top = ListTopShowing(0, values_.selection, ListVisibleRows(window_.ClientRect()));
        rows_ = ListBoxHandler(values_,
                               ListBoxEvents{.chosen = [this](i32 row) { Close(row); },
                                             .otherKey = [this](const Message& m) { OnKey(m); },
                                             .reached = [this](i32 row) { Highlight(row); }});
        window_.SetHandler([this](Window& window, const Message& m) { Handle(window, m); });
    }

    std::optional<i32> Run() {
        Display& display = window_.GetDisplay();
        window_.Show(true);
        display.SetStylusGrab(&window_);
        display.RunModal(window_, [this] { return closed_; });
        display.SetStylusGrab(nullptr);
        return chosen_;
    }

private:
    void Handle(Window& window, const Message& m) {
        if (m.kind == MessageKind::kStylusDown && !PointInRect(window.ClientRect(), m.x, m.y)) {
            Close(std::nullopt);
            return;
        }
        // The stroke's move and lift change nothing: its down chose, or paged the rows.
        if (m.kind == MessageKind::kStylusMove || m.kind == MessageKind::kStylusUp) return;
        rows_(window, m);
    }

    void OnKey(const Message& m) {
        if (m.kind != MessageKind::kKeyDown) return;
        if (m.key == key::kEnter)
            Close(values_.selection >= 0 ? std::optional(values_.selection) : std::nullopt);
        if (m.key == key::kEscape) Close(std::nullopt);
    }

    void Highlight(i32 row) {
        values_.selection = row;
        values_.top = ListTopShowing(values_.top, row, ListVisibleRows(window_.ClientRect()));
        window_.Invalidate();
    }

    void Close(std::optional<i32> chosen) {
        chosen_ = chosen;
        closed_ = true;
        window_.Show(false);
    }

    Window window_;
    DialogControlValues values_;
    Window::Handler rows_;
    std::optional<i32> chosen_;
    bool closed_ = false;
};

}  // namespace

Rect DroppedListRect(const Rect& anchor, i32 count, const Rect& screen) {
    const i32 width = anchor.right - anchor.left;
    const i32 left =
        std::clamp(anchor.left, screen.left, std::max(screen.left, screen.right - width));
    const i32 below = screen.bottom - anchor.bottom;
    const i32 above = anchor.top - screen.top;
    i32 height = ListHeightForRows(std::max(1, count));
    const bool under = height <= below || (height > above && below >= above);
    if (height > (under ? below : above))
        height = ListHeightForRows(ListVisibleRows(Rect{0, 0, width, std::max(below, above)}));
    return under ? Rect{left, anchor.bottom, left + width, anchor.bottom + height}
                 : Rect{left, anchor.top - height, left + width, anchor.top};
}

std::optional<i32> DropDownList(Window& combo, const DialogControlValues& values) {
    Display& display = combo.GetDisplay();
    const Rect screen{0, 0, display.GetScreen().Width(), display.GetScreen().Height()};
    DroppedList list(
        display, DroppedListRect(combo.ScreenRect(), static_cast<i32>(values.items.size()), screen),
        values);
    return list.Run();
}

}  // namespace mv::platform
