// mvtool font-info: what a font file holds.
#include <cstdio>
#include <string>

#include "commands.h"
#include "core/graphics/font_set.h"
#include "platform/text/text.h"

namespace mv::tool {
namespace {

// The codes whose map entry names a glyph, as ranges "0020-007E" (or "00A9" for one code).
std::string CharacterRanges(const Font& font) {
    std::string ranges;
    const u32 length = font.record.mapLength;
    for (u32 code = 1; code < length; ++code) {
        if (font.charMap[code] == 0) continue;
        u32 last = code;
        while (last + 1 < length && font.charMap[last + 1] != 0)
            ++last;
        char range[16];
        if (last == code) {
            std::snprintf(range, sizeof range, " %04X", code);
        } else {
            std::snprintf(range, sizeof range, " %04X-%04X", code, last);
        }
        ranges += range;
        code = last;
    }
    return ranges;
}

}  // namespace

int RunFontInfo(Arguments& args) {
    std::vector<std::string> words;
    ReadOptions(args, {}, KeepWords(words, 1));
    const std::string file = words.empty() ? "system.mvf" : words[0];
    const OwnedFontSet fonts(FontSetLoad(platform::Utf8ToUtf16(file).c_str()));
    if (fonts == nullptr) {
        std::fprintf(stderr, "mvtool: cannot load the font file '%s'\n", file.c_str());
        return 1;
    }
    for (u8 i = 0; i < fonts->fontCount; ++i) {
        const Font& font = fonts->fonts[i];
        std::printf("%s: %u styles, %u glyphs, characters%s\n",
                    platform::Utf16ToUtf8(font.record.name).c_str(), font.record.styleCount,
                    font.record.glyphsPerStyle, CharacterRanges(font).c_str());
    }
    return 0;
}

}  // namespace mv::tool
