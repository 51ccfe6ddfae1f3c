#pragma once

#include "platform/int_types.h"
#include "platform/widgets/controls/dialog_template.h"

namespace mv {

// The controls of the About box whose texts the program fills.
inline constexpr u32 kAboutIcon = 301;
inline constexpr u32 kAboutMapText = 1030;
inline constexpr u32 kAboutMapVersionText = 1031;
inline constexpr u32 kAboutCopyrightText = 1032;
inline constexpr u32 kAboutProgramVersionText = 1033;
inline constexpr u32 kAboutJamsText = 1044;

// The About box's templates: 100 English, 224 Russian.
extern const platform::DialogTemplate kEnglishAboutTemplate;
extern const platform::DialogTemplate kRussianAboutTemplate;

// The template of the user interface's language: 224 under code page 1251, else 100.
const platform::DialogTemplate& AboutTemplateFor(i32 codePage);

}  // namespace mv
