#include "classic/fonts/symbol_font_files.h"

#include <optional>

#include "classic/fonts/symbol_fonts.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"

namespace mv::classic {

SymbolFontFiles FindSymbolFontFiles() {
    SymbolFontFiles files;
    for (const std::u16string_view face : kSymbolFontFaces) {
        // The file's name as the window context forms it, in a folder of its own.
        const std::optional<std::u16string> name = SymbolFontPath(u"", face);
        if (!name) continue;
        const std::optional<std::filesystem::path> found =
            platform::FindShippedFile(platform::Utf16ToUtf8(*name));
        if (!found) {
            files.missing.push_back(*name);
        } else if (files.folder.empty()) {
            files.folder = found->parent_path();
        }
    }
    if (files.folder.empty()) files.folder = platform::ProgramFolder();
    return files;
}

}  // namespace mv::classic
