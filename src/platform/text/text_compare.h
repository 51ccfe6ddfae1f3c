#pragma once

#include <string_view>

#include "platform/int_types.h"

namespace mv::platform {

// The device's case-insensitive comparison of texts (lstrcmpiW) as the lists show it: texts are
// compared lower-cased, with the accented letters of Latin-1 and Latin Extended-A and 'ё' taken
// as their base letters, so that "Äpfel" sorts among the a's; texts equal so are ordered by their
// lower-cased units, then by their raw units. Negative, 0 or positive like strcmp.
i32 lstrcmpiW(std::u16string_view a, std::u16string_view b);

// The base letter that the comparison takes for a lower-case unit, or the unit itself.
char16_t BaseLetterUnit(char16_t lowerCaseUnit);

}  // namespace mv::platform
