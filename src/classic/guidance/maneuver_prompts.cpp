// The older edition's voice prompts: a distance stage and the manoeuvre's words once per
// manoeuvre after the vehicle has driven a little with the road, the words alone within the warn
// distance, and the new route.
#include <array>
#include <cstdio>
#include <string_view>

#include "classic/gps/gps_context.h"
#include "classic/route/route_progress.h"
#include "platform/time/clock.h"

namespace mv::classic {
namespace {

// The distance stages: below 75 m 50, below 175 m 100, and so on to 500.
struct DistanceStage {
    i32 below;
    i32 stage;
};
constexpr std::array<DistanceStage, 5> kStages = {
    {{75, 50}, {175, 100}, {275, 200}, {375, 300}, {475, 400}}};
constexpr i32 kLastStage = 500;
// From this distance on no distance prompt is due.
constexpr i32 kFarthestPrompt = 575;

i32 StageOf(i32 distance) {
    for (const DistanceStage& s : kStages) {
        if (distance < s.below) return s.stage;
    }
    return kLastStage;
}

// The word of one of the four manoeuvre bits (in the low four); empty for anything else.
std::string_view TurnWord(u32 bit) {
    switch (bit) {
        case kTurnRight:
            return "Right";
        case kTurnLeft:
            return "Left";
        case kKeepRight:
            return "KeepRight";
        case kKeepLeft:
            return "KeepLeft";
        default:
            return {};
    }
}

}  // namespace

void jGPSContext::OnEdgeTransit(i32 distance, u32 kind, i32 maneuverEdge, i32 edgeNow) {
    if (edgeNow != routeEdge) {
        if (maneuverEdge != lastAnnouncedEdge) lastAnnouncedEdge = 0;
        OnEdgeTransit(routeEdge, edgeNow, 1);
        previousRouteEdge = routeEdge;
        routeEdge = edgeNow;
        aligned = false;
    }
    if (BuildPromptName(distance, kind, maneuverEdge) == 0 && distance > 0 &&
        distance <= warnDistance && lastAnnouncedEdge == 0) {
        lastAnnouncedEdge = maneuverEdge;
        SelectTurnWord(kind);
    }
}

i32 jGPSContext::BuildPromptName(i32 distance, u32 kind, i32 maneuverEdge) {
    if (promptedEdge == maneuverEdge || !aligned) return 0;
    const u32 now = platform::TickCount();
    if (promptStartTick == 0) {
        travelled = 0.0;
        promptPreviousSpeed = speed;
        promptStartTick = now;
        return 0;
    }
    travelled += (speed + promptPreviousSpeed) * (now - promptStartTick) * 0.0005;
    if (travelled < warnDistance) {
        promptPreviousSpeed = speed;
        promptStartTick = now;
        return 0;
    }
    if (distance <= warnDistance || distance >= kFarthestPrompt) return 0;
    const i32 stage = StageOf(distance);
    if (stage <= warnDistance) return 0;
    promptStartTick = 0;
    promptedEdge = maneuverEdge;
    if ((kind & (kKeepRight | kKeepLeft)) == 0) {
        char name[16];
        std::snprintf(name, sizeof name, "in%04d", stage);
        PlayVoicePrompt(name, true);
        SelectTurnWord(kind);
    }
    return 1;
}

void jGPSContext::SelectTurnWord(u32 kind) {
    if (kind == kFinishKind) {
        PlayVoicePrompt("Finish", false);
        return;
    }
    const std::string_view first = TurnWord(kind & 0xF);
    if (first.empty() || (kind & ~0xFFu) != 0) return;
    const u32 following = kind >> kThenShift;
    if (following == 0) {
        PlayVoicePrompt(first, false);
        return;
    }
    const std::string_view then = TurnWord(following);
    if (then.empty()) return;
    PlayVoicePrompt(first, true);
    PlayVoicePrompt("Then", true);
    PlayVoicePrompt(then, false);
}

void jGPSContext::OnNewRoute() {
    if (warnNewRoute && warnDistance != 0) PlayVoicePrompt("NewRoute", false);
}

}  // namespace mv::classic
