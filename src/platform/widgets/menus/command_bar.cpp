#include "platform/widgets/menus/command_bar.h"

#include <utility>

#include "platform/device/device_trace.h"
#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_text.h"
#include "platform/widgets/menus/menu_painter.h"
#include "platform/widgets/menus/saved_drawing_state.h"

namespace mv::platform {
namespace {

constexpr ColourRef kCommandBarFace = RgbColour(208, 208, 208);
constexpr ColourRef kCommandBarEdge = RgbColour(128, 128, 128);
constexpr ColourRef kCommandBarLight = RgbColour(255, 255, 255);
constexpr ColourRef kToolButtonPressedFace = RgbColour(236, 236, 236);

bool BarRectHolds(const Rect& rect, Point point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

// The menu bar's first popup: the one the menu button opens.
std::optional<std::size_t> MenuBarFirstPopup(const Menu& menuBar) {
    for (std::size_t i = 0; i < menuBar.Count(); ++i) {
        if (menuBar.Item(i).kind == MenuItemKind::kPopup) return i;
    }
    return std::nullopt;
}

// A sunken face: dark along the top and left, light along the bottom and right.
void PaintSunkenToolButton(HDC dc, const Rect& rect) {
    FillRect(dc, rect, kToolButtonPressedFace);
    FillRect(dc, Rect{rect.left, rect.top, rect.right, rect.top + 1}, kCommandBarEdge);
    FillRect(dc, Rect{rect.left, rect.top, rect.left + 1, rect.bottom}, kCommandBarEdge);
    FillRect(dc, Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom}, kCommandBarLight);
    FillRect(dc, Rect{rect.right - 1, rect.top, rect.right, rect.bottom}, kCommandBarLight);
}

}  // namespace

CommandBar::CommandBar(Size screen, Menu menuBar, const ToolbarTemplate& toolbar,
                       const MenuMetrics& metrics)
    : screen_(screen),
      menuBar_(std::move(menuBar)),
      metrics_(metrics),
      imageSize_(toolbar.imageSize),
      paintImage_(toolbar.paintImage),
      geometry_(LayOutCommandBar(screen, toolbar.items)) {
    for (std::size_t i = 0; i < toolbar.items.size(); ++i) {
        if (toolbar.items[i].command != 0)
            buttons_.push_back(Button{toolbar.items[i], geometry_.items[i]});
    }
}

std::optional<Rect> CommandBar::ButtonRect(u32 command) const {
    for (const Button& button : buttons_) {
        if (button.item.command == command) return button.rect;
    }
    return std::nullopt;
}

CommandBar::Button* CommandBar::FindButton(u32 command) {
    for (Button& button : buttons_) {
        if (button.item.command == command) return &button;
    }
    return nullptr;
}

const CommandBar::Button* CommandBar::ButtonAt(Point point) const {
    for (const Button& button : buttons_) {
        if (BarRectHolds(button.rect, point)) return &button;
    }
    return nullptr;
}

bool CommandBar::CheckButton(u32 command, bool checked) {
    Button* button = FindButton(command);
    if (button == nullptr) return false;
    button->checked = checked;
    DeviceTrace("toolbar check " + std::to_string(command) + (checked ? " 1" : " 0"));
    return true;
}

bool CommandBar::IsButtonChecked(u32 command) const {
    for (const Button& button : buttons_) {
        if (button.item.command == command) return button.checked;
    }
    return false;
}

bool CommandBar::OpenMenu() {
    const std::optional<std::size_t> popup = MenuBarFirstPopup(menuBar_);
    if (!popup) return false;
    // The menus keep to the screen above the bar.
    menu_ = MenuTracker::DropDown(*menuBar_.SubMenu(*popup), geometry_.menuButton,
                                  Rect{0, 0, screen_.cx, geometry_.bar.top}, metrics_, states_);
    return true;
}

CommandBarAction CommandBar::Handle(const Message& message) {
    using Kind = CommandBarAction::Kind;
    const Point point{message.x, message.y};
    const bool down = message.kind == MessageKind::kStylusDown;
    if (menu_) {
        if (down && BarRectHolds(geometry_.menuButton, point)) {
            CloseMenu();
            return {Kind::kMenuClosed};
        }
        switch (menu_->Handle(message)) {
            case MenuTrackState::kOpen:
                return {};
            case MenuTrackState::kChosen: {
                const u32 command = menu_->Chosen().value_or(0);
                CloseMenu();
                return {Kind::kCommand, command};
            }
            case MenuTrackState::kDismissed:
                CloseMenu();
                return {Kind::kMenuClosed};
        }
    }
    if (down) {
        if (BarRectHolds(geometry_.menuButton, point))
            return OpenMenu() ? CommandBarAction{Kind::kMenuOpened} : CommandBarAction{};
        const Button* button = ButtonAt(point);
        pressed_ = button != nullptr ? std::optional(button->item.command) : std::nullopt;
        pressedInside_ = pressed_.has_value();
        return {};
    }
    if (!pressed_) return {};
    const Button* under = ButtonAt(point);
    pressedInside_ = under != nullptr && under->item.command == *pressed_;
    if (message.kind != MessageKind::kStylusUp) return {};
    const u32 command = *std::exchange(pressed_, std::nullopt);
    return pressedInside_ ? CommandBarAction{Kind::kCommand, command} : CommandBarAction{};
}

void CommandBar::PaintMenuButton(HDC dc, Point origin) const {
    const Rect rect = OffsetRect(geometry_.menuButton, -origin.x, -origin.y);
    const bool open = menu_.has_value();
    if (open) FillRect(dc, rect, kMenuHighlight);
    const std::optional<std::size_t> popup = MenuBarFirstPopup(menuBar_);
    if (!popup) return;
    dc->SelectFont(metrics_.font);
    dc->SetBackgroundMode(BackgroundMode::kTransparent);
    dc->SetTextColour(open ? kMenuHighlightText : kMenuText);
    const std::u16string title = MenuTextWithoutMnemonics(menuBar_.Item(*popup).text);
    Size extent;
    if (!GetTextExtentExPoint(dc, title, 0, nullptr, {}, &extent)) return;
    ExtTextOut(dc, rect.left + (rect.right - rect.left - extent.cx) / 2,
               rect.top + (rect.bottom - rect.top - extent.cy) / 2, {}, nullptr, title);
}

void CommandBar::PaintButton(HDC dc, const Button& button, Point origin) const {
    const bool sunken = button.checked || (pressed_ == button.item.command && pressedInside_);
    const Rect rect = OffsetRect(button.rect, -origin.x, -origin.y);
    if (sunken) PaintSunkenToolButton(dc, rect);
    if (paintImage_ == nullptr) return;
    // A pressed button's image moves down and right with its face.
    const i32 shift = sunken ? 1 : 0;
    const i32 left = (rect.left + rect.right - imageSize_) / 2 + shift;
    const i32 top = (rect.top + rect.bottom - imageSize_) / 2 + shift;
    paintImage_(dc, button.item.image, Rect{left, top, left + imageSize_, top + imageSize_});
}

void CommandBar::PaintBar(HDC dc, Point origin) const {
    if (dc == nullptr) return;
    const SavedDrawingState kept(*dc);
    const Rect bar = OffsetRect(geometry_.bar, -origin.x, -origin.y);
    FillRect(dc, bar, kCommandBarFace);
    FillRect(dc, Rect{bar.left, bar.top, bar.right, bar.top + 1}, kCommandBarEdge);
    PaintMenuButton(dc, origin);
    for (const Button& button : buttons_)
        PaintButton(dc, button, origin);
}

void CommandBar::Paint(HDC dc) const {
    PaintBar(dc, {});
    if (menu_ && dc != nullptr) menu_->Paint(dc);
}

}  // namespace mv::platform
