#pragma once

#include "platform/int_types.h"
#include "platform/widgets/controls/dialog_template.h"

namespace mv::classic {

// The older bookmarks dialog's templates: 233 Russian, 301 English.
extern const platform::DialogTemplate kRussianBookmarksGridTemplate;
extern const platform::DialogTemplate kEnglishBookmarksGridTemplate;

// The template of the user interface's language: 233 under code page 1251, else 301.
const platform::DialogTemplate& BookmarksGridTemplateFor(i32 codePage);

}  // namespace mv::classic
