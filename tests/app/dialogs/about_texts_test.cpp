#include "app/dialogs/about_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/about_box_texts.h"
#include "app/resources/about_templates.h"
#include "platform/text/text.h"

namespace mv {
namespace {

constexpr i32 kEnglish = 1252;
constexpr i32 kRussian = 1251;

// "Лихтенштейн" in code page 1251.
const std::string kRussianTitle = "\xCB\xE8\xF5\xF2\xE5\xED\xF8\xF2\xE5\xE9\xED";

AboutMapInfo Liechtenstein() {
    return AboutMapInfo{
        .open = true,
        .title = "Liechtenstein",
        .localTitle = kRussianTitle,
        .copyright = "(C) Ulvarin 2008",
        .codePage = 1251,
        .version = 3,
        .subversion = 2,
        .correctionDate = 20081231,
        .documentPath = u"/maps/liechtenstein.qmf",
    };
}

const platform::SystemTime kJamsWritten{2009, 3, 5, 7, 4, 59, 0};

std::string Shown(const AboutTexts& texts) {
    return platform::Utf16ToUtf8(texts.map + u" | " + texts.mapVersion + u" | " + texts.copyright +
                                 u" | " + texts.jams + u" | " + texts.program);
}

TEST(AboutTexts, TheTemplatesPlaceholdersGiveWayToWhatIsKnownOfTheMap) {
    const struct {
        const char* name;
        i32 codePage;
        std::function<void(AboutMapInfo&)> change;
        std::optional<platform::SystemTime> jamsFile;
        std::string shown;
    } cases[] = {
        {"English", kEnglish, nullptr, std::nullopt,
         "Map: Liechtenstein | Version: 3.2  upd. 31.12.2008 | Copyright: Ulvarin 2008 | "
         "Jams: none | Version: 2.5.117"},
        {"Russian", kRussian, nullptr, std::nullopt,
         "Карта: Лихтенштейн | Версия: 3.2  кор. 31.12.2008 | Авторские права: Ulvarin 2008 | "
         "Пробки: нет | Версия: 2.5.117"},
        {"Russian without a loctitle keeps the placeholder", kRussian,
         [](AboutMapInfo& map) { map.localTitle.clear(); }, std::nullopt,
         "Карта: <нет данных> | Версия: 3.2  кор. 31.12.2008 | Авторские права: Ulvarin 2008 | "
         "Пробки: нет | Версия: 2.5.117"},
        {"English without a title keeps the placeholder", kEnglish,
         [](AboutMapInfo& map) { map.title.clear(); }, std::nullopt,
         "Map: <no data> | Version: 3.2  upd. 31.12.2008 | Copyright: Ulvarin 2008 | "
         "Jams: none | Version: 2.5.117"},
        {"version 0", kEnglish, [](AboutMapInfo& map) { map.version = 0; }, std::nullopt,
         "Map: Liechtenstein | Version: <no data> | Copyright: Ulvarin 2008 | Jams: none | "
         "Version: 2.5.117"},
        {"no correction date", kRussian, [](AboutMapInfo& map) { map.correctionDate = 0; },
         std::nullopt,
         "Карта: Лихтенштейн | Версия: 3.2 | Авторские права: Ulvarin 2008 | Пробки: нет | "
         "Версия: 2.5.117"},
        {"every (C) and (c) goes", kEnglish,
         [](AboutMapInfo& map) { map.copyright = "(c) Ulvarin, (C) OSM (c)"; }, std::nullopt,
         "Map: Liechtenstein | Version: 3.2  upd. 31.12.2008 | Copyright: Ulvarin, OSM (c) | "
         "Jams: none | Version: 2.5.117"},
        {"no copyright", kEnglish, [](AboutMapInfo& map) { map.copyright.clear(); }, std::nullopt,
         "Map: Liechtenstein | Version: 3.2  upd. 31.12.2008 | Copyright: <no data> | "
         "Jams: none | Version: 2.5.117"},
        {"jams without expiry", kEnglish, nullptr, kJamsWritten,
         "Map: Liechtenstein | Version: 3.2  upd. 31.12.2008 | Copyright: Ulvarin 2008 | "
         "Jams: 05.03.2009 07:04 | Version: 2.5.117"},
        {"jams with their expiry", kRussian, [](AboutMapInfo& map) { map.nextJamExpiry = 173005; },
         kJamsWritten,
         "Карта: Лихтенштейн | Версия: 3.2  кор. 31.12.2008 | Авторские права: Ulvarin 2008 | "
         "Пробки: 05.03.2009 07:04 (17:30:05) | Версия: 2.5.117"},
        {"an expiry without a jams file", kEnglish,
         [](AboutMapInfo& map) { map.nextJamExpiry = 173005; }, std::nullopt,
         "Map: Liechtenstein | Version: 3.2  upd. 31.12.2008 | Copyright: Ulvarin 2008 | "
         "Jams: none | Version: 2.5.117"},
        {"a name of 3 characters has no jams file", kEnglish,
         [](AboutMapInfo& map) { map.documentPath = u"/maps/a.q"; }, kJamsWritten,
         "Map: Liechtenstein | Version: 3.2  upd. 31.12.2008 | Copyright: Ulvarin 2008 | "
         "Jams: none | Version: 2.5.117"},
        {"no map open: only the program's build", kEnglish,
         [](AboutMapInfo& map) { map.open = false; }, kJamsWritten,
         "Map: <no data> | Version: <no data> | Copyright: <no data> | Jams: none | "
         "Version: 2.5.117"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AboutMapInfo map = Liechtenstein();
        if (c.change) c.change(map);
        const auto jamsTime = [&](std::u16string_view) { return c.jamsFile; };
        const AboutTexts texts = FillAboutTexts(AboutTemplateTexts(AboutTemplateFor(c.codePage)),
                                                map, jamsTime, u"2.5.0.117", c.codePage);
        EXPECT_EQ(Shown(texts), c.shown);
    }
}

TEST(AboutTexts, TheJamsFileIsNamedAfterTheMapFileWithoutItsFolder) {
    const struct {
        std::u16string path;
        std::optional<std::u16string> asked;
    } cases[] = {
        {u"/maps/liechtenstein.qmf", u"liechtenstein.jam"},
        {u"\\Storage Card\\Maps\\moscow.qmf", u"moscow.jam"},
        {u"moscow.qmf", u"moscow.jam"},
        // The last 3 characters go, whatever they are.
        {u"/maps/x.qm", u"xjam"},
        {u"/maps/abc", std::nullopt},
        {u"/maps/", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.path));
        AboutMapInfo map = Liechtenstein();
        map.documentPath = c.path;
        std::vector<std::u16string> asked;
        const auto jamsTime = [&](std::u16string_view name) {
            asked.emplace_back(name);
            return std::optional<platform::SystemTime>();
        };
        FillAboutTexts(AboutTemplateTexts(kEnglishAboutTemplate), map, jamsTime, u"", kEnglish);
        EXPECT_EQ(asked, c.asked ? std::vector{*c.asked} : std::vector<std::u16string>{});
    }
}

TEST(AboutTexts, OddTextsAreShownAsFarAsTheyGo) {
    AboutMapInfo map = Liechtenstein();
    map.title = std::string(300, 'A');
    AboutTexts texts;
    texts.map = u"M";
    texts.copyright = u"C";
    const AboutTexts filled = FillAboutTexts(texts, map, nullptr, u"2", kEnglish);
    EXPECT_EQ(filled.map, std::u16string(255, u'A'));
    EXPECT_EQ(filled.copyright, u"Ulvarin 2008");
    // A version without a dot has no build to show.
    EXPECT_EQ(filled.program, u"");
}

TEST(AboutTexts, TheTemplatesHoldTheBoxInBothLanguages) {
    const struct {
        i32 codePage;
        u32 id;
        std::u16string_view caption;
        std::u16string_view program;
    } cases[] = {
        {kEnglish, 100, u"Information", u"Program: Maravel"},
        {kRussian, 224, u"Информация", u"Программа: Maravel"},
        {0, 100, u"Information", u"Program: Maravel"},
    };
    for (const auto& c : cases) {
        const platform::DialogTemplate& about = AboutTemplateFor(c.codePage);
        EXPECT_EQ(about.id, c.id);
        EXPECT_EQ(about.caption, c.caption);
        std::vector<u32> ids;
        for (const platform::DialogControl& control : about.controls) {
            ids.push_back(control.id);
            if (control.id == platform::kIdStatic) {
                EXPECT_EQ(control.text, c.program);
            }
            if (control.kind == platform::DialogControl::Kind::kButton) {
                EXPECT_EQ(control.text, u"OK");
            }
        }
        EXPECT_EQ(ids, (std::vector<u32>{301, 1030, 1031, 1032, 1044, 0xFFFF, 1033, 1}));
    }
}

}  // namespace
}  // namespace mv
