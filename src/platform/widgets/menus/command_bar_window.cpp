#include "platform/widgets/menus/command_bar_window.h"

#include <utility>

namespace mv::platform {

CommandBarWindow::CommandBarWindow(Window& frame, Size screen, Menu menuBar,
                                   const ToolbarTemplate& toolbar, const MenuMetrics& metrics)
    : bar_(screen, std::move(menuBar), toolbar, metrics),
      window_(frame.GetDisplay(), &frame, Rect{}),
      menus_(frame.GetDisplay(), [this](const Message& message) { OnInput(message); }) {
    const Rect frameOnScreen = frame.ScreenRect();
    const Rect& bar = bar_.Bounds();
    window_.SetWindowPos(bar.left - frameOnScreen.left, bar.top - frameOnScreen.top,
                         bar.right - bar.left, bar.bottom - bar.top, kSwpShowWindow);
    window_.SetHandler([this](Window& window, const Message& message) {
        const Rect at = window.ScreenRect();
        switch (message.kind) {
            case MessageKind::kPaint:
                bar_.PaintBar(window.GetDC().get(), Point{at.left, at.top});
                return;
            case MessageKind::kStylusDown:
            case MessageKind::kStylusMove:
            case MessageKind::kStylusUp:
                OnInput(InScreenPixels(message, window));
                return;
            default:
                return;
        }
    });
}

void CommandBarWindow::OnInput(const Message& message) {
    const CommandBarAction action = bar_.Handle(message);
    if (action.kind == CommandBarAction::Kind::kCommand)
        window_.GetDisplay().PostMessage(kWmCommand, action.command);
    ShowMenus();
}

void CommandBarWindow::ShowMenus() {
    menus_.Show(bar_.OpenedMenu());
    // The menu button shows whether its menu is open, a tool button whether it is held.
    window_.Invalidate();
}

MenuPathResult CommandBarWindow::PlayMenuPath(std::span<const std::u16string> path) {
    const MenuPathResult result = platform::PlayMenuPath(bar_, path);
    ShowMenus();
    return result;
}

bool CommandBarWindow::CheckButton(u32 command, bool checked) {
    if (!bar_.CheckButton(command, checked)) return false;
    window_.Invalidate();
    return true;
}

void CommandBarWindow::CloseMenu() {
    bar_.CloseMenu();
    ShowMenus();
}

}  // namespace mv::platform
