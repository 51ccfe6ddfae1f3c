#include "app/dialogs/about_texts.h"

#include <algorithm>
#include <cstdio>

#include "app/shell/ui_code_page.h"
#include "platform/text/code_page.h"
#include "platform/text/text.h"

namespace mv {
namespace {

// The longest map text the box shows, in UTF-16 units.
constexpr std::size_t kLongestMapText = 255;

struct AboutWords {
    std::u16string_view placeholder;
    std::u16string_view noJams;
    const char* corrected;
};

constexpr AboutWords kEnglishAboutWords{u"<no data>", u"none", "upd."};
constexpr AboutWords kRussianAboutWords{u"<нет данных>", u"нет", "кор."};

// ASCII and the UTF-8 of the Russian word: printf's formats written out as UTF-16.
std::u16string Printed(const char* format, auto... values) {
    char text[96];
    std::snprintf(text, sizeof(text), format, values...);
    return platform::Utf8ToUtf16(text);
}

std::u16string FromMapCodePage(const AboutMapInfo& map, const std::string& text) {
    std::u16string wide = CodePageToUtf16(map.codePage, text);
    if (wide.size() > kLongestMapText) wide.resize(kLongestMapText);
    return wide;
}

// `label` without its placeholder (the last `placeholderSize` units), followed by `value`.
void ReplaceTail(std::u16string& label, std::size_t placeholderSize, std::u16string_view value) {
    label.resize(label.size() - std::min(label.size(), placeholderSize));
    label += value;
}

void ReplaceFirst(std::u16string& text, std::u16string_view word, std::u16string_view value) {
    const std::size_t at = text.find(word);
    if (at != std::u16string::npos) text.replace(at, word.size(), value);
}

void EraseEvery(std::u16string& text, std::u16string_view word) {
    for (std::size_t at = text.find(word); at != std::u16string::npos; at = text.find(word, at))
        text.erase(at, word.size());
}

// The jams file of the map: its name with the last 3 characters made "jam", looked up in the
// program folder. A name of 3 characters or fewer has none (there is nothing left of it).
std::optional<std::u16string> JamsTimeText(const AboutMapInfo& map, const JamsFileTime& jamsTime) {
    const std::u16string_view path = map.documentPath;
    const std::size_t slash = path.find_last_of(u"/\\");
    const std::u16string_view name =
        slash == std::u16string_view::npos ? path : path.substr(slash + 1);
    if (name.size() < 4 || !jamsTime) return std::nullopt;
    const std::optional<platform::SystemTime> time =
        jamsTime(std::u16string(name.substr(0, name.size() - 3)) + u"jam");
    if (!time) return std::nullopt;
    std::u16string text = Printed("%02d.%02d.%d %02d:%02d", time->day, time->month, time->year,
                                  time->hour, time->minute);
    if (map.nextJamExpiry != 0) {
        const u32 expiry = map.nextJamExpiry;
        text += Printed(" (%02u:%02u:%02u)", expiry / 10000, expiry / 100 % 100, expiry % 100);
    }
    return text;
}

}  // namespace

AboutTexts FillAboutTexts(AboutTexts texts, const AboutMapInfo& map, const JamsFileTime& jamsTime,
                          std::u16string_view fileVersion, i32 codePage) {
    const bool russian = codePage == kRussianCodePage;
    const AboutWords& words = russian ? kRussianAboutWords : kEnglishAboutWords;
    const std::size_t placeholder = words.placeholder.size();
    if (map.open) {
        const std::optional<std::u16string> jams = JamsTimeText(map, jamsTime);
        if (russian && !map.localTitle.empty()) {
            ReplaceTail(texts.map, placeholder, FromMapCodePage(map, map.localTitle));
        } else if (!russian && !map.title.empty()) {
            ReplaceTail(texts.map, placeholder, FromMapCodePage(map, map.title));
        }
        if (map.version != 0) {
            const i32 date = map.correctionDate;
            const std::u16string version =
                date != 0 ? Printed("%d.%d  %s %02d.%02d.%04d", map.version, map.subversion,
                                    words.corrected, date % 100, date / 100 % 100, date / 10000)
                          : Printed("%d.%d", map.version, map.subversion);
            ReplaceFirst(texts.mapVersion, words.placeholder, version);
        }
        if (!map.copyright.empty()) {
            ReplaceTail(texts.copyright, placeholder, FromMapCodePage(map, map.copyright));
            EraseEvery(texts.copyright, u"(C) ");
            EraseEvery(texts.copyright, u"(c) ");
        }
        if (jams) ReplaceFirst(texts.jams, words.noJams, *jams);
    }
    const std::size_t build = fileVersion.rfind(u'.');
    if (build != std::u16string_view::npos) texts.program += fileVersion.substr(build);
    return texts;
}

}  // namespace mv
