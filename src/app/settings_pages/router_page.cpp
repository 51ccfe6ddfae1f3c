// The Router page: when to find a new route, the route's type, and the warnings.
#include "app/document/maravel_doc.h"
#include "app/resources/settings_templates.h"
#include "app/settings/route_mode_bits.h"
#include "app/settings_pages/router_page_parts.h"
#include "app/settings_pages/settings_pages.h"
#include "app/shell/ui_code_page.h"

namespace mv {
namespace {

using platform::Dialog;
using platform::DialogEvent;

void InitRouterPage(MaravelDoc& doc, Dialog& page) {
    const AppContext& context = doc.context;
    InitRouterControls(page, {.toleranceLevel = context.toleranceLevel,
                              .routeFlags = RouteModeBits(context),
                              .showSpeed = context.showSpeed,
                              .panelStyle = context.panelStyle,
                              .warnTime = context.warnTime,
                              .warnNewRoute = context.warnNewRoute != 0});
}

void ApplyRouterPage(MaravelDoc& doc, Dialog& page) {
    AppContext& context = doc.context;
    const RouterPageChoice choice = ReadRouterControls(page);
    if (choice.toleranceLevel && *choice.toleranceLevel != context.toleranceLevel)
        context.SetToleranceLevel(*choice.toleranceLevel);
    context.showSpeed = choice.showSpeed;
    if (choice.panelStyle) context.panelStyle = static_cast<i8>(*choice.panelStyle);
    context.SetRouteDefaults(choice.warnTime.value_or(context.warnTime),
                             choice.warnNewRoute ? 1 : 0);
    if (!choice.routeFlags || *choice.routeFlags == RouteModeBits(context)) return;
    SetRouteFlags(context, *choice.routeFlags);
    if (context.GetRouteStart(nullptr) && context.GetRouteFinish(nullptr)) doc.SeekRoute(false);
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
