// The older Router page: when to find a new route, the route's type, and the warnings.
#include "app/resources/settings_templates.h"
#include "app/settings/route_mode_bits.h"
#include "app/settings_pages/classic/classic_settings_sheet.h"
#include "app/settings_pages/router_page_parts.h"
#include "app/shell/ui_code_page.h"
#include "app/view/classic/classic_app_context.h"

namespace mv::classic {
namespace {

using platform::Dialog;
using platform::DialogEvent;

void InitRouterPage(const SettingsSheetHost& host, Dialog& page) {
    const AppContext& context = host.context;
    InitRouterControls(page, {.toleranceLevel = context.toleranceLevel,
                              .routeFlags = RouteModeBits(context),
                              .showSpeed = host.kept.showSpeed,
                              .panelStyle = host.kept.panelStyle,
                              .warnTime = context.warnTime,
                              .warnNewRoute = context.warnNewRoute});
}

void ApplyRouterPage(SettingsSheetHost& host, Dialog& page) {
    AppContext& context = host.context;
    const RouterPageChoice choice = ReadRouterControls(page);
    if (choice.toleranceLevel && *choice.toleranceLevel != context.toleranceLevel)
        context.SetToleranceLevel(static_cast<i8>(*choice.toleranceLevel));
    host.kept.showSpeed = choice.showSpeed;
    if (choice.panelStyle) host.kept.panelStyle = *choice.panelStyle;
    context.SetRouteDefaults(choice.warnTime.value_or(context.warnTime),
                             choice.warnNewRoute ? 1 : 0);
    // The guidance announces new routes by its own flag.
    context.SetWarnings(context.warnDistance, context.warnAngle, context.warnPassedTurn,
                        choice.warnNewRoute);
    if (!choice.routeFlags || *choice.routeFlags == RouteModeBits(context)) return;
    SetRouteFlags(context, *choice.routeFlags);
    if (context.GetRouteStart(nullptr) && context.GetRouteFinish(nullptr) && host.seekRoute)
        host.seekRoute();
}

}  // namespace

platform::PropertyPage ClassicRouterPage(SettingsSheetHost& host) {
    return {SettingsTemplate(kRouterPageTemplate, UiCodePage()),
            [&host](Dialog& page, const DialogEvent& event) {
                if (event.kind == DialogEvent::Kind::kInit) InitRouterPage(host, page);
                if (event.kind == DialogEvent::Kind::kApply) ApplyRouterPage(host, page);
                return event.kind == DialogEvent::Kind::kInit ||
                       event.kind == DialogEvent::Kind::kApply;
            }};
}

}  // namespace mv::classic
