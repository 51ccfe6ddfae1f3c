// mvtool drive: a recorded or made-up NMEA log replayed through a pseudo-terminal into the GPS
// context on a map, with the receiver threads running, printing what the position processing
// did with each fix: the route calculations, the voice prompts, the receiver's state.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/receiver/nmea_sentences.h"
#include "drive_context.h"
#include "drive_options.h"
#include "drive_traffic.h"
#include "platform/device/power_notifications.h"
#include "platform/draw/device_context.h"
#include "platform/files/whole_file.h"
#include "platform/threads/thread_timers.h"
#include "platform/time/manual_clock.h"
#include "platform/time/scaled_clock.h"
#include "platform/window/screen.h"
#include "replay/current_receiver.h"
#include "replay/replay_rig.h"
#include "routing_map.h"
#include "tool_worker.h"

namespace mv::tool {
namespace {

constexpr i32 kWidth = 240;
constexpr i32 kHeight = 320;
constexpr f64 kStartScale = 5000.0;
constexpr i8 kAutoZoomLevel = 4;

struct DriveOptions : DriveBasics {
    std::string framesDir;
    bool perspective = false;
    bool deadReckoned = false;
    DriveTrafficOptions traffic;
};

DriveOptions ParseDriveOptions(Arguments& args) {
    DriveOptions options;
    const OptionTable own{
        Valued("--frames", "DIR", "writes a frame of each second into DIR", options.framesDir),
        Switch("--perspective", "draws the frames in perspective", options.perspective),
        Switch("--dr", "reckons the position on through a lost fix", options.deadReckoned),
    };
    ReadOptions(args,
                Joined({DriveBasicOptions(options), own, DriveTrafficOptionTable(options.traffic)}),
                [&options](std::string_view word) { TakeDriveArchive(word, options); });
    RequireDriveBasics(options);
    FinishDriveTrafficOptions(options.traffic, options.path);
    return options;
}

int Refuse(const std::string& message) {
    std::fprintf(stderr, "mvtool: %s\n", message.c_str());
    return 1;
}

}  // namespace

int RunDrive(Arguments& args) {
    const DriveOptions options = ParseDriveOptions(args);
    const std::optional<std::vector<u8>> read = platform::ReadWholeFile(options.nmeaPath);
    if (!read) return Refuse("cannot read " + options.nmeaPath);
    const std::vector<u8>& log = *read;

    // The clock is the engine's from before the context is made, so that every wait of its
    // threads runs on it.
    std::unique_ptr<platform::ManualClock> manualClock;
    std::unique_ptr<platform::ScaledClock> scaledClock;
    std::unique_ptr<ReplayRig> rig;
    if (options.speedup == 0) {
        manualClock = std::make_unique<platform::ManualClock>();
        rig = std::make_unique<ReplayRig>(*manualClock, log);
    } else {
        scaledClock =
            std::make_unique<platform::ScaledClock>(options.speedup, ReplayRig::kStartTick);
        rig = std::make_unique<ReplayRig>(*scaledClock, log);
    }

    platform::PowerNotifications power;
    DriveContext context(power, options.to.has_value(), options.deadReckoned);
    if (!OpenRoutingMap(context, options.path, options.mode)) return 1;
    if (!rig->ok()) return Refuse("no pseudo-terminal");

    context.SetScreenSize(kWidth, kHeight);
    context.SetScale(kStartScale);
    if (const std::optional<GeoPoint> first = FirstNmeaPosition(log))
        context.MoveToGeoPoint(first->latitude, first->longitude);
    context.ClearHistory();
    if (options.perspective) context.SetScreenMode(1);
    if (options.to) context.SetRouteFinish(options.to->latitude, options.to->longitude);
    context.warnNewRoute = 1;
    context.autoZoomLevel = kAutoZoomLevel;
    context.SetAutoZoom(true);

    platform::Screen screen(platform::Size{kWidth, kHeight});
    const std::unique_ptr<platform::DeviceContext> window = screen.GetDC();
    const platform::Rect rect{0, 0, kWidth, kHeight};
    u32 frames = 0;
    bool framesWritten = true;
    const auto paint = [&] {
        if (!context.paintAsked.exchange(false)) return;
        context.Paint(window.get(), rect);
        if (options.framesDir.empty()) return;
        char name[16];
        std::snprintf(name, sizeof name, "%06u.png", frames++);
        framesWritten =
            screen.WritePng(std::filesystem::path(options.framesDir) / name) && framesWritten;
    };

    // A rig that failed, or a stop that timed out, may leave receiver threads that never end,
    // which the context would wait for on its way out: the process ends at once.
    const auto endNow = [](const std::string& message) {
        Refuse(message);
        std::fflush(stdout);
        std::_Exit(1);
    };
    // The traffic worker uploads the passages of the drive from GpsOn on, with the local time
    // running from there; in lockstep each step waits until it rests too.
    const DriveTrafficOptions& traffic = options.traffic;
    ServiceOptions service = traffic.service;
    // In lockstep the clock moves only in the rig's steps, which wait for the worker to rest:
    // a wait between connect attempts on that clock would never end.
    if (manualClock) service.waitSeconds = 0;
    std::unique_ptr<ToolWorker> worker;
    if (traffic.Enabled() || traffic.localTimeGiven) {
        if (manualClock) {
            manualClock->local = manualClock->utc = traffic.localTime;
            manualClock->RunCalendar();
        } else {
            scaledClock->RunCalendar(traffic.localTime, traffic.localTime);
        }
    }
    if (traffic.Enabled()) {
        context.SetSendTrafficPeriod(traffic.periodMinutes);
        context.PrintTransits();
        worker = std::make_unique<ToolWorker>(
            service, context, MapIdentity(options.path),
            [&context](u32 taken, bool accepted) { context.OnUpload(taken, accepted); });
        if (!worker->Start()) endNow("the traffic worker did not start");
    }
    // In lockstep the thread timers are held while the receiver's threads take a step and let go
    // once they rest: a period that runs out within the step uploads after the step's passage,
    // never beside the GPS thread that closes it.
    const bool timersInLockstep = worker && manualClock;
    if (timersInLockstep) platform::HoldThreadTimers(true);
    const auto atRest = [&] {
        paint();
        if (!timersInLockstep) return;
        platform::HoldThreadTimers(false);
        if (!manualClock->WaitUntil(
                [&] { return platform::ThreadTimersResting() && worker->Resting(); },
                kReplayStallBound))
            endNow("the traffic worker did not come to rest");
        platform::HoldThreadTimers(true);
    };
    rig->Attach(CurrentReceiver(context));
    context.StartClock();
    if (!rig->SwitchOn(CurrentReceiver(context))) endNow(rig->Failure());
    {
        // Switching on resets the following, as the GPS command does: the view follows from
        // here, before the first fix. The GPS thread reads it under the view lock.
        const ScopedLock view(context.ViewLock());
        context.SetFollowGps(true, 0);
    }
    if (!rig->Run(CurrentReceiver(context), options.tailSeconds, atRest)) endNow(rig->Failure());
    if (timersInLockstep) platform::HoldThreadTimers(false);
    // What the tail left on the list goes up before the receiver stops.
    if (worker) worker->WakeAndWait();
    if (!rig->SwitchOff(CurrentReceiver(context))) endNow(rig->Failure());
    if (worker) worker->Stop();
    paint();
    if (context.ReceiverThreadsLeft()) endNow("a receiver thread did not stop");
    if (!framesWritten) return Refuse("cannot write the frames into " + options.framesDir);
    std::printf("%s\n", context.Summary().c_str());
    return 0;
}

}  // namespace mv::tool
