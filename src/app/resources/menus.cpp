#include "app/resources/menus.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <vector>

#include "app/resources/command_ids.h"

namespace mv {
namespace {

using platform::MenuTemplateLine;
using LineKind = MenuTemplateLine::Kind;

// One line of a menu resource with its English and Russian texts side by side.
struct BilingualLine {
    LineKind kind = LineKind::kEnd;
    std::u16string_view english;
    std::u16string_view russian;
    u32 id = 0;
};

constexpr BilingualLine Command(std::u16string_view english, std::u16string_view russian, u32 id) {
    return {LineKind::kCommand, english, russian, id};
}
// The scale presets read the same in both languages.
constexpr BilingualLine Command(std::u16string_view both, u32 id) {
    return {LineKind::kCommand, both, both, id};
}
constexpr BilingualLine Popup(std::u16string_view english, std::u16string_view russian) {
    return {LineKind::kPopup, english, russian, 0};
}
constexpr BilingualLine Separator() {
    return {LineKind::kSeparator, {}, {}, 0};
}
constexpr BilingualLine End() {
    return {LineKind::kEnd, {}, {}, 0};
}

// The lines of the parts in turn: the menus share submenus.
template <std::size_t... Count>
constexpr auto JoinedLines(const std::array<BilingualLine, Count>&... parts) {
    std::array<BilingualLine, (Count + ...)> lines{};
    auto at = lines.begin();
    ((at = std::ranges::copy(parts, at).out), ...);
    return lines;
}

// The resource lines in one language.
template <std::size_t Count>
constexpr auto InLanguage(const std::array<BilingualLine, Count>& lines, bool russian) {
    std::array<MenuTemplateLine, Count> resource{};
    std::ranges::transform(lines, resource.begin(), [russian](const BilingualLine& line) {
        return MenuTemplateLine{line.kind, russian ? line.russian : line.english, line.id};
    });
    return resource;
}

constexpr std::array kScale{
    Popup(u"Scale", u"Масштаб"),
    Command(u"1 : 5 000", 32782),
    Command(u"1 : 10 000", 32783),
    Command(u"1 : 20 000", 32784),
    Command(u"1 : 25 000", 32785),
    Command(u"1 : 50 000", 32786),
    Command(u"1 : 75 000", 32787),
    Command(u"1 : 100 000", 32788),
    Command(u"1 : 200 000", 32789),
    Command(u"1 : 250 000", 32790),
    Command(u"1 : 500 000", 32791),
    Command(u"1 : 750 000", 32792),
    Command(u"1 : 1 000 000", 32793),
    Command(u"1 : 2 000 000", 32794),
    Command(u"1 : 5 000 000", 32795),
    Command(u"1 : 10 000 000", 32796),
    End(),
};

constexpr std::array kRoute{
    Popup(u"Route", u"Маршрут"),
    Command(u"Overview", u"Обзор", kCommandRouteOverview),
    Command(u"Remove", u"Удалить", kCommandRouteRemove),
    End(),
};

// The Traffic submenu up to its road edits; the main menu's goes on with the services.
constexpr std::array kTrafficEdits{
    Popup(u"Traffic", u"Трафик"),
    Command(u"Speed", u"Скорость", kCommandTrafficSpeed),
    Command(u"One-Way", u"Одностороннее", kCommandOneWay),
    Command(u"No Turn", u"Нет поворота", kCommandNoTurn),
    Separator(),
    Command(u"Reset", u"Сбросить", kCommandTrafficReset),
    Command(u"Save", u"Сохранить", kCommandTrafficSave),
};

constexpr auto kMainMenuLines = JoinedLines(
    std::array{
        Popup(u"Menu", u"Меню"),
        // The older edition opens one map file where the current one offers the atlas.
        kOlderIds ? Command(u"Open map...", u"Открыть карту...", kCommandOpenMaps)
                  : Command(u"Open maps...", u"Открыть карты...", kCommandOpenMaps),
        Command(u"Find...", u"Найти...", kCommandFind),
        Command(u"Bookmarks...", u"Закладки...", kCommandBookmarks),
        Command(u"Highlight Off", u"Снять выделение", kCommandHighlightOff),
        Separator(),
        Popup(u"View", u"Вид"),
        Command(u"Overview", u"Обзор", kCommandOverview),
        Command(u"Zoom In", u"Увеличить", kCommandZoomIn),
        Command(u"Zoom Out", u"Уменьшить", kCommandZoomOut),
        Command(u"Step Back", u"Шаг назад", kCommandStepBack),
        Command(u"Orient to North", u"Север вверху", kCommandOrientNorth),
        Command(u"Select View by Stylus", u"Выбор области стилусом", kCommandSelectViewByStylus),
    },
    kScale,
    std::array{
        Separator(),
        Command(u"Map", u"Карта", kCommandScreenMap),
        Command(u"Perspective", u"Перспектива", kCommandPerspective),
        Command(u"Moving Scheme", u"Схема движения", kCommandMovingScheme),
        Command(u"Night Palette", u"Ночная палитра", kCommandNightPalette),
        Command(u"Full Screen", u"Полный экран", kCommandFullScreen),
        End(),
    },
    kRoute,
    std::array{
        Popup(u"GPS", u"GPS"),
        Command(u"GPS", u"GPS", kCommandGps),
        Command(u"Position", u"Местоположение", kCommandPosition),
        Command(u"Auto-Zoom", u"Автомасштаб", kCommandAutoZoom),
        Command(u"Write Track", u"Запись трека", kCommandWriteTrack),
        End(),
    },
    kTrafficEdits,
    std::array{
        Separator(),
        Command(u"Update", u"Обновить", kCommandUpdate),
        Command(u"Jams", u"Пробки", kCommandJams),
        Command(u"Monitoring...", u"Мониторинг...", kCommandMonitoring),
        End(),
        Separator(),
        Command(u"Settings...", u"Настройки...", kCommandSettings),
        Command(u"About...", u"О программе...", kCommandAbout),
        Command(u"Help", u"Справка", kCommandHelp),
        Command(u"Exit", u"Выход", kCommandExit),
        End(),
    });

// The map popup menu: what the view offers in menu mode, closed by its last item.
constexpr auto kMapMenuLines = JoinedLines(
    std::array{
        Popup(u"Map", u"Карта"),
        Command(u"Overview", u"Обзор", kCommandOverview),
        Command(u"Orient to North", u"Север вверху", kCommandOrientNorth),
    },
    kScale,
    std::array{
        Command(u"Bookmarks...", u"Закладки...", kCommandBookmarks),
        Separator(),
    },
    kRoute, kTrafficEdits,
    std::array{
        End(),
        Command(u"Moving Scheme", u"Схема движения", kCommandMovingScheme),
        Separator(),
        Command(u"Close Menu", u"Закрыть меню", kCommandCloseMenu),
        End(),
    });

// The context menu's parts: the point's items, then each popup the road edits merge on top.
constexpr std::array kPointMenuLines{
    Popup(u"Point", u"Точка"),
    Command(u"Set Center", u"В центр экрана", kCommandSetCenter),
    Separator(),
    Command(u"Start of Route", u"Старт маршрута", kCommandStartOfRoute),
    Command(u"Finish of Route", u"Финиш маршрута", kCommandFinishOfRoute),
    Separator(),
    Command(u"Add Bookmark", u"Добавить закладку", kCommandAddBookmark),
    End(),
};
constexpr std::array kNoTurnMenuLines{
    Popup(u"No Turn", u"Нет поворота"),
    Command(u"No Turn", u"Нет поворота", kCommandNoTurnEdit),
    End(),
};
constexpr std::array kSpeedMenuLines{
    Popup(u"Speed", u"Скорость"),
    Command(u"10 km/h", u"10 км/ч", kCommandNoWay + 1),
    Command(u"20 km/h", u"20 км/ч", kCommandNoWay + 2),
    Command(u"30 km/h", u"30 км/ч", kCommandNoWay + 3),
    Command(u"40 km/h", u"40 км/ч", kCommandNoWay + 4),
    Command(u"50 km/h", u"50 км/ч", kCommandNoWay + 5),
    Command(u"60 km/h", u"60 км/ч", kCommandNoWay + 6),
    Command(u"70 km/h", u"70 км/ч", kCommandNoWay + 7),
    Command(u"80 km/h", u"80 км/ч", kCommandNoWay + 8),
    Command(u"90 km/h", u"90 км/ч", kCommandNoWay + 9),
    Command(u"110 km/h", u"110 км/ч", kCommandNoWay + 11),
    Command(u"No way", u"Проезда нет", kCommandNoWay),
    End(),
};
constexpr std::array kOneWayMenuLines{
    Popup(u"One Way", u"Одностороннее"),
    Command(u"One Way", u"Одностороннее", kCommandOneWayEdit),
    End(),
};
constexpr std::array kSplitMenuLines{
    Popup(u"Split traffic", u"Разделить поток"),
    Command(u"Split traffic", u"Разделить поток", kCommandSplitTraffic),
    End(),
};
constexpr std::array kFullScreenMenuLines{
    Popup(u"Full Screen", u"Полный экран"),
    Command(u"Full Screen", u"Полный экран", kCommandFullScreen),
    End(),
};

// A menu resource in English and in Russian.
template <std::size_t Count>
struct BilingualMenu {
    u32 englishId;
    u32 russianId;
    std::array<MenuTemplateLine, Count> english;
    std::array<MenuTemplateLine, Count> russian;
};

template <std::size_t Count>
constexpr BilingualMenu<Count> Bilingual(u32 englishId, u32 russianId,
                                         const std::array<BilingualLine, Count>& lines) {
    return {englishId, russianId, InLanguage(lines, false), InLanguage(lines, true)};
}

constexpr auto kPointMenu = Bilingual(kPointMenuEnglish, kPointMenuRussian, kPointMenuLines);
constexpr auto kNoTurnMenu = Bilingual(kNoTurnMenuEnglish, kNoTurnMenuRussian, kNoTurnMenuLines);
constexpr auto kSpeedMenu = Bilingual(kSpeedMenuEnglish, kSpeedMenuRussian, kSpeedMenuLines);
constexpr auto kOneWayMenu = Bilingual(kOneWayMenuEnglish, kOneWayMenuRussian, kOneWayMenuLines);
constexpr auto kSplitMenu = Bilingual(kSplitMenuEnglish, kSplitMenuRussian, kSplitMenuLines);
constexpr auto kFullScreenMenu =
    Bilingual(kFullScreenMenuEnglish, kFullScreenMenuRussian, kFullScreenMenuLines);

// The context menu resource `id`, none for another id.
template <std::size_t... Count>
std::optional<platform::Menu> LoadBilingual(u32 id, const BilingualMenu<Count>&... menus) {
    std::optional<platform::Menu> found;
    ((found = found                   ? found
              : id == menus.englishId ? platform::LoadMenu(menus.english)
              : id == menus.russianId ? platform::LoadMenu(menus.russian)
                                      : std::nullopt),
     ...);
    return found;
}

// The older edition has no auto-zoom, moving scheme or monitoring: their items are left out.
std::optional<platform::Menu> LoadEditionMenu(std::span<const MenuTemplateLine> lines) {
    if constexpr (!kOlderIds) return platform::LoadMenu(lines);
    std::vector<MenuTemplateLine> kept;
    std::ranges::copy_if(lines, std::back_inserter(kept), [](const MenuTemplateLine& line) {
        return line.id != kCommandAutoZoom && line.id != kCommandMovingScheme &&
               line.id != kCommandMonitoring;
    });
    return platform::LoadMenu(kept);
}

constexpr auto kMainMenuInEnglish = InLanguage(kMainMenuLines, false);
constexpr auto kMainMenuInRussian = InLanguage(kMainMenuLines, true);
constexpr auto kMapMenuInEnglish = InLanguage(kMapMenuLines, false);
constexpr auto kMapMenuInRussian = InLanguage(kMapMenuLines, true);

}  // namespace

std::optional<platform::Menu> LoadMenuResource(u32 id) {
    switch (id) {
        case kMainMenu:
            return LoadEditionMenu(kMainMenuInEnglish);
        case kMainMenuRussian:
            return LoadEditionMenu(kMainMenuInRussian);
        case kMapMenu:
            return LoadEditionMenu(kMapMenuInEnglish);
        case kMapMenuRussian:
            return LoadEditionMenu(kMapMenuInRussian);
        default:
            return LoadBilingual(id, kPointMenu, kNoTurnMenu, kSpeedMenu, kOneWayMenu, kSplitMenu,
                                 kFullScreenMenu);
    }
}

}  // namespace mv
