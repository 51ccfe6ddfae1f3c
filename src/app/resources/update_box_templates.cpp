#include "app/resources/update_box_templates.h"

#include <array>
#include <string_view>

#include "app/resources/bilingual_template.h"
#include "app/shell/ui_code_page.h"

namespace mv {
namespace {

using platform::DialogControl;

// What the check is doing over the one button that breaks it off.
constexpr std::array<BilingualControl, 2> kUpdateBoxControls{{
    {DialogControl::Kind::kText,
     kUpdateBoxText,
     {8, 8, 172, 32},
     u"Connecting...",
     u"Подключение..."},
    {DialogControl::Kind::kButton, platform::kIdCancel, {50, 40, 130, 64}, u"Cancel", u"Отмена"},
}};

platform::DialogTemplate MakeUpdateBoxTemplate(u32 id, std::u16string_view caption, bool russian) {
    platform::DialogTemplate made =
        BilingualTemplate(id, caption, {180, 72}, kUpdateBoxControls, russian);
    // Enter does what the one button does.
    made.enterCommand = platform::kIdCancel;
    return made;
}

}  // namespace

const platform::DialogTemplate kEnglishUpdateBoxTemplate =
    MakeUpdateBoxTemplate(305, u"Update", false);
const platform::DialogTemplate kRussianUpdateBoxTemplate =
    MakeUpdateBoxTemplate(306, u"Обновить", true);

const platform::DialogTemplate& UpdateBoxTemplateFor(i32 codePage) {
    return codePage == kRussianCodePage ? kRussianUpdateBoxTemplate : kEnglishUpdateBoxTemplate;
}

}  // namespace mv
