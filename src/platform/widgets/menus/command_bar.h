#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/draw/device_context.h"
#include "platform/widgets/menus/command_bar_geometry.h"
#include "platform/widgets/menus/menu.h"
#include "platform/widgets/menus/menu_command_states.h"
#include "platform/widgets/menus/menu_metrics.h"
#include "platform/widgets/menus/menu_tracker.h"
#include "platform/widgets/menus/toolbar.h"
#include "platform/window/window_message.h"

namespace mv::platform {

// What a message did to the command bar.
struct CommandBarAction {
    enum class Kind : u8 { kNone, kMenuOpened, kMenuClosed, kCommand };
    Kind kind = Kind::kNone;
    // The command of a button or of the menu's chosen item.
    u32 command = 0;
};

// The device's command bar along the bottom of the screen: the menu button, whose text is the
// title of the menu bar's first popup and a tap on which opens that popup upward, then the
// tool buttons of a toolbar resource, a tap on which sends their command. A checked button is
// drawn pressed. Drawn with the GDI on whatever device context it is given; messages in screen
// pixels.
class CommandBar {
public:
    CommandBar(Size screen, Menu menuBar, const ToolbarTemplate& toolbar,
               const MenuMetrics& metrics);
    // The open menu points into the bar's own menus.
    CommandBar(const CommandBar&) = delete;
    CommandBar& operator=(const CommandBar&) = delete;

    const CommandBarGeometry& Geometry() const { return geometry_; }
    // The part of the screen the bar takes.
    const Rect& Bounds() const { return geometry_.bar; }
    // The rectangle of the button of `command`; none without one.
    std::optional<Rect> ButtonRect(u32 command) const;
    Menu& MenuBar() { return menuBar_; }

    // Asked for the states of the menu's items as each menu opens.
    void SetCommandStates(CommandStateQuery states) { states_ = std::move(states); }

    // The captions of the tool buttons, in the order of their buttons, kept for their tips.
    void SetToolTips(std::vector<std::u16string> captions) { toolTips_ = std::move(captions); }
    const std::vector<std::u16string>& ToolTips() const { return toolTips_; }

    // Checks or unchecks the button of `command`, with a trace line "toolbar check ID 0|1";
    // false when no button sends the command.
    bool CheckButton(u32 command, bool checked);
    bool IsButtonChecked(u32 command) const;

    // Stylus and key-down messages. While the menu is open they are the menu's, except a tap on
    // the menu button, which closes it.
    CommandBarAction Handle(const Message& message);
    // Opens the menu as a tap on the menu button does, on the screen above the bar; false when
    // the menu bar has no popup.
    bool OpenMenu();
    void CloseMenu() { menu_.reset(); }
    // The open menu; null while it is closed.
    MenuTracker* OpenedMenu() { return menu_ ? &*menu_ : nullptr; }

    // Draws the bar, then the open menu over whatever lies above it, on the whole screen.
    void Paint(HDC dc) const;
    // Draws the bar alone on a context whose (0, 0) lies at the screen point `origin`.
    void PaintBar(HDC dc, Point origin) const;

private:
    struct Button {
        ToolbarItem item;
        Rect rect;
        bool checked = false;
    };

    const Button* ButtonAt(Point point) const;
    Button* FindButton(u32 command);
    void PaintMenuButton(HDC dc, Point origin) const;
    void PaintButton(HDC dc, const Button& button, Point origin) const;

    Size screen_;
    Menu menuBar_;
    MenuMetrics metrics_;
    i32 imageSize_;
    ToolbarImagePainter paintImage_;
    CommandBarGeometry geometry_;
    std::vector<Button> buttons_;
    std::vector<std::u16string> toolTips_;
    CommandStateQuery states_;
    std::optional<MenuTracker> menu_;
    // The button under a stylus that went down on it, while it is held.
    std::optional<u32> pressed_;
    bool pressedInside_ = false;
};

}  // namespace mv::platform
