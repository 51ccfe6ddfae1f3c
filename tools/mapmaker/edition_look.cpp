#include "mapmaker/edition_look.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "mapmaker/classic_glyphs.h"

namespace mv::mapmaker {
namespace {

// The older edition writes its names in this face.
constexpr std::u16string_view kClassicTextFace = u"Arial";

std::u16string Wide(std::string_view text) {
    return {text.begin(), text.end()};
}

// A number of a style field ("46", "0.5"), 0 for none.
f64 FieldNumber(std::u16string_view text) {
    std::string narrow;
    for (const char16_t c : text)
        narrow.push_back(static_cast<char>(c));
    f64 value = 0.0;
    std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    return value;
}

std::u16string FieldText(f64 value) {
    char digits[32];
    return Wide({digits, std::to_chars(digits, digits + sizeof digits, value).ptr});
}

// One style of the map's own ("#" and fields separated by one blank): a glyph style of the
// current symbol font names its counterpart's face, size and code instead; any other style is
// kept.
std::u16string ClassicStyle(std::u16string_view style) {
    std::vector<std::u16string> fields;
    for (std::size_t at = 1; at <= style.size();) {
        const std::size_t end = std::min(style.find(u' ', at), style.size());
        fields.emplace_back(style.substr(at, end - at));
        at = end + 1;
    }
    const std::u16string font = u"f" + std::u16string(kCurrentSymbolFace) + u":";
    const auto fontField = std::find_if(
        fields.begin(), fields.end(), [&](const std::u16string& f) { return f.starts_with(font); });
    const auto codeField = std::find_if(
        fields.begin(), fields.end(), [](const std::u16string& f) { return f.starts_with(u's'); });
    if (fontField == fields.end() || codeField == fields.end()) return std::u16string(style);
    const auto glyph = ClassicGlyphFor(
        static_cast<char16_t>(FieldNumber(std::u16string_view(*codeField).substr(1))));
    if (!glyph) return std::u16string(style);

    const f64 size = FieldNumber(std::u16string_view(*fontField).substr(font.size()));
    // Tenths of a point are as fine as a size is written.
    const f64 classicSize = std::round(size * glyph->sizeFactor * 10.0) / 10.0;
    *fontField = u"f" + std::u16string(glyph->face) + u":" + FieldText(classicSize);
    *codeField = u"s" + FieldText(glyph->code);
    std::u16string classic = u"#";
    for (const std::u16string& field : fields)
        classic += (classic.size() > 1 ? u" " : u"") + field;
    return classic;
}

std::u16string ClassicStyles(std::u16string_view styles) {
    std::u16string classic;
    for (std::size_t at = 0; at < styles.size();) {
        const std::size_t next = std::min(styles.find(u'#', at + 1), styles.size());
        classic += ClassicStyle(styles.substr(at, next - at));
        at = next;
    }
    return classic;
}

}  // namespace

EditionLook LookIn(MapEdition edition, const Portrayal& portrayal) {
    EditionLook look{std::u16string(portrayal.style), std::u16string(portrayal.symbol),
                     portrayal.text.font, static_cast<f64>(portrayal.text.points),
                     portrayal.text.raise};
    if (edition == MapEdition::Current) return look;

    look.style = ClassicStyles(portrayal.style) + std::u16string(portrayal.pattern);
    if (look.font.empty()) {
        look.font = kClassicTextFace;
    } else if (look.font == kCurrentSymbolFace && portrayal.symbol.size() == 1) {
        if (const std::optional<ClassicGlyph> glyph = ClassicGlyphFor(portrayal.symbol[0])) {
            look.font = glyph->face;
            look.symbol = std::u16string(1, glyph->code);
            look.textPoints *= glyph->sizeFactor;
            // The current font's signs stand on the baseline and are lowered onto their point;
            // the older fonts' symbols are centred on the baseline already.
            look.raise = 0;
        }
    }
    return look;
}

}  // namespace mv::mapmaker
