#pragma once

#include <string_view>

#include "platform/int_types.h"

namespace mv::platform {

// The one order of sorted list boxes and drop-down lists: unit by unit, punctuation and other
// signs before digits before letters, letters compared without case or accent as lstrcmpiW
// takes them (Latin and Cyrillic alike), so that "<bookmarks>" leads and "Ёлка" sorts among the
// е's; texts equal so are ordered as lstrcmpiW orders them. Negative, 0 or positive like strcmp.
i32 CompareListTexts(std::u16string_view a, std::u16string_view b);

// Whether `text` begins with `prefix`, case ignored.
bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix);

}  // namespace mv::platform
