#pragma once

#include "ui/menus/adm_base_dialog.h"

namespace mv {

// The shell's base of the command menu dialog: a full-screen menu dialog on the empty template
// of every such dialog, adding nothing but its own class.
class CCommandMenuDlgBase : public CADMBaseDialog {
public:
    explicit CCommandMenuDlgBase(platform::Display& display) : CADMBaseDialog(display) {}
    ~CCommandMenuDlgBase() override = default;
};

}  // namespace mv
