// Switching the GPS on and off: the COM-port thread that reads the receiver and the GPS thread
// that processes each fix, their start and their stop.
#include <chrono>

#include "core/draw/context/scoped_context_lock.h"
#include "core/gps/gps_context.h"
#include "platform/threads/kept_thread.h"
#include "platform/time/clock.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

constexpr auto kComPortStopTimeout = 5000ms;
constexpr auto kGpsStopTimeout = 15000ms;

}  // namespace

bool jGPSContext::GpsOn() {
    if (navigation.receiverRunning) return true;
    // A thread left by an earlier stop still runs context code: no second set beside it.
    if (ThreadsLeft()) return false;
    SwitchBluetoothOn();
    if (!OpenComPort()) {
        SwitchBluetoothOff();
        return false;
    }
    ResetPositionState();
    navigation.receiverRunning = true;
    StartGpsThreads();
    if (navigation.receiverRunning) OnGpsStarted();
    return navigation.receiverRunning;
}

void jGPSContext::GpsOff(i32 argument) {
    if (!navigation.receiverRunning) return;
    OnGpsStopped(argument);
    navigation.receiverRunning = false;
    StopGpsThreads();
    CloseComPort();
    SwitchBluetoothOff();
    ResetPositionState();
    // The route is dropped and its finish kept: the route is calculated again from the first
    // fix of the next start.
    if (GeoPoint finish; GetRouteFinish(&finish)) {
        ClearRoute();
        SetRouteFinish(finish.latitude, finish.longitude);
    }
    RequestRedraw(1);
}

bool jGPSContext::StartGpsThreads() {
    if (GetGpsState() == 0 || comPortThread_) return false;
    navigation.receiverRunning = true;
    gpsThread_ = std::make_unique<platform::Thread>("GPS", [this] { GpsThreadLoop(); });
    if (!gpsThread_->Resume()) {
        navigation.receiverRunning = false;
        gpsThread_.reset();
        CloseComPort();
        ResetPositionState();
    } else {
        comPortThread_ =
            std::make_unique<platform::Thread>("COM-port", [this] { ComPortThreadLoop(); });
        if (!comPortThread_->Resume()) {
            navigation.receiverRunning = false;
            // The GPS thread that already runs wakes up and ends.
            dataEvent.Set();
            comPortThread_.reset();
            platform::StopOrKeep(gpsThread_, kGpsStopTimeout);
            CloseComPort();
            ResetPositionState();
        }
    }
    if (GetRouteFinish(nullptr)) {
        // The GPS thread runs already and reads the request under the view lock.
        const ScopedLock view(ViewLock());
        if (view.held()) navigation.routeCalculationRequested = true;
    }
    return navigation.receiverRunning;
}

i32 jGPSContext::StopGpsThreads() {
    if (GetGpsState() == 0) return 0;
    navigation.receiverRunning = false;
    // A COM-port thread that did not end cannot wake the GPS thread: the stop does.
    if (!platform::StopOrKeep(comPortThread_, kComPortStopTimeout)) dataEvent.Set();
    platform::StopOrKeep(gpsThread_, kGpsStopTimeout);
    if (autoZoom) {
        SetScale(AutoZoomScale(autoZoomLevel, 0.0, autoZoomSpeed, GetScale()));
        autoZoomSpeed = 0.0;
    }
    return 1;
}

bool jGPSContext::ThreadsLeft() {
    const bool comPortLeft = platform::KeptThreadRuns(comPortThread_);
    const bool gpsLeft = platform::KeptThreadRuns(gpsThread_);
    return comPortLeft || gpsLeft;
}

void jGPSContext::ComPortThreadLoop() {
    lastSilenceReport = 0;
    sentences.Drop();
    const u32 interval = pollInterval;
    while (navigation.receiverRunning) {
        platform::Sleep(interval);
        ReadGpsData();
    }
    dataEvent.Set();
}

void jGPSContext::GpsThreadLoop() {
    while (navigation.receiverRunning) {
        dataEvent.Wait();
        if (!navigation.receiverRunning) return;
        // During a scroll the fix waits for the next wake-up.
        if (navigation.fix.Flag() != NewFix::kNone && !scrolling && ProcessFix()) RequestRedraw(1);
    }
}

void jGPSContext::ShutDownReceiver() {
    if (navigation.receiverRunning) {
        navigation.receiverRunning = false;
        jGPSContext::StopGpsThreads();
    }
    // Threads left by a stop still use the context: it lives until they have ended.
    for (auto* thread : {&comPortThread_, &gpsThread_}) {
        if (*thread) (*thread)->WaitForEnd();
        thread->reset();
    }
    jGPSContext::CloseComPort();
}

}  // namespace mv
