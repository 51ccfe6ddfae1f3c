#pragma once

#include <string_view>

#include "platform/widgets/controls/dialog_template.h"
#include "platform/window/window.h"

namespace mv::platform {

// The dialog a message box is: its caption, the icon its flags name at the left, the text
// wrapped beside it and a row of buttons (OK; OK, Cancel; Yes, No; Yes, No, Cancel) under them,
// as wide as the screen allows. Enter is its first button; Escape is Cancel, or No on a box
// without Cancel that has one, else OK.
DialogTemplate MessageBoxTemplate(Size screen, std::u16string_view text,
                                  std::u16string_view caption, u32 flags);

// Shows the box on `display` and runs its modal loop; the button that closed it.
i32 ShowMessageBox(Display& display, std::u16string_view text, std::u16string_view caption,
                   u32 flags);

}  // namespace mv::platform
