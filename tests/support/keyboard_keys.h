#pragma once

#include <optional>

#include "platform/input/key_names.h"
#include "platform/window/window.h"

namespace mv::test {

// A key pressed and let go as the machine's keyboard gives it: down, the character it types,
// up. Handled by the display's next pump.
inline void PressKeyOfKeyboard(platform::Display& display, u32 key) {
    display.InjectInput({.kind = platform::MessageKind::kKeyDown, .key = key});
    if (const std::optional<char16_t> typed = platform::CharacterOfKey(key))
        display.InjectInput({.kind = platform::MessageKind::kChar, .key = *typed});
    display.InjectInput({.kind = platform::MessageKind::kKeyUp, .key = key});
}

}  // namespace mv::test
