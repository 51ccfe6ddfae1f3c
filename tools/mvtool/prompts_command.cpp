// mvtool prompts: drives a route a fix a second and prints each manoeuvre decided and each
// voice prompt given, with the recorded texts of its words.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/route/maneuver_decision.h"
#include "core/route/prompt_words.h"
#include "core/route/route_following.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "prompt_texts.h"
#include "route_walk.h"
#include "routing_map.h"

namespace mv::tool {
namespace {

// The context of the drive: the words of the voice prompts noted as they come.
class PromptContext final : public ToolContext {
public:
    using ToolContext::ToolContext;
    void PlayVoicePrompt(std::string_view word, bool moreFollow) override {
        said.emplace_back(word, moreFollow);
    }
    SaidWords said;
};

std::string OrDash(std::string text) {
    return text.empty() ? "-" : text;
}

// A street name as the panel shows it: without a part from " (" on.
std::string StreetText(std::u16string_view name) {
    return platform::Utf16ToUtf8(name.substr(0, name.find(u" (")));
}

struct Decision {
    i32 step = -1;
    i16 kind = 0;
    bool operator==(const Decision&) const = default;
};

// Prints the manoeuvre just decided: where its junction lies, its words and streets.
void PrintManeuver(const PromptContext& context, const jRouter& router, f64 routeMetres) {
    const RouteView view(router);
    const GuidanceState& g = view.Guidance();
    const auto records = view.Junctions();
    const i32 index = g.currentStep - g.maneuverStep;
    const bool known = index >= 0 && index < static_cast<i32>(records.size());
    const u32 toFinish = known ? records[index].toFinish : 0;
    const i32 angle = known ? records[index].routeAngle : 0;
    const std::string after(ManeuverWord(g.kindAfter));
    std::printf("maneuver\t%.0f\t%s\t%d\t%d\t%s\t%s\t%s\n", routeMetres - toFinish,
                std::string(ManeuverWord(g.nextKind)).c_str(), angle, g.exitNumber,
                OrDash(after).c_str(),
                OrDash(StreetText(router.StreetOfStep(g.maneuverStep))).c_str(),
                OrDash(StreetText(context.nextStreet.data())).c_str());
}

void PrintPrompt(PromptContext& context, const PromptTexts& texts, f64 driven) {
    std::printf("prompt\t%.0f\t%s\n", driven, FormatPrompt(context.said, texts).c_str());
    context.said.clear();
}

}  // namespace

int RunPrompts(Arguments& args) {
    RouteRequest request;
    f64 speedKmh = 50.0;
    f64 warnTime = 3.0;
    const OptionTable own{
        Valued("--speed", "KMH", "the speed the route is driven at (50)",
               [&speedKmh](std::string_view value) {
                   speedKmh = ParseNumber(value, "--speed", 1.0, 500.0);
               }),
        Valued("--warn-time", "S", "the seconds of driving a prompt comes ahead (3)",
               [&warnTime](std::string_view value) {
                   warnTime = ParseNumber(value, "--warn-time", 0.0, 60.0);
               }),
    };
    ReadOptions(args, Joined({RouteOptions(request), own}),
                [&request](std::string_view word) { TakeRouteArchive(word, request); });
    RequireRoute(request, "prompts");

    platform::PowerNotifications power;
    PromptContext context(power);
    const std::optional<RoutingMap> map = OpenRoutingMap(context, request.path, request.mode);
    if (!map) return 1;
    jCtxChart* chart = map->chart;
    jPresInform* presentation = map->presentation;
    context.warnTime = static_cast<u16>(warnTime);
    if (!context.CalculateRoute(*chart, *request.from, *request.to, kNoHeading)) {
        std::printf("route\tnone\n");
        return 1;
    }
    jRouter& router = *context.GetChartRouter(*chart);
    const RouteView view(router);
    const std::vector<DoublePoint> route = RouteFromStart(*presentation);
    const f64 metresPerUnit = router.MetresPerUnit();
    const f64 routeMetres = view.RouteLength() * metresPerUnit;
    std::printf("route\t%.0f\t%d\t%zu\n", routeMetres, view.TimeToFinish(), view.Steps().size());

    const PromptTexts texts = ReadPromptTexts();
    const f64 speed = speedKmh / 3.6;
    {
        const ScopedLock lock(context.PositionLock());
        if (lock.held()) context.navigation.position.speed = speed;
    }
    const f64 tolerance = 30.0 / metresPerUnit;
    Decision shown;
    WalkPolyline(route, speed / metresPerUnit, [&](const WalkPosition& place) {
        router.UpdateGuidance(*chart, place.at.x, place.at.y, place.course, tolerance);
        context.AnnounceNextManeuver(*chart);
        const GuidanceState& g = view.Guidance();
        const Decision decision{g.maneuverStep, g.nextKind};
        if (decision != shown && g.maneuverStep >= 0 && !ManeuverWord(g.nextKind).empty()) {
            PrintManeuver(context, router, routeMetres);
            shown = decision;
        }
        if (!context.said.empty()) PrintPrompt(context, texts, place.along * metresPerUnit);
        if (!g.onRoute && g.routeHeading != kNoHeading &&
            std::abs(WrapAngles(g.routeHeading, place.course, 180.0)) < context.straightAngle) {
            router.SetOnRoute(true);
        }
    });
    return 0;
}

}  // namespace mv::tool
