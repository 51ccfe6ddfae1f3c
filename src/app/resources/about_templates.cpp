#include "app/resources/about_templates.h"

#include <array>
#include <string_view>

#include "app/resources/bilingual_template.h"
#include "app/shell/ui_code_page.h"
#include "edition_value.h"

namespace mv {
namespace {

using platform::DialogControl;

// Each edition's About box tells its own version.
constexpr bool kOlderVersion = kEdition == Edition::Classic;

// The program's icon beside the map's lines, the program's two below them, OK at the foot.
constexpr std::array<BilingualControl, 8> kAboutControls{{
    {DialogControl::Kind::kIcon, kAboutIcon, {6, 6, 38, 38}, u"", u""},
    {DialogControl::Kind::kText,
     kAboutMapText,
     {44, 6, 204, 38},
     u"Map: <no data>",
     u"Карта: <нет данных>"},
    {DialogControl::Kind::kText,
     kAboutMapVersionText,
     {44, 40, 204, 56},
     u"Version: <no data>",
     u"Версия: <нет данных>"},
    {DialogControl::Kind::kText,
     kAboutCopyrightText,
     {44, 58, 204, 106},
     u"Copyright: <no data>",
     u"Авторские права: <нет данных>"},
    {DialogControl::Kind::kText,
     kAboutJamsText,
     {44, 108, 204, 124},
     u"Jams: none",
     u"Пробки: нет"},
    {DialogControl::Kind::kText,
     platform::kIdStatic,
     {44, 130, 204, 146},
     u"Program: Maravel",
     u"Программа: Maravel"},
    {DialogControl::Kind::kText,
     kAboutProgramVersionText,
     {44, 148, 204, 164},
     kOlderVersion ? u"Version: 1.3" : u"Version: 2.5",
     kOlderVersion ? u"Версия: 1.3" : u"Версия: 2.5"},
    {DialogControl::Kind::kButton, platform::kIdOk, {80, 172, 130, 194}, u"OK", u"OK"},
}};

platform::DialogTemplate MakeAboutTemplate(u32 id, std::u16string_view caption, bool russian) {
    return BilingualTemplate(id, caption, {210, 200}, kAboutControls, russian);
}

}  // namespace

const platform::DialogTemplate kEnglishAboutTemplate =
    MakeAboutTemplate(100, u"Information", false);
const platform::DialogTemplate kRussianAboutTemplate = MakeAboutTemplate(224, u"Информация", true);

const platform::DialogTemplate& AboutTemplateFor(i32 codePage) {
    return codePage == kRussianCodePage ? kRussianAboutTemplate : kEnglishAboutTemplate;
}

}  // namespace mv
