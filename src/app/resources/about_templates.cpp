#include "app/resources/about_templates.h"

#include "app/ui_code_page.h"

namespace mv {
namespace {

struct AboutControlTexts {
    i32 id;
    AboutControlKind kind;
    std::u16string_view english;
    std::u16string_view russian;
    u32 icon = 0;
};

constexpr std::array<AboutControlTexts, 8> kAboutControls{{
    {kAboutIcon, AboutControlKind::kIcon, u"", u"", kProgramIconResource},
    {kAboutMapText, AboutControlKind::kStatic, u"Map: <no data>", u"Карта: <нет данных>"},
    {kAboutMapVersionText, AboutControlKind::kStatic, u"Version: <no data>",
     u"Версия: <нет данных>"},
    {kAboutCopyrightText, AboutControlKind::kStatic, u"Copyright: <no data>",
     u"Авторские права: <нет данных>"},
    {kAboutJamsText, AboutControlKind::kStatic, u"Jams: none", u"Пробки: нет"},
    {kStaticControlId, AboutControlKind::kStatic, u"Program: Maravel", u"Программа: Maravel"},
    {kAboutProgramVersionText, AboutControlKind::kStatic, u"Version: 2.5", u"Версия: 2.5"},
    {kAboutOkButton, AboutControlKind::kButton, u"OK", u"OK"},
}};

constexpr AboutTemplate MakeAboutTemplate(u32 id, std::u16string_view caption, bool russian) {
    AboutTemplate about{id, caption, {}};
    for (std::size_t i = 0; i < kAboutControls.size(); ++i) {
        const AboutControlTexts& control = kAboutControls[i];
        about.controls[i] = AboutControl{control.id, control.kind,
                                         russian ? control.russian : control.english, control.icon};
    }
    return about;
}

}  // namespace

const AboutTemplate kEnglishAboutTemplate = MakeAboutTemplate(100, u"Information", false);
const AboutTemplate kRussianAboutTemplate = MakeAboutTemplate(224, u"Информация", true);

const AboutTemplate& AboutTemplateFor(i32 codePage) {
    return codePage == kRussianCodePage ? kRussianAboutTemplate : kEnglishAboutTemplate;
}

}  // namespace mv
