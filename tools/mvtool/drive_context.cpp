#include "drive_context.h"

#include <cstdio>
#include <span>

#include "app/document/services/upload_transits.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/map/geometry/angle_units.h"

namespace mv::tool {
namespace {

constexpr const char* kFixStates[] = {"fix", "nofix", "nosignal"};

std::string Degrees(const GeoPoint& point) {
    char text[64];
    std::snprintf(text, sizeof text, "%.7f\t%.7f", point.latitude * kDegreesPerRadian,
                  point.longitude * kDegreesPerRadian);
    return text;
}

std::string OrDash(i32 value) {
    return value < 0 ? "-" : std::to_string(value);
}

std::string TriggerWord(const RouteAttempt& attempt) {
    switch (attempt.trigger) {
        case RouteTrigger::kRequest:
            return "request";
        case RouteTrigger::kPosition:
            return "position";
        case RouteTrigger::kCandidate:
            return "candidate:" + std::to_string(attempt.candidate);
    }
    return "?";
}

}  // namespace

DriveContext::DriveContext(platform::PowerNotifications& power, bool toFinish, bool deadReckoned)
    : ToolContext(power), toFinish_(toFinish), deadReckoned_(deadReckoned) {}

void DriveContext::StartClock() {
    const std::lock_guard lock(eventsMutex_);
    startTick_ = GetTickCount();
    fixState_ = GetFixState();
}

void DriveContext::RequestRedraw(i32 argument) {
    redraw = argument != 0;
    paintAsked = true;
    const std::lock_guard lock(eventsMutex_);
    FlushLocked();
}

void DriveContext::OnGpsDataTimeout() {
    const std::lock_guard lock(eventsMutex_);
    PrintLocked("timeout\t" + std::to_string(Since()));
}

void DriveContext::PlayVoicePrompt(std::string_view word, bool moreFollow) {
    const std::lock_guard lock(eventsMutex_);
    said_.emplace_back(word, moreFollow);
}

void DriveContext::OnTrackPoint() {
    // The GPS thread, with the processed quality just set: the state is printed after the
    // pass's other events, with their time.
    const i32 state = GetFixState();
    const std::lock_guard lock(eventsMutex_);
    if (state != fixState_) {
        fixState_ = state;
        pendingState_ = state;
    }
}

void DriveContext::OnFixProcessed(const FixPass& pass) {
    const std::lock_guard lock(eventsMutex_);
    const std::string t = std::to_string(Since());
    if (pass.kind == NewFix::kReal) {
        const char* state = toFinish_ ? (pass.routeStep >= 0 ? "on" : "off")
                                      : (pass.matchedEdge > 0 ? "edge" : "none");
        ++fixes_;
        if (toFinish_ ? pass.routeStep >= 0 : pass.matchedEdge > 0) ++matched_;
        PrintLocked("fix\t" + t + "\t" + Degrees(pass.processed) + "\t" + Degrees(pass.displayed) +
                    "\t" + state + "\t" + OrDash(pass.metresToFinish) + "\t" +
                    OrDash(pass.secondsToFinish));
    } else if (pass.kind == NewFix::kDeadReckoned && deadReckoned_) {
        PrintLocked("dr\t" + t + "\t" + Degrees(pass.processed) + "\t" + Degrees(pass.displayed));
    }
    for (std::size_t i = 0; i < std::min(pass.attemptCount, pass.attempts.size()); ++i) {
        const RouteAttempt& attempt = pass.attempts[i];
        if (attempt.found && attempt.trigger != RouteTrigger::kRequest) ++reroutes_;
        PrintLocked("route\t" + t + "\t" + TriggerWord(attempt) + "\t" +
                    (attempt.found ? "found" : "failed") + "\t" + std::to_string(attempt.steps) +
                    "\t" + std::to_string(attempt.metres));
    }
    if (pass.routeHeld) PrintLocked("route\t" + t + "\theld");
    FlushLocked();
}

i32 DriveContext::OnEdgeTransit(i32 fromEdge, i32 toEdge, i32 routeSteps) {
    // The list stays locked across the passage, so that no upload takes the record it closes
    // before it is printed.
    if (!printTransits_) return ToolContext::OnEdgeTransit(fromEdge, toEdge, routeSteps);
    const ScopedLock lock(TransitsLock());
    if (!lock.held()) return ToolContext::OnEdgeTransit(fromEdge, toEdge, routeSteps);
    const std::span<const EdgeTransit> before = EdgeTransitList();
    const std::optional<EdgeTransit> open =
        before.empty() ? std::nullopt : std::optional<EdgeTransit>(before[0]);
    const i32 answer = ToolContext::OnEdgeTransit(fromEdge, toEdge, routeSteps);
    // The passage may have moved the list: look at it afresh.
    const std::span<const EdgeTransit> list = EdgeTransitList();
    if (open && list.size() >= 2 && list[1].edge == open->edge &&
        list[1].startTime == open->startTime && list[0].startTime == list[1].endTime) {
        const EdgeTransit& closed = list[1];
        const std::lock_guard events(eventsMutex_);
        PrintLocked("transit\t" + std::to_string(Since()) + "\t" + std::to_string(closed.edge) +
                    "\t" + std::to_string(closed.startTime) + "\t" +
                    std::to_string(closed.endTime));
    }
    return answer;
}

std::optional<std::vector<ARIClient::TransitRecord>> DriveContext::TakeEdgeTransits() {
    return TakeUploadTransits(*this);
}

void DriveContext::KeepJamReports(const std::vector<ARIClient::TransitRecord>& reports) {
    KeepUploadJamReports(*this, reports);
}

void DriveContext::OnUpload(u32 taken, bool accepted) {
    const std::lock_guard lock(eventsMutex_);
    PrintLocked("upload\t" + std::to_string(Since()) + "\t" + std::to_string(taken) + "\t" +
                (accepted ? "ok" : "failed"));
}

std::string DriveContext::Summary() {
    const std::lock_guard lock(eventsMutex_);
    FlushLocked();
    return "fixes " + std::to_string(fixes_) + " matched " + std::to_string(matched_) +
           " reroutes " + std::to_string(reroutes_) + " prompts " + std::to_string(prompts_);
}

void DriveContext::FlushLocked() {
    // A prompt is whole once a word says that none follows.
    std::size_t begin = 0;
    for (std::size_t i = 0; i < said_.size(); ++i) {
        if (said_[i].second) continue;
        const SaidWords whole(said_.begin() + static_cast<long>(begin),
                              said_.begin() + static_cast<long>(i) + 1);
        PrintLocked("prompt\t" + std::to_string(Since()) + "\t" + FormatPrompt(whole, texts_));
        ++prompts_;
        begin = i + 1;
    }
    said_.erase(said_.begin(), said_.begin() + static_cast<long>(begin));
    if (pendingState_) {
        PrintLocked("status\t" + std::to_string(Since()) + "\t" + kFixStates[*pendingState_]);
        pendingState_.reset();
    }
}

void DriveContext::PrintLocked(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
}

}  // namespace mv::tool
