#include "app/resources/classic/bookmarks_grid_templates.h"

#include <array>

#include "app/dialogs/classic/bookmarks_grid.h"
#include "app/resources/bilingual_template.h"
#include "app/shell/ui_code_page.h"

namespace mv::classic {
namespace {

using enum platform::DialogControl::Kind;

// The dialog lays its controls out itself as it opens: only the Rename button's size counts
// here, one grid cell, so that the screen holds two columns of five bookmarks over the commands.
constexpr platform::Size kGridClient{238, 298};

constexpr std::array<BilingualControl, 16> kGridControls{{
    {kButton, kGridFirstButton + 0, {0, 0, 119, 42}, u"", u""},
    {kButton, kGridFirstButton + 1, {119, 0, 238, 42}, u"", u""},
    {kButton, kGridFirstButton + 2, {0, 42, 119, 84}, u"", u""},
    {kButton, kGridFirstButton + 3, {119, 42, 238, 84}, u"", u""},
    {kButton, kGridFirstButton + 4, {0, 84, 119, 126}, u"", u""},
    {kButton, kGridFirstButton + 5, {119, 84, 238, 126}, u"", u""},
    {kButton, kGridFirstButton + 6, {0, 126, 119, 168}, u"", u""},
    {kButton, kGridFirstButton + 7, {119, 126, 238, 168}, u"", u""},
    {kButton, kGridFirstButton + 8, {0, 168, 119, 210}, u"", u""},
    {kButton, kGridFirstButton + 9, {119, 168, 238, 210}, u"", u""},
    {kButton, kBookmarksStart, {0, 219, 77, 256}, u"Start", u"Старт"},
    {kButton, kBookmarksRename, {80, 219, 199, 261}, u"Rename", u"Изменить"},
    {kButton, kBookmarksShow, {160, 219, 238, 256}, u"Show", u"Показать"},
    {kButton, kBookmarksFinish, {0, 259, 77, 296}, u"Finish", u"Финиш"},
    {kButton, kBookmarksDelete, {80, 259, 157, 296}, u"Delete", u"Удалить"},
    {kButton, kBookmarksClose, {160, 259, 238, 296}, u"Close", u"Закрыть"},
}};

}  // namespace

const platform::DialogTemplate kRussianBookmarksGridTemplate =
    BilingualTemplate(233, u"Закладки", kGridClient, kGridControls, true);
const platform::DialogTemplate kEnglishBookmarksGridTemplate =
    BilingualTemplate(301, u"Bookmarks", kGridClient, kGridControls, false);

const platform::DialogTemplate& BookmarksGridTemplateFor(i32 codePage) {
    return codePage == kRussianCodePage ? kRussianBookmarksGridTemplate
                                        : kEnglishBookmarksGridTemplate;
}

}  // namespace mv::classic
