// mvtool-classic fonts: the older edition's check of its symbol fonts, and of the faces that
// map styles name, as the window context makes it, with each question to the system's fonts
// and each answer; the fonts added are taken back as the context goes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "classic/fonts/symbol_font_files.h"
#include "classic/fonts/symbol_fonts.h"
#include "classic_commands.h"
#include "platform/text/text.h"

namespace mv::tool {
namespace {

// The system's fonts, telling what they are asked and what they answer.
class TellingFontSystem final : public classic::FontSystem {
public:
    bool IsFamilyKnown(platform::HDC dc, std::u16string_view face) override {
        const bool known = classic::SystemFonts().IsFamilyKnown(dc, face);
        std::printf("known %s %d\n", platform::Utf16ToUtf8(face).c_str(), known ? 1 : 0);
        return known;
    }
    i32 AddFontResource(std::u16string_view path) override {
        const i32 added = classic::SystemFonts().AddFontResource(path);
        std::printf("add %s %d\n", platform::Utf16ToUtf8(path).c_str(), added);
        return added;
    }
    bool RemoveFontResource(std::u16string_view path) override {
        std::printf("remove %s\n", platform::Utf16ToUtf8(path).c_str());
        return classic::SystemFonts().RemoveFontResource(path);
    }
};

}  // namespace

int RunFonts(Arguments& args) {
    std::filesystem::path folder = classic::FindSymbolFontFiles().folder;
    std::vector<std::u16string> styles;
    const OptionTable options{
        Valued("--folder", "DIR", "the folder of the symbol fonts (beside the program)",
               [&folder](std::string_view value) { folder = std::string(value); }),
        Valued(
            "--style", "FACE", "checks the face of a style too (again for more)",
            [&styles](std::string_view value) { styles.push_back(platform::Utf8ToUtf16(value)); }),
    };
    ReadOptions(args, options, ThrowUnexpected);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "mvtool-classic: no folder '%s'\n", folder.c_str());
        return 1;
    }
    TellingFontSystem system;
    classic::SymbolFonts fonts(system);
    fonts.CheckSymbolFonts(platform::Utf8ToUtf16(folder.string()));
    for (const std::u16string& style : styles)
        fonts.CheckSymbolFont(style);
    return 0;
}

}  // namespace mv::tool
