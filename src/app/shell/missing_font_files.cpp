#include "app/shell/missing_font_files.h"

#include <string>

#include "core/map/error_log.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace mv {

void TellMissingFontFiles(std::span<const std::u16string> names) {
    if (names.empty()) return;
    std::u16string text =
        names.size() == 1 ? u"Cannot find the font file " : u"Cannot find the font files ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i != 0) text += u", ";
        text += names[i];
    }
    text += u".";
    ErrorLogLine(platform::Utf16ToUtf8(text));
    platform::MessageBoxW(text, u"Maravel", platform::kMessageBoxIconExclamation);
}

}  // namespace mv
