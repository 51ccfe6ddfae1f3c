#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw/memory_bitmap.h"
#include "ui/menus/advanced_menu.h"
#include "ui/menus/full_screen_dialog.h"
#include "ui/xml/status_codes.h"

namespace mv {

// The base of every full-screen dialog whose face is an XML menu. A derived dialog embeds its
// menus, attaches one and registers handlers by control name; this base sizes and loads the
// menu with the window, paints it double-buffered, sends it taps, keys and a 100 ms tick, and
// dispatches each control it reports fired: to the handler of its name, else to OnControl.
// A failure of the menu is written to the errors log and cancels the dialog. User-interface
// thread only.
class CADMBaseDialog : public CFullScreenDialog {
public:
    explicit CADMBaseDialog(platform::Display& display);
    ~CADMBaseDialog() override;

    // Sizes and loads the menu over the screen; nothing for a size with a 0 side or a menu
    // without a name.
    virtual void ResizeMenu(i32 cx, i32 cy);
    // Dispatches the active menu's current control; a failure code for derived dialogs that
    // fire it.
    virtual StatusCode FireCurrentControl();
    virtual void OnMenuTick(u32 timerId);
    // Where a control without a handler goes: to the active menu's OnControl.
    virtual i32 OnControl(MenuControl* control);
    // What a dialog without an active menu paints: nothing.
    virtual void DrawNoMenu(platform::HDC, const platform::Rect&) {}

    // A later registration of a name replaces the earlier; handler names are case-sensitive.
    void RegisterHandler(std::u16string_view name, std::function<void()> handler);
    bool HasHandlerEntry(std::u16string_view name) const;
    void AttachMenu(AdvancedMenu* menu, u32 loadFlags);
    // Called by a derived dialog's destructor before its menus go.
    void DetachMenu();
    void DispatchControl(MenuControl* control);

    AdvancedMenu* GetMenu() const { return menu_; }
    AdvancedMenu* GetActiveMenu() const { return activeMenu_; }
    const platform::Rect& GetMenuRect() const { return menuRect_; }
    // The failure that cancelled the dialog; none while none did.
    std::optional<StatusCode> GetMenuError() const { return menuError_; }

    bool OnInitDialog() override;
    void OnTimer(u32 timerId) override;
    void OnDestroy() override;
    void OnSize(i32 cx, i32 cy) override;
    void OnPaint() override;
    void OnLButtonDown(i32 x, i32 y) override;
    void OnLButtonUp(i32 x, i32 y) override;
    bool PreTranslateMessage(const platform::Message& message) override;

protected:
    // The screen-sized bitmap a paint draws into before it is shown; none paints straight into
    // the window.
    virtual std::optional<platform::MemoryBitmap> CreatePaintBitmap(platform::HDC dc, i32 width,
                                                                    i32 height);
    // Writes the errors-log line of a failing menu code and cancels the dialog; false for a
    // code that is no failure.
    bool FailOnMenuError(StatusCode code);
    void Repaint();

private:
    void OnStdButtonNext();
    void OnStdButtonPrev();
    void OnStdButtonBack();
    void PaintMenu(platform::HDC dc);

    std::map<std::u16string, std::function<void()>, std::less<>> handlers_;
    AdvancedMenu* menu_ = nullptr;
    AdvancedMenu* activeMenu_ = nullptr;
    u32 loadFlags_ = 0;
    platform::Rect menuRect_;
    u32 timerId_ = 0;
    std::optional<StatusCode> menuError_;
};

}  // namespace mv
