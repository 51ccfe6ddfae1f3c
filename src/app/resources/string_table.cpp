#include "app/resources/string_table.h"

#include <algorithm>
#include <array>

#include "app/shell/ui_code_page.h"

namespace mv {
namespace {

struct StringEntry {
    u32 id;
    std::u16string_view text;
};

// Sorted by id. (The English "Movning Left..." is the string as it has always been shipped.)
constexpr std::array kStrings{
    StringEntry{129, u"Увеличить"},
    StringEntry{130, u"Уменьшить"},
    StringEntry{131, u"Шаг назад"},
    StringEntry{133, u"Показать местоположение"},
    StringEntry{134, u"Найти на карте"},
    StringEntry{135, u"Indexing..."},
    StringEntry{137, u"Seeking..."},
    StringEntry{138, u"Индексирование..."},
    StringEntry{140, u"Поиск маршрута..."},
    StringEntry{141, u"Cannot find route"},
    StringEntry{142, u"Маршрут не найден"},
    StringEntry{143, u"Cannot open COM-port"},
    StringEntry{144, u"Не удаётся открыть COM-порт"},
    StringEntry{145, u"Save Traffic Conditions?"},
    StringEntry{146, u"Сохранить дорожную обстановку?"},
    StringEntry{147, u"Reset Traffic Conditions?"},
    StringEntry{148, u"Сбросить дорожную обстановку?"},
    StringEntry{149, u"Movning Left..."},
    StringEntry{150, u"Влево..."},
    StringEntry{151, u"Moving Up..."},
    StringEntry{152, u"Вверх..."},
    StringEntry{153, u"Moving right..."},
    StringEntry{154, u"Вправо..."},
    StringEntry{155, u"Moving down..."},
    StringEntry{156, u"Вниз..."},
    StringEntry{157, u"Step Back"},
    StringEntry{158, u"Шаг назад..."},
    StringEntry{159, u"Zooming In..."},
    StringEntry{160, u"Увеличение..."},
    StringEntry{161, u"Zooming Out..."},
    StringEntry{162, u"Уменьшение..."},
    StringEntry{163, u"Moving..."},
    StringEntry{164, u"Перемещение..."},
    StringEntry{165, u"Scaling..."},
    StringEntry{166, u"Масштабирование..."},
    StringEntry{32777, u"Zoom In"},
    StringEntry{32778, u"Zoom Out"},
    StringEntry{32798, u"Step Back"},
    StringEntry{32801, u"Show Position"},
    StringEntry{32802, u"Find && Highlight"},
    StringEntry{32818, u"Bookmarks"},
    StringEntry{32847, u"Cannot save <%s>"},
    StringEntry{32849, u"Не удаётся сохранить <%s>"},
    StringEntry{32850, u"Ambiguous results.\n\nHighlight?"},
    StringEntry{32851, u"Неоднозначный результат.\n\nПоказать?"},
    StringEntry{32856, u"Закладки"},
};

static_assert(std::ranges::is_sorted(kStrings, {}, &StringEntry::id));

}  // namespace

u32 LocalisedId(StringPair pair) {
    return UiCodePage() == kRussianCodePage ? pair.russian : pair.english;
}

std::optional<std::u16string_view> LoadResourceString(u32 id) {
    const auto found = std::ranges::lower_bound(kStrings, id, {}, &StringEntry::id);
    if (found == kStrings.end() || found->id != id) return std::nullopt;
    return found->text;
}

}  // namespace mv
