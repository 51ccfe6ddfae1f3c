#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "core/draw/context/win_context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"
#include "platform/device/power_notifications.h"

namespace mv::test {

// A presentation that notes which cells were drawn, in order.
class RecordingPresentation final : public jPresentation {
public:
    RecordingPresentation(jCtxChart& chart, std::vector<u32>& draws)
        : jPresentation(chart), draws_(draws) {}
    u32 Draw(platform::HDC, i32, i32, i32, i32) override {
        draws_.push_back(Chart().BodySize());
        return 1;
    }
    bool Lock(bool) override { return true; }

private:
    std::vector<u32>& draws_;
};

// The window context with what the GPS and application contexts would add: no receiver, redraw
// requests counted, and cells drawn by a recording presentation.
class TestWinContext : public jWinContext {
public:
    explicit TestWinContext(platform::PowerNotifications& power) : jWinContext(power) {}
    // Its resumes count into a member of its own.
    ~TestWinContext() override { StopPowerThread(); }

    u32 GetGpsState() override { return gpsState; }
    void OnNewRoute() override {}
    void RequestRedraw(i32) override { ++redrawRequests; }
    jPresentation* CreateInformPresentation(jCtxChart& chart) override {
        return new RecordingPresentation(chart, draws);
    }
    void OnPowerResume() override { ++resumes; }

    u32 gpsState = 0;
    int redrawRequests = 0;
    std::atomic<int> resumes{0};
    // The body size of each cell drawn, which tells the test's cells apart.
    std::vector<u32> draws;
};

}  // namespace mv::test
