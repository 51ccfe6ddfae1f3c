#include "app/resources/jam_send_templates.h"

#include <array>
#include <string_view>

#include "app/resources/bilingual_template.h"
#include "app/shell/ui_code_page.h"

namespace mv {
namespace {

using platform::DialogControl;

// The question over the countdown bar, Yes and No side by side below; the dialog widens them to
// the screen it covers.
constexpr std::array<BilingualControl, 4> kJamSendControls{{
    {DialogControl::Kind::kText,
     kJamSendQuestion,
     {8, 8, 192, 40},
     u"Send traffic jam notification?",
     u"Отправить сообщение о пробке?"},
    {DialogControl::Kind::kProgress, kJamSendProgress, {8, 48, 192, 62}, u"", u""},
    {DialogControl::Kind::kButton, kJamSendYes, {8, 76, 96, 112}, u"Yes", u"Да"},
    {DialogControl::Kind::kButton, kJamSendNo, {104, 76, 192, 112}, u"No", u"Нет"},
}};

platform::DialogTemplate MakeJamSendTemplate(u32 id, std::u16string_view caption, bool russian) {
    return BilingualTemplate(id, caption, {200, 120}, kJamSendControls, russian);
}

}  // namespace

const platform::DialogTemplate kEnglishJamSendTemplate =
    MakeJamSendTemplate(103, u"Send Jam?", false);
const platform::DialogTemplate kRussianJamSendTemplate =
    MakeJamSendTemplate(104, u"Сообщить о пробке?", true);

const platform::DialogTemplate& JamSendTemplateFor(i32 codePage) {
    return codePage == kRussianCodePage ? kRussianJamSendTemplate : kEnglishJamSendTemplate;
}

}  // namespace mv
