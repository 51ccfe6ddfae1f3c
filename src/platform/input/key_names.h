#pragma once

#include <optional>
#include <string_view>

#include "platform/int_types.h"

namespace mv::platform {

// The device code of a key name, the one naming that a script's key lines and the window's
// keyboard share, so that a script key and a window key of one name are one key: "Left", "Up",
// "Right", "Down", "Action" and "Return" (13), "Escape", "Back" and "Backspace", "Delete", "Home",
// "End", "Tab", "Space", "F1".."F4" (the device's four hardware buttons App1..App4, 0xC1..0xC4),
// "F5".."F12" (0x74..0x7B), "App1".."App23" (0xC1..0xD7), "0xHH" (any code of one or two
// hexadecimal digits), or one letter or digit (letters as capitals). None for anything else.
std::optional<u32> KeyCodeOfName(std::string_view name);

// The character a key types where no keyboard layout says otherwise: a letter key its small
// letter, a digit, the space; none for the others.
std::optional<char16_t> CharacterOfKey(u32 key);

}  // namespace mv::platform
