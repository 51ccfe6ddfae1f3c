#pragma once

#include <string>
#include <string_view>

#include "search/traced_menu.h"
#include "ui/menus/advanced_menu_ex.h"
#include "ui/menus/command_menu_dlg_base.h"

namespace mv {

// What the command menu's four toggles show: the state each would change now.
struct CommandMenuStates {
    bool gpsOn = false;
    bool perspective = false;
    bool nightPalette = false;
    bool jamsShown = false;
};

// A toggle's picture and the key of its tip, for the state in force.
struct CommandToggleLook {
    std::u16string_view image;
    std::u16string_view tipKey;
};
CommandToggleLook GpsItemState(bool on);
CommandToggleLook ScreenItemState(bool perspective);
CommandToggleLook PaletteItemState(bool night);
CommandToggleLook JamsItemState(bool shown);

// The full-screen menu of the program's main commands, from the packs' "GeneratedCommandMenu":
// the pictures and tips of its toggles are rewritten in the loaded pack for the states in force,
// and a tap on an item ends the dialog with IDOK and that item's name, which the view compares
// with its keywords. The dialog carries out nothing itself. User-interface thread only.
class CCommandMenuDlg : public CCommandMenuDlgBase {
public:
    CCommandMenuDlg(platform::Display& display, const CommandMenuStates& states);
    ~CCommandMenuDlg() override;

    bool OnInitDialog() override;
    void OnDestroy() override;
    i32 OnControl(MenuControl* control) override;

    // Rewrites the toggles and loads the menu: false when no pack holds it or it cannot load.
    bool BuildCommandMenu();
    // The name of the control that closed the dialog; empty until one did.
    const std::u16string& GetChosenName() const { return chosen_; }
    AdvancedMenuEx& GetMenuEx() { return menu_; }

private:
    TracedMenu<AdvancedMenuEx> menu_;
    std::u16string chosen_;
    CommandMenuStates states_;
    std::optional<MenuStepScope> stepScope_;
};

}  // namespace mv
