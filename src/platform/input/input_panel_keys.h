#pragma once

#include <string>
#include <vector>

#include "platform/draw/device_context.h"

namespace mv::platform {

// What a key of the on-screen input panel does.
enum class PanelKeyKind { kCharacter, kShift, kBack, kEnter, kAlphabet };

// The alphabets the panel types: Latin, and Cyrillic for Russian.
enum class PanelAlphabet { kLatin, kCyrillic };

// One key of the panel: its caption, the character it types (kCharacter), where it lies on the
// screen and the name the trace gives it.
struct PanelKey {
    PanelKeyKind kind = PanelKeyKind::kCharacter;
    char16_t character = 0;
    std::u16string caption;
    Rect rect;
    std::string name;
};

// The height of the panel on a screen of `screen`'s size: five rows of keys.
i32 InputPanelHeight(Size screen);

// The keys of a panel lying at `panel` on the screen: a row of digits, three of letters (the
// alphabet's, capitals when `shifted`) with the characters of logins and addresses, and a row
// with the alphabet's switch and the space bar. Each row fills the panel's width.
std::vector<PanelKey> InputPanelKeys(const Rect& panel, PanelAlphabet alphabet, bool shifted);

}  // namespace mv::platform
