#include "app/resources/menus.h"

#include <algorithm>
#include <array>

#include "app/resources/command_ids.h"

namespace mv {
namespace {

using platform::MenuCommand;
using platform::MenuEnd;
using platform::MenuPopup;
using platform::MenuSeparator;
using platform::MenuTemplateLine;

// The lines of the parts in turn: the menus share submenus.
template <std::size_t... Count>
constexpr auto JoinedLines(const std::array<MenuTemplateLine, Count>&... parts) {
    std::array<MenuTemplateLine, (Count + ...)> lines{};
    auto at = lines.begin();
    ((at = std::ranges::copy(parts, at).out), ...);
    return lines;
}

// The items of the Scale submenus, the same in both languages.
constexpr std::array kScalePresets{
    MenuCommand(u"1 : 5 000", 32782),      MenuCommand(u"1 : 10 000", 32783),
    MenuCommand(u"1 : 20 000", 32784),     MenuCommand(u"1 : 25 000", 32785),
    MenuCommand(u"1 : 50 000", 32786),     MenuCommand(u"1 : 75 000", 32787),
    MenuCommand(u"1 : 100 000", 32788),    MenuCommand(u"1 : 200 000", 32789),
    MenuCommand(u"1 : 250 000", 32790),    MenuCommand(u"1 : 500 000", 32791),
    MenuCommand(u"1 : 750 000", 32792),    MenuCommand(u"1 : 1 000 000", 32793),
    MenuCommand(u"1 : 2 000 000", 32794),  MenuCommand(u"1 : 5 000 000", 32795),
    MenuCommand(u"1 : 10 000 000", 32796), MenuEnd(),
};

constexpr std::array kRouteEnglish{
    MenuPopup(u"Route"),
    MenuCommand(u"Overview", kCommandRouteOverview),
    MenuCommand(u"Remove", kCommandRouteRemove),
    MenuEnd(),
};
constexpr std::array kRouteRussian{
    MenuPopup(u"Маршрут"),
    MenuCommand(u"Обзор", kCommandRouteOverview),
    MenuCommand(u"Удалить", kCommandRouteRemove),
    MenuEnd(),
};

// The Traffic submenu up to its road edits; the main menu's goes on with the services.
constexpr std::array kTrafficEditsEnglish{
    MenuPopup(u"Traffic"),
    MenuCommand(u"Speed", kCommandTrafficSpeed),
    MenuCommand(u"One-Way", kCommandOneWay),
    MenuCommand(u"No Turn", kCommandNoTurn),
    MenuSeparator(),
    MenuCommand(u"Reset", kCommandTrafficReset),
    MenuCommand(u"Save", kCommandTrafficSave),
};
constexpr std::array kTrafficEditsRussian{
    MenuPopup(u"Трафик"),
    MenuCommand(u"Скорость", kCommandTrafficSpeed),
    MenuCommand(u"Одностороннее", kCommandOneWay),
    MenuCommand(u"Нет поворота", kCommandNoTurn),
    MenuSeparator(),
    MenuCommand(u"Сбросить", kCommandTrafficReset),
    MenuCommand(u"Сохранить", kCommandTrafficSave),
};

constexpr auto kMainMenuEnglishLines = JoinedLines(
    std::array{
        MenuPopup(u"Menu"),
        MenuCommand(u"Open maps...", kCommandOpenMaps),
        MenuCommand(u"Find...", kCommandFind),
        MenuCommand(u"Bookmarks...", kCommandBookmarks),
        MenuCommand(u"Highlight Off", kCommandHighlightOff),
        MenuSeparator(),
        MenuPopup(u"View"),
        MenuCommand(u"Overview", kCommandOverview),
        MenuCommand(u"Zoom In", kCommandZoomIn),
        MenuCommand(u"Zoom Out", kCommandZoomOut),
        MenuCommand(u"Step Back", kCommandStepBack),
        MenuCommand(u"Orient to North", kCommandOrientNorth),
        MenuCommand(u"Select View by Stylus", kCommandSelectViewByStylus),
        MenuPopup(u"Scale"),
    },
    kScalePresets,
    std::array{
        MenuSeparator(),
        MenuCommand(u"Map", kCommandScreenMap),
        MenuCommand(u"Perspective", kCommandPerspective),
        MenuCommand(u"Moving Scheme", kCommandMovingScheme),
        MenuCommand(u"Night Palette", kCommandNightPalette),
        MenuCommand(u"Full Screen", kCommandFullScreen),
        MenuEnd(),
    },
    kRouteEnglish,
    std::array{
        MenuPopup(u"GPS"),
        MenuCommand(u"GPS", kCommandGps),
        MenuCommand(u"Position", kCommandPosition),
        MenuCommand(u"Auto-Zoom", kCommandAutoZoom),
        MenuEnd(),
    },
    kTrafficEditsEnglish,
    std::array{
        MenuSeparator(),
        MenuCommand(u"Update", kCommandUpdate),
        MenuCommand(u"Jams", kCommandJams),
        MenuCommand(u"Monitoring...", kCommandMonitoring),
        MenuEnd(),
        MenuSeparator(),
        MenuCommand(u"Settings...", kCommandSettings),
        MenuCommand(u"About...", kCommandAbout),
        MenuCommand(u"Help", kCommandHelp),
        MenuCommand(u"Exit", kCommandExit),
        MenuEnd(),
    });

constexpr auto kMainMenuRussianLines = JoinedLines(
    std::array{
        MenuPopup(u"Меню"),
        MenuCommand(u"Открыть карты...", kCommandOpenMaps),
        MenuCommand(u"Найти...", kCommandFind),
        MenuCommand(u"Закладки...", kCommandBookmarks),
        MenuCommand(u"Снять выделение", kCommandHighlightOff),
        MenuSeparator(),
        MenuPopup(u"Вид"),
        MenuCommand(u"Обзор", kCommandOverview),
        MenuCommand(u"Увеличить", kCommandZoomIn),
        MenuCommand(u"Уменьшить", kCommandZoomOut),
        MenuCommand(u"Шаг назад", kCommandStepBack),
        MenuCommand(u"Север вверху", kCommandOrientNorth),
        MenuCommand(u"Выбор области стилусом", kCommandSelectViewByStylus),
        MenuPopup(u"Масштаб"),
    },
    kScalePresets,
    std::array{
        MenuSeparator(),
        MenuCommand(u"Карта", kCommandScreenMap),
        MenuCommand(u"Перспектива", kCommandPerspective),
        MenuCommand(u"Схема движения", kCommandMovingScheme),
        MenuCommand(u"Ночная палитра", kCommandNightPalette),
        MenuCommand(u"Полный экран", kCommandFullScreen),
        MenuEnd(),
    },
    kRouteRussian,
    std::array{
        MenuPopup(u"GPS"),
        MenuCommand(u"GPS", kCommandGps),
        MenuCommand(u"Местоположение", kCommandPosition),
        MenuCommand(u"Автомасштаб", kCommandAutoZoom),
        MenuEnd(),
    },
    kTrafficEditsRussian,
    std::array{
        MenuSeparator(),
        MenuCommand(u"Обновить", kCommandUpdate),
        MenuCommand(u"Пробки", kCommandJams),
        MenuCommand(u"Мониторинг...", kCommandMonitoring),
        MenuEnd(),
        MenuSeparator(),
        MenuCommand(u"Настройки...", kCommandSettings),
        MenuCommand(u"О программе...", kCommandAbout),
        MenuCommand(u"Справка", kCommandHelp),
        MenuCommand(u"Выход", kCommandExit),
        MenuEnd(),
    });

// The map popup menu: what the view offers in menu mode, closed by its last item.
constexpr auto kMapMenuEnglishLines = JoinedLines(
    std::array{
        MenuPopup(u"Map"),
        MenuCommand(u"Overview", kCommandOverview),
        MenuCommand(u"Orient to North", kCommandOrientNorth),
        MenuPopup(u"Scale"),
    },
    kScalePresets,
    std::array{
        MenuCommand(u"Bookmarks...", kCommandBookmarks),
        MenuSeparator(),
    },
    kRouteEnglish, kTrafficEditsEnglish,
    std::array{
        MenuEnd(),
        MenuCommand(u"Moving Scheme", kCommandMovingScheme),
        MenuSeparator(),
        MenuCommand(u"Close Menu", kCommandCloseMenu),
        MenuEnd(),
    });

constexpr auto kMapMenuRussianLines = JoinedLines(
    std::array{
        MenuPopup(u"Карта"),
        MenuCommand(u"Обзор", kCommandOverview),
        MenuCommand(u"Север вверху", kCommandOrientNorth),
        MenuPopup(u"Масштаб"),
    },
    kScalePresets,
    std::array{
        MenuCommand(u"Закладки...", kCommandBookmarks),
        MenuSeparator(),
    },
    kRouteRussian, kTrafficEditsRussian,
    std::array{
        MenuEnd(),
        MenuCommand(u"Схема движения", kCommandMovingScheme),
        MenuSeparator(),
        MenuCommand(u"Закрыть меню", kCommandCloseMenu),
        MenuEnd(),
    });

}  // namespace

std::optional<platform::Menu> LoadMenuResource(u32 id) {
    switch (id) {
        case kMainMenu:
            return platform::LoadMenu(kMainMenuEnglishLines);
        case kMainMenuRussian:
            return platform::LoadMenu(kMainMenuRussianLines);
        case kMapMenu:
            return platform::LoadMenu(kMapMenuEnglishLines);
        case kMapMenuRussian:
            return platform::LoadMenu(kMapMenuRussianLines);
        default:
            return std::nullopt;
    }
}

}  // namespace mv
