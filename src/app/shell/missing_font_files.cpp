#include "app/shell/missing_font_files.h"

#include <string>

#include "core/map/support/error_log.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {
namespace {

// `one` and the name, or `many` and the names joined by commas, and a full stop: in a box and in
// the error log, for what nothing else would tell.
void TellNames(std::u16string_view one, std::u16string_view many,
               std::span<const std::u16string> names) {
    if (names.empty()) return;
    std::u16string text(names.size() == 1 ? one : many);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i != 0) text += u", ";
        text += names[i];
    }
    text += u".";
    ErrorLogLine(platform::Utf16ToUtf8(text));
    platform::MessageBoxW(text, u"Maravel", platform::kMessageBoxIconExclamation);
}

}  // namespace

void TellMissingFontFiles(std::span<const std::u16string> names) {
    TellNames(u"Cannot find the font file ", u"Cannot find the font files ", names);
}

void TellUnreadableFontFile(std::u16string_view name) {
    const std::u16string names[] = {std::u16string(name)};
    TellNames(u"Cannot read the font file ", {}, names);
}

void TellUnreadablePackFiles(std::span<const std::u16string> paths) {
    TellNames(u"Cannot read the language pack file ", u"Cannot read the language pack files ",
              paths);
}

}  // namespace mv
