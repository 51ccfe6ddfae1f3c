#include "app/document/cannot_save_text.h"

#include "app/resources/string_table.h"
#include "app/shell/ui_code_page.h"
#include "platform/text/text.h"

namespace mv {

std::u16string CannotSaveText(const std::filesystem::path& path) {
    std::u16string text(LoadResourceString(LocalisedId(kIdsCannotSave)).value_or(u"%s"));
    const std::size_t at = text.find(u"%s");
    if (at != std::u16string::npos) text.replace(at, 2, platform::Utf8ToUtf16(path.string()));
    return text;
}

}  // namespace mv
