#pragma once

#include "platform/int_types.h"
#include "platform/widgets/controls/dialog_template.h"

namespace mv {

// The text of the box that an interactive update check shows while it talks to the server.
inline constexpr u32 kUpdateBoxText = 1088;

// The box's templates: 305 English, 306 Russian; a Cancel breaks the check off.
extern const platform::DialogTemplate kEnglishUpdateBoxTemplate;
extern const platform::DialogTemplate kRussianUpdateBoxTemplate;

// The template of the user interface's language: 306 under code page 1251, else 305.
const platform::DialogTemplate& UpdateBoxTemplateFor(i32 codePage);

}  // namespace mv
