#include "app/resources/settings_templates.h"

#include <array>

#include "app/resources/bilingual_template.h"
#include "app/shell/ui_code_page.h"
#include "edition_value.h"
#include "platform/widgets/dialogs/property_sheet.h"

namespace mv {
namespace {

using enum platform::DialogControl::Kind;
using platform::kIdStatic;

constexpr std::array<BilingualControl, 14> kViewControls{{
    {kText, kIdStatic, {4, 6, 84, 20}, u"Language:", u"Язык:"},
    {kCombo, view_page::kLanguage, {88, 4, 234, 22}, u"", u""},
    {kText,
     kIdStatic,
     {4, 24, 234, 38},
     u"Restart application to take effect",
     u"Действует после перезапуска"},
    {kGroup, view_page::kLayersGroup, {2, 40, 236, 78}, u"Layers", u"Слои"},
    {kCombo, view_page::kLayers, {8, 56, 230, 74}, u"", u""},
    {kText, kIdStatic, {4, 86, 124, 100}, u"Show Scale:", u"Масштаб:"},
    {kCombo, view_page::kShowScale, {128, 84, 234, 102}, u"", u""},
    {kText, kIdStatic, {4, 106, 234, 120}, u"Auto-Zoom on 50 km/h:", u"Автомасштаб на 50 км/ч:"},
    {kCombo, view_page::kAutoZoom, {128, 120, 234, 138}, u"", u""},
    {kText, kIdStatic, {4, 146, 124, 160}, u"Show Jams:", u"Пробки:"},
    {kCombo, view_page::kShowJams, {128, 144, 234, 162}, u"", u""},
    {kText, kIdStatic, {4, 168, 124, 182}, u"Inclination:", u"Наклон:"},
    {kCombo, view_page::kInclination, {128, 166, 234, 184}, u"", u""},
    {kCheck,
     view_page::kHorizontalTexts,
     {4, 192, 234, 208},
     u"Show horizontal texts",
     u"Горизонтальные надписи"},
}};

constexpr std::array<BilingualControl, 11> kControlControls{{
    {kCheck, control_page::kUseButtons, {4, 4, 234, 20}, u"Use buttons", u"Использовать кнопки"},
    {kText, kIdStatic, {4, 28, 84, 42}, u"Operation:", u"Операция:"},
    {kCombo, control_page::kOperation, {88, 26, 234, 44}, u"", u""},
    {kGroup, kIdStatic, {2, 50, 236, 136}, u"Buttons on Map", u"Кнопки на карте"},
    {kCheck, control_page::kFullScreen, {8, 66, 120, 82}, u"Full Screen", u"Весь экран"},
    {kCheck, control_page::kBookmarks, {122, 66, 232, 82}, u"Bookmarks", u"Закладки"},
    {kCheck, control_page::kFind, {8, 88, 120, 104}, u"Find", u"Поиск"},
    {kCheck, control_page::kZoom, {122, 88, 232, 104}, u"Zoom", u"Масштаб"},
    {kCheck, control_page::kPosition, {8, 110, 120, 126}, u"Position/GPS", u"Позиция/GPS"},
    {kCheck, control_page::kInvisible, {122, 110, 232, 126}, u"Invisible", u"Невидимые"},
    {kCheck,
     control_page::kFastFind,
     {4, 144, 234, 160},
     u"Fast Input in the Find Window",
     u"Быстрый ввод в окне поиска"},
}};

constexpr std::array<BilingualControl, 15> kRouterControls{{
    {kGroup, kIdStatic, {2, 0, 236, 40}, u"Find new Route if...", u"Новый маршрут, если..."},
    {kText,
     kIdStatic,
     {8, 18, 152, 32},
     u"...distance to it is more then",
     u"...до него дальше, чем"},
    {kCombo, router_page::kRerouteDistance, {156, 16, 232, 34}, u"", u""},
    {kGroup, kIdStatic, {2, 42, 236, 122}, u"Type of Route", u"Тип маршрута"},
    {kRadio,
     router_page::kOptimal,
     {8, 58, 232, 74},
     u"Optimal  (all parameters)",
     u"Оптимальный  (все параметры)"},
    {kRadio,
     router_page::kShortest,
     {8, 74, 232, 90},
     u"Shortest  (ignore speed)",
     u"Кратчайший  (без скорости)"},
    {kRadio,
     router_page::kEmergency,
     {8, 90, 232, 106},
     u"Emergency  (... and 'no turn')",
     u"Экстренный  (... и без запретов)"},
    {kRadio,
     router_page::kPedestrian,
     {8, 106, 232, 122},
     u"Pedestrian  (ignore all)",
     u"Пешеходный  (без ограничений)"},
    {kGroup, kIdStatic, {2, 126, 236, 164}, u"Visual Warnings", u"Видимые предупреждения"},
    {kCheck, router_page::kShowSpeed, {8, 144, 118, 160}, u"Show speed", u"Скорость"},
    {kCombo, router_page::kPanelStyle, {122, 142, 232, 160}, u"", u""},
    {kGroup, kIdStatic, {2, 168, 236, 228}, u"Voice Warnings", u"Голосовые предупреждения"},
    {kText, kIdStatic, {8, 186, 118, 200}, u"Before Maneuvre:", u"Перед манёвром:"},
    {kCombo, router_page::kWarningTime, {122, 184, 232, 202}, u"", u""},
    {kCheck,
     router_page::kWarnNewRoute,
     {8, 206, 232, 222},
     u"When Route Changed",
     u"При смене маршрута"},
}};

constexpr std::array<BilingualControl, 6> kGpsControls{{
    {kGroup, kIdStatic, {2, 0, 236, 42}, u"COM-port", u"COM-порт"},
    {kCombo, gps_page::kPort, {8, 18, 116, 36}, u"", u""},
    {kCombo, gps_page::kSpeed, {122, 18, 230, 36}, u"", u""},
    {kCheck, gps_page::kBluetooth, {4, 50, 234, 66}, u"On/Off Bluetooth", u"Вкл./выкл. Bluetooth"},
    {kCheck,
     gps_page::kRestart,
     {4, 72, 234, 88},
     u"Restart on lost signal",
     u"Перезапуск при потере сигнала"},
    {kCheck,
     gps_page::kCourseUp,
     {4, 94, 234, 110},
     u"Orient map on moving",
     u"Поворачивать карту по движению"},
}};

constexpr std::array<BilingualControl, 11> kTrafficControls{{
    {kText, kIdStatic, {4, 6, 62, 20}, u"Login:", u"Имя:"},
    {kEdit, traffic_page::kLogin, {66, 4, 234, 22}, u"", u""},
    {kText, kIdStatic, {4, 30, 62, 44}, u"Passwd:", u"Пароль:"},
    {kEdit, traffic_page::kPassword, {66, 28, 234, 46}, u"", u"", platform::kStylePassword},
    {kText, kIdStatic, {4, 56, 146, 70}, u"Send traffic every", u"Отправлять пробки"},
    {kCombo, traffic_page::kSendPeriod, {150, 54, 234, 72}, u"", u""},
    {kText, kIdStatic, {4, 80, 146, 94}, u"Check updates every", u"Проверять обновления"},
    {kCombo, traffic_page::kUpdatePeriod, {150, 78, 234, 96}, u"", u""},
    {kCheck,
     traffic_page::kJamSuspicion,
     {4, 104, 234, 120},
     u"Send jams information",
     u"Сообщать о пробках"},
    {kCheck,
     traffic_page::kHoldInternet,
     {4, 126, 234, 142},
     u"Hold Internet connection",
     u"Держать соединение"},
    {kCheck,
     traffic_page::kWarnOnError,
     {4, 148, 234, 164},
     u"Connection failure warning",
     u"Предупреждать о сбое связи"},
}};

constexpr std::array<BilingualControl, 8> kKeyControls{{
    {kText, key_dialog::kOperation, {4, 4, 216, 20}, u"Operation <%s>", u"Операция <%s>"},
    {kGroup, kIdStatic, {2, 24, 218, 64}, u"Button", u"Клавиша"},
    {kText, kIdStatic, {8, 42, 50, 56}, u"Code:", u"Код:"},
    {kEdit, key_dialog::kCode, {54, 40, 212, 58}, u"", u""},
    {kButton, key_dialog::kClear, {156, 68, 216, 88}, u"Clear", u"Сброс"},
    {kText,
     kIdStatic,
     {4, 92, 216, 136},
     u"Press desired button to assign it for this operation.",
     u"Нажмите требуемую клавишу для назначения нового кода операции."},
    {kButton, platform::kIdOk, {40, 140, 100, 160}, u"OK", u"OK"},
    {kButton, platform::kIdCancel, {120, 140, 180, 160}, u"Cancel", u"Отмена"},
}};

// The older edition's pages that differ: its View page orients the map, its Control page chooses
// the language, its GPS page has no Bluetooth or orientation.
constexpr std::array<BilingualControl, 10> kOlderViewControls{{
    {kGroup, view_page::kLayersGroup, {2, 0, 236, 40}, u"Layers", u"Слои карты"},
    {kCombo, view_page::kLayers, {8, 16, 230, 34}, u"", u""},
    {kCheck,
     view_page::kCourseUp,
     {4, 46, 234, 62},
     u"Orient map on moving if...",
     u"Вращать карту по движению при..."},
    {kText, view_page::kOrientSpeedLabel, {16, 70, 120, 84}, u"...speed", u"скорости"},
    {kCombo, view_page::kOrientSpeed, {124, 68, 232, 86}, u"", u""},
    {kText, view_page::kOrientTurnLabel, {16, 94, 120, 108}, u"...turn", u"повороте"},
    {kCombo, view_page::kOrientTurn, {124, 92, 232, 110}, u"", u""},
    {kGroup, kIdStatic, {2, 116, 236, 156}, u"Show Scale", u"Вид масштаба"},
    {kCombo, view_page::kShowScale, {8, 132, 230, 150}, u"", u""},
    {kCheck,
     view_page::kHorizontalTexts,
     {4, 164, 234, 180},
     u"Show horizontal texts",
     u"Показывать тексты горизонтально"},
}};

constexpr std::array<BilingualControl, 13> kOlderControlControls{{
    {kGroup, kIdStatic, {2, 0, 236, 58}, u"Language", u"Язык"},
    {kCombo, control_page::kLanguage, {8, 16, 230, 34}, u"", u""},
    {kText,
     kIdStatic,
     {8, 38, 232, 52},
     u"Restart application to take effect",
     u"Требуется перезапуск приложения"},
    {kCheck, control_page::kUseButtons, {4, 62, 234, 78}, u"Use buttons", u"Использовать клавиши"},
    {kText, kIdStatic, {4, 86, 90, 100}, u"Operation:", u"Настроить:"},
    {kCombo, control_page::kOperation, {94, 84, 234, 102}, u"", u""},
    {kGroup, kIdStatic, {2, 106, 236, 246}, u"Buttons on Map", u"Кнопки на карте"},
    {kCheck, control_page::kFullScreen, {8, 122, 232, 138}, u"Full Screen", u"Полный экран"},
    {kCheck, control_page::kBookmarks, {8, 142, 232, 158}, u"Bookmarks", u"Закладки"},
    {kCheck, control_page::kFind, {8, 162, 232, 178}, u"Find", u"Найти на карте"},
    {kCheck, control_page::kZoom, {8, 182, 232, 198}, u"Zoom", u"Масштабирование"},
    {kCheck, control_page::kPosition, {8, 202, 232, 218}, u"Position/GPS", u"Местоположение/GPS"},
    {kCheck, control_page::kInvisible, {8, 222, 232, 238}, u"Invisible", u"Невидимые"},
}};

constexpr std::array<BilingualControl, 4> kOlderGpsControls{{
    {kGroup, kIdStatic, {2, 0, 236, 42}, u"COM-port", u"COM-порт"},
    {kCombo, gps_page::kPort, {8, 18, 116, 36}, u"", u""},
    {kCombo, gps_page::kSpeed, {122, 18, 230, 36}, u"", u""},
    {kCheck,
     gps_page::kRestart,
     {4, 50, 234, 66},
     u"Restart on lost signal",
     u"Рестарт при потере сигнала"},
}};

constexpr bool kOlder = kEdition == Edition::Classic;

template <std::size_t N>
std::span<const BilingualControl> Controls(const std::array<BilingualControl, N>& controls) {
    return controls;
}

struct TemplatePair {
    platform::DialogTemplate english;
    platform::DialogTemplate russian;
};

TemplatePair MakePair(u32 id, std::u16string_view english, std::u16string_view russian,
                      platform::Size size, std::span<const BilingualControl> controls) {
    return {BilingualTemplate(id, english, size, controls, false),
            BilingualTemplate(id + 1, russian, size, controls, true)};
}

const TemplatePair& PairOf(u32 englishId) {
    static const TemplatePair kView =
        MakePair(kViewPageTemplate, u"View", u"Вид", platform::kPropertyPageSize,
                 kOlder ? Controls(kOlderViewControls) : Controls(kViewControls));
    static const TemplatePair kControl =
        MakePair(kControlPageTemplate, u"Control", u"Управление", platform::kPropertyPageSize,
                 kOlder ? Controls(kOlderControlControls) : Controls(kControlControls));
    static const TemplatePair kRouter = MakePair(kRouterPageTemplate, u"Router", u"Маршрут",
                                                 platform::kPropertyPageSize, kRouterControls);
    static const TemplatePair kGps =
        MakePair(kGpsPageTemplate, u"GPS", u"GPS", platform::kPropertyPageSize,
                 kOlder ? Controls(kOlderGpsControls) : Controls(kGpsControls));
    static const TemplatePair kTraffic =
        MakePair(kTrafficPageTemplate, u"Traffic Service", u"Дор. сервис",
                 platform::kPropertyPageSize, kTrafficControls);
    static const TemplatePair kKeys = MakePair(kKeyDialogTemplate, u"Button Setting",
                                               u"Установка клавиш", {220, 166}, kKeyControls);
    switch (englishId) {
        case kControlPageTemplate:
            return kControl;
        case kRouterPageTemplate:
            return kRouter;
        case kGpsPageTemplate:
            return kGps;
        case kTrafficPageTemplate:
            return kTraffic;
        case kKeyDialogTemplate:
            return kKeys;
        default:
            return kView;
    }
}

}  // namespace

const platform::DialogTemplate& SettingsTemplate(u32 englishId, i32 codePage) {
    const TemplatePair& pair = PairOf(englishId);
    return codePage == kRussianCodePage ? pair.russian : pair.english;
}

}  // namespace mv
