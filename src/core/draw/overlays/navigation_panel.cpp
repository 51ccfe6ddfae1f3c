// What the navigation panel says: its texts, its numbers, and the request gathered from the
// guidance state.
#include "core/draw/overlays/navigation_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/scoped_presentation_lock.h"
#include "core/map/geometry/rounding.h"
#include "core/route/route_records.h"
#include "core/route/route_view.h"

namespace mv {
namespace {

constexpr PanelTexts kEnglish{u"km",          u"km/h",
                              u"hour:min",    u"<no name street>",
                              u"<Off route>", u"<Route not found>",
                              u"<No fix>",    u"<No GPS signal>"};
constexpr PanelTexts kRussian{u"км",
                              u"км/ч",
                              u"час:мин",
                              u"улица без названия",
                              u"<Вне маршрута>",
                              u"<Маршрут не найден>",
                              u"<Нет позиции GPS>",
                              u"<Нет сигнала GPS>"};

// The junction the finish symbol stands for: no branches and nothing beyond it.
constexpr Maneuver kFinishMarker{};

std::u16string Widen(const char* text) {
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

// A street name of the guidance (up to its terminating 0).
std::u16string_view StreetName(const std::array<char16_t, jContext::kStreetNameSize>& name) {
    const auto end = std::find(name.begin(), name.end(), u'\0');
    return {name.data(), static_cast<std::size_t>(end - name.begin())};
}

}  // namespace

const PanelTexts& PanelTextsFor(u32 codePage) {
    return codePage == 1251 ? kRussian : kEnglish;
}

std::u16string PanelDistanceText(i32 metres) {
    char text[24];
    if (metres < 1000) {
        std::snprintf(text, sizeof text, "%d", metres);
    } else if (metres < 10000) {
        std::snprintf(text, sizeof text, "%d.%d", metres / 1000, (metres / 100) % 10);
    } else {
        std::snprintf(text, sizeof text, "%d", metres / 1000);
    }
    return Widen(text);
}

std::u16string PanelFinishText(i32 metres, const PanelTexts& texts) {
    std::u16string text = PanelDistanceText(metres) + u" ";
    if (metres < 1000) {
        text += texts.distanceUnit.substr(1, 1);
    } else {
        text += texts.distanceUnit;
    }
    return text;
}

std::u16string PanelTimeText(i32 seconds, bool minuteMark) {
    char text[32];
    if (seconds == 0) {
        std::snprintf(text, sizeof text, "--:--");
    } else {
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 3600, (seconds / 60) % 60);
    }
    return Widen(text) + (minuteMark ? u"'" : u"");
}

std::u16string PanelSpeedText(i32 speed) {
    char text[24];
    std::snprintf(text, sizeof text, "%d", SaturateToInt(speed * 3.6 + 0.5));
    return Widen(text);
}

i32 PanelClamp(u32 value) {
    return static_cast<i32>(std::min<u32>(value, std::numeric_limits<i32>::max()));
}

i32 PanelSpeed(f64 metresPerSecond) {
    return SaturateToInt(metresPerSecond + 0.5);
}

std::optional<NavigationPanelRequest> jDrawContext::NavigationPanelFor() {
    NavigationPanelRequest request;
    const i32 fixState = GetFixState();
    if (const std::optional<NavPosition> p = ProcessedPosition(); p && fixState == 0) {
        request.speed = std::max(PanelSpeed(p->speed), 0);
    }
    bool routeEndsSet = false;
    bool routeFailed = false;
    PromptState prompt;
    {
        const ScopedLock view(ViewLock());
        if (!view.held()) return std::nullopt;
        routeEndsSet = navigation.routeStart.latitude < NavigationState::kUnsetLatitude &&
                       navigation.routeFinish.latitude < NavigationState::kUnsetLatitude;
        routeFailed = navigation.routeFailureTick.has_value();
        prompt = navigation.prompt;
    }
    jCtxChart* chart = GetLoadedRoutingChart();
    if (chart == nullptr) return std::nullopt;
    // The street texts and the guidance change with each fix under this lock.
    const ScopedPresentationLock lock(*chart);
    if (!lock.held()) return std::nullopt;
    const PanelTexts& texts = PanelTextsFor(displayCodePage);
    jRouter* router = GetChartRouter(*chart);
    // At the finish nothing is left to the next manoeuvre, yet the route is still followed: the
    // panel shows the finish reached rather than the whole route's length off it.
    const bool atFinish = routeEndsSet && router != nullptr && RouteView(*router).AtFinish();
    if (prompt.maneuverDistance != 0 || atFinish) {
        request.distanceToManeuver = PanelClamp(prompt.maneuverDistance);
        const std::u16string_view next = StreetName(nextStreet);
        request.headlineText =
            next.empty() ? std::u16string(texts.noNameStreet) : ConvertDisplayText(next);
        const std::u16string_view current = StreetName(currentStreet);
        if (fixState == 0 && !current.empty()) request.streetText = ConvertDisplayText(current);
        if (router != nullptr) {
            const RouteView route(*router);
            const GuidanceState& guidance = route.Guidance();
            request.distanceToFinish = std::max(guidance.distanceToFinish, 0);
            request.timeToFinish = std::max(guidance.timeToFinish, 0);
            request.maneuverKind = guidance.nextKind;
            // The record of the manoeuvre, when the guidance's index names one of the list.
            const i64 record = i64{guidance.currentStep} - guidance.maneuverStep;
            const std::span<const Maneuver> junctions = route.Junctions();
            if (guidance.maneuverStep >= 0 && record >= 0 &&
                record < static_cast<i64>(junctions.size())) {
                request.maneuver = &junctions[static_cast<std::size_t>(record)];
            } else if (atFinish) {
                // The junctions passed are gone by now; the finish's symbol needs none of them.
                request.maneuver = &kFinishMarker;
            }
        }
        return request;
    }
    if (!routeEndsSet) return std::nullopt;
    const f64 length = router != nullptr ? RouteView(*router).RouteLength() : 0.0;
    request.distanceToFinish =
        std::max(RoundToInt(length / (chart->GetGeoParameter() * 1000.0) * chart->GetScale()), 0);
    switch (fixState) {
        case 1:
            request.headlineText = texts.noFix;
            request.maneuverKind = kPanelNoFix;
            break;
        case 2:
            request.headlineText = texts.noSignal;
            request.maneuverKind = kPanelNoSignal;
            break;
        default:
            request.headlineText = routeFailed ? texts.routeNotFound : texts.offRoute;
            request.maneuverKind = kPanelOffRoute;
            break;
    }
    return request;
}

void jDrawContext::DrawNavigationStatus(HDC dc) {
    // The request points into the guidance's junctions: the position processing may not change
    // them before the panel is drawn. The view lock, which the request reads under, is taken
    // before the presentation's, as the position processing takes them.
    const ScopedLock view(ViewLock());
    if (!view.held()) return;
    const ScopedPresentationLock lock(GetLoadedRoutingChart());
    if (!lock.held()) return;
    if (const std::optional<NavigationPanelRequest> request = NavigationPanelFor()) {
        DrawNavigationPanel(dc, *request);
    }
}

}  // namespace mv
