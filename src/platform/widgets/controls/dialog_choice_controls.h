#pragma once

#include <functional>

#include "platform/widgets/controls/dialog_control_values.h"
#include "platform/widgets/controls/dialog_template.h"
#include "platform/window/window.h"

namespace mv::platform {

// The handler of a group, edit, check box, radio, drop-down list or tab: it paints the control
// from its window's text and `values`, which outlive the window, and calls `tapped` when the
// stylus goes down and up on a check box, a radio, a list or a tab. What a tap changes is the
// dialog's to decide.
Window::Handler ChoiceControlHandler(const DialogControl& control,
                                     const DialogControlValues& values,
                                     std::function<void()> tapped);

}  // namespace mv::platform
