#include "classic_drive_context.h"

#include <cstdio>

#include "classic/draw/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/route_view.h"

namespace mv::tool {
namespace {

constexpr const char* kFixStateWords[] = {"fix", "nofix", "nosignal"};

std::string DegreesOf(const GeoPoint& point) {
    char text[64];
    std::snprintf(text, sizeof text, "%.7f\t%.7f", point.latitude * kDegreesPerRadian,
                  point.longitude * kDegreesPerRadian);
    return text;
}

void PrintLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
}

}  // namespace

ClassicDriveContext::ClassicDriveContext(bool toFinish)
    : toFinish_(toFinish), texts_(ReadPromptTexts("classic_prompts.tsv")) {}

void ClassicDriveContext::StartClock() {
    const std::lock_guard lock(mutex_);
    startTick_ = platform::TickCount();
    fixState_ = GetFixState();
}

i32 ClassicDriveContext::GuidanceStep() {
    const bool received = fixState == 2;
    const i32 answer = ToolGpsContext::GuidanceStep();
    const std::lock_guard lock(mutex_);
    FlushLocked();
    PrintStateLocked();
    if (received && quality >= 0.0f) PrintFixLocked();
    return answer;
}

void ClassicDriveContext::PrintFixLocked() {
    ++fixes_;
    const bool onRoad = toFinish_ ? matched : lastRoadEdge != 0;
    if (onRoad) ++matchedFixes_;
    const char* state = toFinish_ ? (matched ? "on" : "off") : (onRoad ? "edge" : "none");
    const bool progress = lastManeuverDistance != 0;
    const auto orDash = [progress](i64 value) {
        return progress ? std::to_string(value) : std::string("-");
    };
    GeoPoint at;
    {
        const platform::LockGuard lock(PositionLock());
        at = position;
    }
    PrintLine("fix\t" + std::to_string(Since()) + "\t" + DegreesOf(at) + "\t" +
              DegreesOf(shownPosition) + "\t" + state + "\t" + orDash(distanceToFinish) + "\t" +
              orDash(timeToFinish) + "\t" + orDash(distanceToManeuver));
}

void ClassicDriveContext::OnRouteCalculated(i32 candidate, bool made) {
    jCtxChart* chart = GetLoadedRoutingChart();
    const jRouter* router = chart != nullptr ? GetChartRouter(*chart) : nullptr;
    if (router == nullptr) return;
    const RouteView route(*router);
    char length[32];
    std::snprintf(length, sizeof length, "%.0f", route.RouteLength() * router->MetresPerUnit());
    const std::string trigger =
        candidate == kRouteRequest ? "request" : "candidate:" + std::to_string(candidate);
    const std::lock_guard lock(mutex_);
    if (made) ++routesFound_;
    PrintLine("route\t" + std::to_string(Since()) + "\t" + trigger + "\t" +
              (made ? "found" : "failed") + "\t" + std::to_string(route.Steps().size()) + "\t" +
              length);
}

void ClassicDriveContext::PlayVoicePrompt(std::string_view name, bool wait) {
    const std::lock_guard lock(mutex_);
    said_.emplace_back(name, wait);
}

void ClassicDriveContext::OnGpsDataTimeout() {
    const std::lock_guard lock(mutex_);
    PrintLine("timeout\t" + std::to_string(Since()));
}

void ClassicDriveContext::FlushLocked() {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < said_.size(); ++i) {
        if (said_[i].second) continue;
        const SaidWords whole(said_.begin() + static_cast<long>(begin),
                              said_.begin() + static_cast<long>(i) + 1);
        PrintLine("prompt\t" + std::to_string(Since()) + "\t" + FormatPrompt(whole, texts_));
        ++prompts_;
        begin = i + 1;
    }
    said_.erase(said_.begin(), said_.begin() + static_cast<long>(begin));
}

void ClassicDriveContext::PrintStateLocked() {
    if (const i32 state = GetFixState(); state != fixState_) {
        fixState_ = state;
        PrintLine("status\t" + std::to_string(Since()) + "\t" + kFixStateWords[state]);
    }
}

std::string ClassicDriveContext::Summary() {
    const std::lock_guard lock(mutex_);
    FlushLocked();
    // The first route found is no re-route.
    const u32 reroutes = routesFound_ > 0 ? routesFound_ - 1 : 0;
    return "fixes " + std::to_string(fixes_) + " matched " + std::to_string(matchedFixes_) +
           " reroutes " + std::to_string(reroutes) + " prompts " + std::to_string(prompts_);
}

}  // namespace mv::tool
