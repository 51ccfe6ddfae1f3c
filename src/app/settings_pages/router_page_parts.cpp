#include "app/settings_pages/router_page_parts.h"

#include <array>
#include <string>

#include "app/resources/settings_templates.h"
#include "app/settings_pages/page_lists.h"
#include "app/shell/ui_code_page.h"
#include "platform/text/text.h"

namespace mv {
namespace {

using namespace router_page;
using platform::Dialog;

constexpr std::array<i32, 7> kRerouteMetres{30, 50, 100, 200, 300, 400, 500};
constexpr std::array<LocalisedItem, 2> kPanelStyles{
    {{u"Style 1", u"Стиль 1"}, {u"Style 2", u"Стиль 2"}}};
constexpr std::array<LocalisedItem, 5> kWarningTimes{{{u"in 1 sec.", u"за 1 сек."},
                                                      {u"in 2 sec.", u"за 2 сек."},
                                                      {u"in 3 sec.", u"за 3 сек."},
                                                      {u"in 4 sec.", u"за 4 сек."},
                                                      {u"in 5 sec.", u"за 5 сек."}}};

// The route type flags of each radio.
struct RouteTypeRadio {
    u32 id;
    u8 flags;
};
constexpr std::array<RouteTypeRadio, 4> kRouteTypes{
    {{kOptimal, 0}, {kShortest, 1}, {kEmergency, 3}, {kPedestrian, 7}}};

}  // namespace

void InitRouterControls(Dialog& page, const RouterPageValues& values) {
    for (std::size_t i = 0; i < kRerouteMetres.size(); ++i) {
        const std::u16string metres = platform::Utf8ToUtf16(std::to_string(kRerouteMetres[i]));
        page.AddComboItem(kRerouteDistance, metres + std::u16string(Localised(u" m", u" м")),
                          static_cast<i64>(i));
    }
    SelectStored(page, kRerouteDistance, values.toleranceLevel);
    for (const RouteTypeRadio& radio : kRouteTypes)
        page.CheckDlgButton(radio.id, radio.flags == values.routeFlags);
    page.CheckDlgButton(kShowSpeed, values.showSpeed);
    FillList(page, kPanelStyle, kPanelStyles);
    SelectStored(page, kPanelStyle, values.panelStyle - 1);
    FillList(page, kWarningTime, kWarningTimes);
    SelectStored(page, kWarningTime, static_cast<i32>(values.warnTime) - 1);
    page.CheckDlgButton(kWarnNewRoute, values.warnNewRoute);
}

RouterPageChoice ReadRouterControls(Dialog& page) {
    RouterPageChoice choice;
    choice.toleranceLevel = ChosenItem(page, kRerouteDistance);
    for (const RouteTypeRadio& radio : kRouteTypes) {
        if (page.IsDlgButtonChecked(radio.id)) choice.routeFlags = radio.flags;
    }
    choice.showSpeed = page.IsDlgButtonChecked(kShowSpeed);
    if (const std::optional<i32> style = ChosenItem(page, kPanelStyle))
        choice.panelStyle = *style + 1;
    if (const std::optional<i32> warning = ChosenItem(page, kWarningTime))
        choice.warnTime = static_cast<u16>(*warning + 1);
    choice.warnNewRoute = page.IsDlgButtonChecked(kWarnNewRoute);
    return choice;
}

void SetRouteFlags(jContext& context, u8 flags) {
    context.routeOption1 = flags & 1;
    context.routeOption2 = (flags >> 1) & 1;
    context.routeOption3 = (flags >> 2) & 1;
}

}  // namespace mv
