#include "app/resources/classic/find_templates.h"

#include <array>

#include "app/resources/bilingual_template.h"

namespace mv::classic {
namespace {

using platform::DialogControl;
using enum platform::DialogControl::Kind;
using platform::kIdStatic;
using platform::kStyleNotify;
using platform::kStyleSorted;

// The kind and the typed name on top, the house number (or the radius) beside the action, the
// names found below them all.
constexpr std::array<BilingualControl, 9> kFindControls{{
    {kGroup, kIdStatic, {2, 0, 234, 42}, u"Object Type", u"Тип объекта"},
    {kCombo, find_dialog::kType, {8, 16, 228, 36}, u"", u"", kStyleSorted | kStyleNotify},
    {kGroup, kIdStatic, {2, 44, 234, 86}, u"Query", u"Поиск по имени"},
    {kEdit, find_dialog::kQuery, {8, 60, 228, 80}, u"", u""},
    {kGroup, find_dialog::kHouseGroup, {2, 88, 86, 130}, u"No.", u"№"},
    {kCombo, find_dialog::kHouse, {8, 104, 80, 124}, u"", u"", kStyleNotify},
    {kGroup, kIdStatic, {90, 88, 234, 130}, u"Action on OK", u"Действие по OK"},
    {kCombo, find_dialog::kAction, {96, 104, 228, 124}, u"", u"", kStyleNotify},
    {kList, find_dialog::kResults, {2, 134, 234, 274}, u"", u"", kStyleSorted | kStyleNotify},
}};

platform::DialogTemplate MakeFindTemplate(u32 id, std::u16string_view caption, bool russian) {
    return BilingualTemplate(id, caption, {236, 276}, kFindControls, russian);
}

}  // namespace

const platform::DialogTemplate kEnglishFindTemplate =
    MakeFindTemplate(kEnglishFindTemplateId, u"Find", false);
const platform::DialogTemplate kRussianFindTemplate =
    MakeFindTemplate(kRussianFindTemplateId, u"Поиск", true);

const platform::DialogTemplate& FindTemplate(u32 id) {
    return id == kRussianFindTemplateId ? kRussianFindTemplate : kEnglishFindTemplate;
}

std::u16string_view FindActionItem(i32 action, bool russian) {
    constexpr std::u16string_view kItems[kFindActionCount][2] = {
        {u"Cancel", u"Выход"},
        {u"Highlight", u"Показать"},
        {u"Highlight All", u"Показать все"},
        {u"Set as Start", u"Старт маршрута"},
        {u"Set as Finish", u"Финиш маршрута"}};
    if (action < 0 || action >= kFindActionCount) return {};
    return kItems[action][russian ? 1 : 0];
}

}  // namespace mv::classic
