#pragma once

#include <string_view>

#include "platform/int_types.h"

namespace mv {

inline constexpr i32 kRussianCodePage = 1251;
inline constexpr i32 kEnglishCodePage = 1252;

// The language of the user interface as a code page, chosen once at start-up before the document
// exists: 1251 Russian, any other value English texts. 0 until chosen.
i32 UiCodePage();
void SetUiCodePage(i32 codePage);

// The Russian text under code page 1251, else the English one.
std::u16string_view Localised(std::u16string_view english, std::u16string_view russian);

}  // namespace mv
