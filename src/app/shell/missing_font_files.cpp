#include "app/shell/missing_font_files.h"

#include <string>

#include "core/map/error_log.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace mv {

namespace {

// Without its font file the map lacks its texts and symbols, which nothing else would tell.
void TellFontFileText(const std::u16string& text) {
    ErrorLogLine(platform::Utf16ToUtf8(text));
    platform::MessageBoxW(text, u"Maravel", platform::kMessageBoxIconExclamation);
}

}  // namespace

void TellMissingFontFiles(std::span<const std::u16string> names) {
    if (names.empty()) return;
    std::u16string text =
        names.size() == 1 ? u"Cannot find the font file " : u"Cannot find the font files ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i != 0) text += u", ";
        text += names[i];
    }
    text += u".";
    TellFontFileText(text);
}

void TellUnreadableFontFile(std::u16string_view name) {
    TellFontFileText(u"Cannot read the font file " + std::u16string(name) + u".");
}

}  // namespace mv
