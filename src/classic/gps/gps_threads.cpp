// Switching the older edition's GPS on and off: the port, the GPS thread that runs the guidance
// on each fix and the COM-port thread that reads the receiver.
#include <chrono>

#include "classic/gps/gps_context.h"
#include "core/receiver/receiver_port.h"
#include "platform/threads/kept_thread.h"
#include "platform/time/clock.h"

namespace mv::classic {
namespace {

using namespace std::chrono_literals;

constexpr auto kComPortThreadStop = 5000ms;
constexpr auto kGpsThreadStop = 15000ms;
// The older edition opens its port once, without a Bluetooth radio to wait for.
constexpr i32 kOneOpenAttempt = 1;

}  // namespace

i32 jGPSContext::OpenComPort() {
    if (Port() != nullptr) return 1;
    std::shared_ptr<platform::SerialPort> port =
        OpenReceiverPort(openPort, comPort, baudIndex, kOneOpenAttempt);
    if (!port) return 0;
    sentences.Drop();
    const platform::LockGuard lock(portMutex_);
    port_ = std::move(port);
    return 1;
}

i32 jGPSContext::CloseComPort() {
    {
        const platform::LockGuard lock(portMutex_);
        port_.reset();
    }
    sentences.Drop();
    return 1;
}

i32 jGPSContext::GpsOn() {
    if (running) return 1;
    // A thread left by an earlier stop still runs context code: no second set beside it.
    if (ThreadsLeft()) return 0;
    if (OpenComPort() == 0) return 0;
    ResetPositionState();
    running = true;
    if (readPeriod < 0) StartThreads();
    if (running) OnGpsStarted();
    return running ? 1 : 0;
}

void jGPSContext::GpsOff() {
    if (!running) return;
    OnGpsStopped();
    running = false;
    if (readPeriod < 0) StopGpsThreads();
    CloseComPort();
    ResetPositionState();
    RequestRedraw(1);
}

i32 jGPSContext::StartThreads() {
    if (GetGpsState() == 0 || comPortThread_) return 0;
    running = true;
    gpsThread_ = std::make_unique<platform::Thread>("GPS", [this] { GpsThreadLoop(); });
    if (!gpsThread_->Resume()) {
        running = false;
        gpsThread_.reset();
        CloseComPort();
        ResetPositionState();
        return 0;
    }
    comPortThread_ = std::make_unique<platform::Thread>("COM-port", [this] { ReaderLoop(); });
    if (!comPortThread_->Resume()) {
        running = false;
        // The GPS thread that already runs wakes up and ends.
        dataEvent.Set();
        comPortThread_.reset();
        platform::StopOrKeep(gpsThread_, kGpsThreadStop);
        CloseComPort();
        ResetPositionState();
    }
    return running ? 1 : 0;
}

i32 jGPSContext::StopGpsThreads() {
    if (GetGpsState() == 0) return 0;
    running = false;
    // A COM-port thread that did not end cannot wake the GPS thread: the stop does.
    if (!platform::StopOrKeep(comPortThread_, kComPortThreadStop)) dataEvent.Set();
    platform::StopOrKeep(gpsThread_, kGpsThreadStop);
    return 1;
}

bool jGPSContext::ThreadsLeft() {
    const bool comPortLeft = platform::KeptThreadRuns(comPortThread_);
    const bool gpsLeft = platform::KeptThreadRuns(gpsThread_);
    return comPortLeft || gpsLeft;
}

void jGPSContext::ResetPositionState() {
    fixQuality = -3.0f;
    quality = -3.0f;
    fixState = 0;
    fixCourse = kNoHeading;
    course = kNoHeading;
    previousSpeed = 0.0;
    fixSpeed = 0.0;
    speed = 0.0;
    {
        const platform::LockGuard lock(positionLock_);
        position = {};
        shownPosition = {};
        predictedPosition = {};
    }
    markerPoint = IntPoint{};
    predictedPoint = IntPoint{};
    previousFixTime = 0;
    fixTime = 0;
    positionState = 0;
    SetFollowGps(false, 0);
    dataSeen = false;
}

void jGPSContext::ReaderLoop() {
    lastReportTime = 0;
    sentences.Drop();
    const i32 period = readPeriod;
    while (running) {
        if (period <= -2) platform::Sleep(static_cast<u32>(-period));
        ReadGpsData();
    }
    dataEvent.Set();
}

void jGPSContext::GpsThreadLoop() {
    while (running) {
        dataEvent.Wait();
        if (!running) return;
        // During an arrow-key scroll the fix waits for the next wake-up.
        if (fixState != 0 && !scrolling && GuidanceStep() != 0) RequestRedraw(1);
    }
}

}  // namespace mv::classic
