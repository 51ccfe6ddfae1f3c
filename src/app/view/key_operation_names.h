#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/view/command_key_codes.h"

namespace mv {

// An operation's name as the Control page and the key dialog show it, in the user interface's
// language.
std::u16string_view KeyOperationName(KeyOperation operation);

// The name of a key the lists show by name: "Action", "Left", "Up", "Right", "Down" for 13 and
// 37 to 40 (Russian under code page 1251); empty for any other code.
std::u16string_view NamedKeyText(u32 code);

// A code as the key dialog's edit shows it: empty for 0, its name for the named keys, else
// "[%X]".
std::u16string KeyCodeText(u32 code);

// The document's key codes in CommandKeyCodes order, each to be read and written in place.
std::array<u32*, CommandKeyCodes::kCount> KeyTable(KeyCodes& keys);

}  // namespace mv
