// The Router page: when to find a new route, the route's type, and the warnings.
#include <array>

#include "app/maravel_doc.h"
#include "app/resources/settings_templates.h"
#include "app/settings_pages/page_lists.h"
#include "app/settings_pages/settings_pages.h"
#include "app/ui_code_page.h"
#include "platform/text.h"

namespace mv {
namespace {

using namespace router_page;
using platform::Dialog;
using platform::DialogEvent;

constexpr std::array<i32, 7> kRerouteMetres{30, 50, 100, 200, 300, 400, 500};
constexpr std::array<LocalisedItem, 2> kPanelStyles{
    {{u"Style 1", u"Стиль 1"}, {u"Style 2", u"Стиль 2"}}};
constexpr std::array<LocalisedItem, 5> kWarningTimes{{{u"in 1 sec.", u"за 1 сек."},
                                                      {u"in 2 sec.", u"за 2 сек."},
                                                      {u"in 3 sec.", u"за 3 сек."},
                                                      {u"in 4 sec.", u"за 4 сек."},
                                                      {u"in 5 sec.", u"за 5 сек."}}};

// The route type flags (ignore speed, ignore no-turns, ignore everything) of each radio.
struct RouteTypeRadio {
    u32 id;
    u8 flags;
};
constexpr std::array<RouteTypeRadio, 4> kRouteTypes{
    {{kOptimal, 0}, {kShortest, 1}, {kEmergency, 3}, {kPedestrian, 7}}};

u8 RouteFlags(const AppContext& context) {
    return static_cast<u8>((context.routeOption1 != 0 ? 1 : 0) |
                           (context.routeOption2 != 0 ? 2 : 0) |
                           (context.routeOption3 != 0 ? 4 : 0));
}

void SetRouteFlags(AppContext& context, u8 flags) {
    context.routeOption1 = flags & 1;
    context.routeOption2 = (flags >> 1) & 1;
    context.routeOption3 = (flags >> 2) & 1;
}

void InitRouterPage(MaravelDoc& doc, Dialog& page) {
    AppContext& context = doc.context;
    for (std::size_t i = 0; i < kRerouteMetres.size(); ++i) {
        const std::u16string metres = platform::Utf8ToUtf16(std::to_string(kRerouteMetres[i]));
        page.AddComboItem(kRerouteDistance, metres + std::u16string(Localised(u" m", u" м")),
                          static_cast<i64>(i));
    }
    SelectStored(page, kRerouteDistance, context.toleranceLevel);
    for (const RouteTypeRadio& radio : kRouteTypes)
        page.CheckDlgButton(radio.id, radio.flags == RouteFlags(context));
    page.CheckDlgButton(kShowSpeed, context.showSpeed);
    FillList(page, kPanelStyle, kPanelStyles);
    SelectStored(page, kPanelStyle, context.panelStyle - 1);
    FillList(page, kWarningTime, kWarningTimes);
    SelectStored(page, kWarningTime, static_cast<i32>(context.warnTime) - 1);
    page.CheckDlgButton(kWarnNewRoute, context.warnNewRoute != 0);
}

void ApplyRouterPage(MaravelDoc& doc, Dialog& page) {
    AppContext& context = doc.context;
    const std::optional<i32> tolerance = ChosenItem(page, kRerouteDistance);
    if (tolerance && *tolerance != context.toleranceLevel) context.SetToleranceLevel(*tolerance);
    context.showSpeed = page.IsDlgButtonChecked(kShowSpeed);
    if (const std::optional<i32> style = ChosenItem(page, kPanelStyle))
        context.panelStyle = static_cast<i8>(*style + 1);
    const std::optional<i32> warning = ChosenItem(page, kWarningTime);
    context.SetRouteDefaults(warning ? static_cast<u16>(*warning + 1) : context.warnTime,
                             page.IsDlgButtonChecked(kWarnNewRoute) ? 1 : 0);
    for (const RouteTypeRadio& radio : kRouteTypes) {
        if (!page.IsDlgButtonChecked(radio.id) || radio.flags == RouteFlags(context)) continue;
        SetRouteFlags(context, radio.flags);
        if (context.GetRouteStart(nullptr) && context.GetRouteFinish(nullptr)) doc.SeekRoute(false);
    }
}

}  // namespace

platform::PropertyPage RouterSettingsPage(MaravelDoc& doc) {
    return {SettingsTemplate(kRouterPageTemplate, UiCodePage()),
            [&doc](Dialog& page, const DialogEvent& event) {
                if (event.kind == DialogEvent::Kind::kInit) InitRouterPage(doc, page);
                if (event.kind == DialogEvent::Kind::kApply) ApplyRouterPage(doc, page);
                return event.kind == DialogEvent::Kind::kInit ||
                       event.kind == DialogEvent::Kind::kApply;
            }};
}

}  // namespace mv
