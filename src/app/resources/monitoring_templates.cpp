#include "app/resources/monitoring_templates.h"

#include <array>

#include "app/resources/bilingual_template.h"
#include "app/shell/ui_code_page.h"

namespace mv {
namespace {

using enum platform::DialogControl::Kind;
using platform::kIdStatic;
using namespace monitoring_dialog;

// The dialog was laid out in dialog units of its 8-point "Tahoma": four to a character's
// width of 6 pixels and eight to a line of 13.
constexpr platform::Rect Units(i32 x, i32 y, i32 width, i32 height) {
    return {x * 6 / 4, y * 13 / 8, (x + width) * 6 / 4, (y + height) * 13 / 8};
}

// The drop-down lists are as high as a label closed; their lists drop to fit their items. OK and
// Cancel, which the device gives a dialog in its caption, sit in a row under the lists, as on the
// program's other dialogs, the dialog a row higher for them.
constexpr std::array<BilingualControl, 11> kMonitoringControls{{
    {kCheck, kEnabled, Units(4, 4, 152, 10), u"Monitoring Enabled", u"Мониторинг включен"},
    {kGroup, kIdStatic, Units(4, 18, 152, 113), u"Under Review", u"Список наблюдаемых"},
    {kList, kTargets, Units(7, 30, 94, 98), u"", u"", platform::kStyleSorted},
    {kButton, kRefresh, Units(103, 30, 50, 14), u"Refresh", u"Обновить"},
    {kButton, kShowOnMap, Units(103, 47, 50, 14), u"Show on map", u"Показать"},
    {kText, kIdStatic, Units(4, 135, 98, 12), u"Get position every:", u"Обновлять каждые:",
     platform::kStyleRightCentred},
    {kCombo, kInterval, Units(106, 135, 50, 12), u"", u""},
    {kText, kIdStatic, Units(4, 150, 98, 12), u"Track length:", u"Длина трека:",
     platform::kStyleRightCentred},
    {kCombo, kTrackLength, Units(106, 150, 50, 12), u"", u""},
    {kButton, platform::kIdOk, Units(35, 168, 40, 12), u"OK", u"OK"},
    {kButton, platform::kIdCancel, Units(85, 168, 40, 12), u"Cancel", u"Отмена"},
}};

constexpr std::array<MonitoringChoice, 6> kIntervals{{
    {u"None", u"Нет", 0},
    {u"1 minute", u"1 минута", 60},
    {u"5 minutes", u"5 минут", 300},
    {u"10 minutes", u"10 минут", 600},
    {u"15 minutes", u"15 минут", 900},
    {u"30 minutes", u"30 минут", 1800},
}};

constexpr std::array<MonitoringChoice, 16> kTrackLengths{{
    {u"None", u"Нет", 0},
    {u"1 minute", u"1 минута", 1},
    {u"5 minutes", u"5 минут", 5},
    {u"10 minutes", u"10 минут", 10},
    {u"15 minutes", u"15 минут", 15},
    {u"30 minutes", u"30 минут", 30},
    {u"1 hour", u"1 час", 60},
    {u"2 hours", u"2 часа", 120},
    {u"4 hours", u"4 часа", 240},
    {u"8 hours", u"8 часов", 480},
    {u"12 hours", u"12 часов", 720},
    {u"1 day", u"1 день", 1440},
    {u"2 days", u"2 дня", 2880},
    {u"1 week", u"1 неделя", 10080},
    {u"2 weeks", u"2 недели", 20160},
    {u"4 weeks", u"4 недели", 40320},
}};

platform::DialogTemplate MakeMonitoringTemplate(u32 id, std::u16string_view caption, bool russian) {
    const platform::Rect whole = Units(0, 0, 160, 183);
    return BilingualTemplate(id, caption, {whole.right, whole.bottom}, kMonitoringControls,
                             russian);
}

}  // namespace

const platform::DialogTemplate kEnglishMonitoringTemplate =
    MakeMonitoringTemplate(303, u"Monitoring", false);
const platform::DialogTemplate kRussianMonitoringTemplate =
    MakeMonitoringTemplate(304, u"Мониторинг", true);

const platform::DialogTemplate& MonitoringTemplateFor(i32 codePage) {
    return codePage == kRussianCodePage ? kRussianMonitoringTemplate : kEnglishMonitoringTemplate;
}

std::span<const MonitoringChoice> MonitoringIntervalChoices() {
    return kIntervals;
}

std::span<const MonitoringChoice> MonitoringTrackLengthChoices() {
    return kTrackLengths;
}

}  // namespace mv
