// mvtool-classic drive: a recorded or made-up NMEA log replayed through a pseudo-terminal into
// the older edition's GPS context on a map, its two threads running, printing what the guidance
// made of each fix: the routes, the voice prompts, the receiver's state; with --frames, every
// frame painted, guidance panel and vehicle included, as a PNG.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classic/window/view_state.h"
#include "classic_commands.h"
#include "classic_drive_context.h"
#include "core/receiver/nmea_sentences.h"
#include "mvtool/drive_options.h"
#include "mvtool/route_ends.h"
#include "offscreen_frame.h"
#include "platform/files/whole_file.h"
#include "platform/images/png_file.h"
#include "platform/time/manual_clock.h"
#include "platform/time/scaled_clock.h"
#include "replay/classic_receiver.h"
#include "replay/replay_rig.h"

namespace mv::tool {
namespace {

constexpr i32 kDriveWidth = 240;
constexpr i32 kDriveHeight = 320;
constexpr f64 kDriveScale = 5000.0;
constexpr i32 kDriveReadPeriod = -100;

// The common options, and what the older edition's drive adds: a folder for every frame it
// paints and the guidance panel's style.
struct ClassicDriveOptions : DriveBasics {
    std::string framesDir;
    u8 panelStyle = 0;
};

ClassicDriveOptions ParseClassicDriveOptions(Arguments& args) {
    ClassicDriveOptions options;
    const OptionTable own{
        Valued("--frames", "DIR", "writes each frame painted into DIR", options.framesDir),
        Valued("--panel-style", "0..3", "the turn panel's style",
               [&options](std::string_view value) {
                   options.panelStyle = static_cast<u8>(ParseNumber(value, "--panel-style", 0, 3));
               }),
    };
    ReadOptions(args, Joined({DriveBasicOptions(options), own}),
                [&options](std::string_view word) { TakeDriveArchive(word, options); });
    RequireDriveBasics(options);
    return options;
}

// One line on standard error and the process ends at once: receiver threads that never end
// would hold the context's way out.
[[noreturn]] void EndDrive(const std::string& message) {
    std::fprintf(stderr, "mvtool-classic: %s\n", message.c_str());
    std::fflush(stdout);
    std::_Exit(1);
}

}  // namespace

int RunClassicDrive(Arguments& args) {
    const ClassicDriveOptions options = ParseClassicDriveOptions(args);
    const std::optional<std::vector<u8>> log = platform::ReadWholeFile(options.nmeaPath);
    if (!log) {
        std::fprintf(stderr, "mvtool-classic: cannot read %s\n", options.nmeaPath.c_str());
        return 1;
    }
    // The engine's clock from before the context is made, so that every wait of its threads
    // runs on it.
    std::unique_ptr<platform::ManualClock> manualClock;
    std::unique_ptr<platform::ScaledClock> scaledClock;
    std::unique_ptr<ReplayRig> rig;
    if (options.speedup == 0) {
        manualClock = std::make_unique<platform::ManualClock>();
        rig = std::make_unique<ReplayRig>(*manualClock, *log);
    } else {
        scaledClock =
            std::make_unique<platform::ScaledClock>(options.speedup, ReplayRig::kStartTick);
        rig = std::make_unique<ReplayRig>(*scaledClock, *log);
    }

    ClassicDriveContext context(options.to.has_value());
    if (!context.OpenRoutingMap(options.path)) return 1;
    if (!rig->ok()) EndDrive("no pseudo-terminal");
    SetRouteMode(context, options.mode);
    const GeoPoint first = FirstNmeaPosition(*log).value_or(GeoPoint{});
    classic::PlaceView(context, {kDriveWidth, kDriveHeight, first, kDriveScale, 0.0});
    if (options.to) context.SetRouteFinish(options.to->latitude, options.to->longitude);
    context.warnNewRoute = true;
    context.readPeriod = kDriveReadPeriod;
    const std::unique_ptr<OffscreenFrame> frame = MakeOffscreenFrame(kDriveWidth, kDriveHeight);
    if (!frame) return 1;
    const platform::Rect rect{0, 0, kDriveWidth, kDriveHeight};
    context.panelStyle = options.panelStyle;
    u32 frames = 0;
    bool framesWritten = true;
    const auto paint = [&] {
        if (!context.paintAsked.exchange(false)) return;
        context.Paint(frame->dc.get(), rect);
        if (options.framesDir.empty()) return;
        char name[32];
        std::snprintf(name, sizeof name, "%06u.png", frames++);
        framesWritten = platform::WritePng(std::filesystem::path(options.framesDir) / name,
                                           frame->bitmap.Pixels()) &&
                        framesWritten;
    };

    const ClassicReceiver receiver(context);
    rig->Attach(receiver);
    context.StartClock();
    if (!rig->SwitchOn(receiver)) EndDrive(rig->Failure());
    context.SetFollowGps(true, 0);
    if (!rig->Run(receiver, options.tailSeconds, paint) || !rig->SwitchOff(receiver))
        EndDrive(rig->Failure());
    paint();
    if (context.ThreadsLeft()) EndDrive("a receiver thread did not stop");
    if (!framesWritten) {
        std::fprintf(stderr, "mvtool-classic: cannot write the frames into %s\n",
                     options.framesDir.c_str());
        return 1;
    }
    std::printf("%s\n", context.Summary().c_str());
    return 0;
}

}  // namespace mv::tool
