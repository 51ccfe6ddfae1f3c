#pragma once

#include <optional>
#include <string_view>

#include "app/dialogs/about_texts.h"
#include "app/document/document_context.h"
#include "app/resources/about_templates.h"
#include "platform/widgets/dialogs/dialog_box.h"

namespace mv {

// What the About box tells of the map of a document's `context`, whose jams expire next at
// `nextJamExpiry` (hh x 10000 + mm x 100 + ss; 0 none).
AboutMapInfo AboutMapInfoOf(const DocumentContext& context, u32 nextJamExpiry);

// When the file `name` in the program folder was last written, in local time; none without it.
std::optional<platform::SystemTime> ProgramFolderFileTime(std::u16string_view name);

// The texts of a template's controls 1030, 1031, 1032, 1044 and 1033.
AboutTexts AboutTemplateTexts(const platform::DialogTemplate& about);

// The texts the About box shows for `map` in the user interface's language.
AboutTexts AboutBoxTexts(const AboutMapInfo& map);

// The About box's start: the map's and the program's data in place of the placeholders of its
// template.
void InitAboutBox(platform::Dialog& dialog, const AboutMapInfo& map);

// The About box over `owner`, run modally, telling of `map`.
void RunAboutBox(platform::HWND owner, const AboutMapInfo& map);

}  // namespace mv
