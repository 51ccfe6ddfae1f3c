#pragma once

#include "platform/int_types.h"
#include "platform/widgets/controls/dialog_template.h"

namespace mv {

// The jam report's question, its countdown bar and its two answers.
inline constexpr u32 kJamSendNo = 1084;
inline constexpr u32 kJamSendProgress = 1085;
inline constexpr u32 kJamSendYes = 1086;
inline constexpr u32 kJamSendQuestion = 1087;

// The jam report dialog's templates: 103 English, 104 Russian.
extern const platform::DialogTemplate kEnglishJamSendTemplate;
extern const platform::DialogTemplate kRussianJamSendTemplate;

// The template of the user interface's language: 104 under code page 1251, else 103.
const platform::DialogTemplate& JamSendTemplateFor(i32 codePage);

}  // namespace mv
