#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "ui/menus/advanced_menu.h"

namespace mv {

// A full-screen menu with a bar of control buttons along the screen's bottom edge and the
// buttons that switch keyboard layouts. The bar's buttons are the items of the menu's
// "controlbuttons" element, or of a shared set of the packs that the element ("ref") or the
// dialog names. User-interface thread only.
class AdvancedMenuEx : public AdvancedMenu {
public:
    AdvancedMenuEx();

    // Lays the grid over the rectangle less the bar, then the bar under it: the grid's result.
    StatusCode Load(i32 left, i32 top, i32 right, i32 bottom, u32 flags) override;
    StatusCode Reload() override;
    // The look of the layout buttons: the layout each leads to; none for other names.
    PropertyBag& GetControlDefaults(std::u16string_view controlName) override;
    // Whether the control is one of the bar's buttons of this or an earlier Load, by its name in
    // any letter case.
    virtual bool IsControlButton(const MenuControl* control) const;

    // The shared set that the dialog imposes; the name before.
    std::u16string SetControlButtonsName(std::u16string_view name);
    const std::u16string& GetControlButtonsName() const { return controlButtonsName_; }
    // A tenth of the screen's larger side, at least 35 pixels.
    i32 GetControlBarHeight() const;

    // Switch to the capital (or small) letters of the current layout: 1 when handled here.
    i32 OnButtonCaps(MenuControl* control, StatusCode* result);

private:
    i32 OnButtonLayout(bool next, StatusCode* result);
    // The bar's buttons from the "item" children under the cursor of `document`.
    StatusCode MakeBarButtons(TinyXMLDocument& document, i32 bottom);

    platform::Rect keptRect_;
    u32 keptFlags_ = 0;
    std::u16string controlButtonsName_;
    PropertyBag layoutDefaults_;
    std::set<std::u16string, std::less<>> controlButtonNames_;
};

}  // namespace mv
