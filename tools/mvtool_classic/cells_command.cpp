// mvtool-classic cells: opens a map archive in the older edition's window context and prints,
// frame by frame, which cells the window context lets go, loads and draws.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classic/draw/screen_context.h"
#include "classic/window/view_state.h"
#include "classic_commands.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "mvtool/open_failure.h"
#include "mvtool/view_options.h"
#include "offscreen_frame.h"
#include "platform/device/power_notifications.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/text/text.h"
#include "platform/window/screen.h"

namespace mv::tool {
namespace {

// The perspective value of the screen command.
constexpr f32 kPerspectiveOn = 0.2f;

// A --then LAT,LON,N: the view of a further frame.
struct NextView {
    f64 latitude = 0.0;
    f64 longitude = 0.0;
    f64 scale = 0.0;
};

NextView ParseNextView(std::string_view text) {
    const std::size_t last = text.rfind(',');
    if (last == std::string_view::npos) throw UsageError{"--then takes LAT,LON,N"};
    const auto [latitude, longitude] = ParseLatLon(text.substr(0, last), "--then");
    return {latitude, longitude,
            ParseNumber(text.substr(last + 1), "--then scale", 1.0, kLargestScale)};
}

// The line of one step: "unload NAME", "load NAME", "draw NAME" or "fail NAME read|attach|rebuild".
void PrintStep(classic::CellStep step, std::string_view member) {
    const char* verb = "fail";
    const char* failure = "";
    switch (step) {
        case classic::CellStep::kUnload:
            verb = "unload";
            break;
        case classic::CellStep::kLoad:
            verb = "load";
            break;
        case classic::CellStep::kDraw:
            verb = "draw";
            break;
        case classic::CellStep::kReadFailed:
            failure = " read";
            break;
        case classic::CellStep::kAttachFailed:
            failure = " attach";
            break;
        case classic::CellStep::kRebuildFailed:
            failure = " rebuild";
            break;
    }
    std::printf("%s %.*s%s\n", verb, static_cast<int>(member.size()), member.data(), failure);
}

}  // namespace

int RunClassicCells(Arguments& args) {
    ViewOptions view;
    std::string archivePath;
    std::vector<NextView> further;
    bool perspective = false, attachAll = false, routing = false;
    const OptionTable own{
        Switch("--perspective", "the views are in perspective", perspective),
        Valued("--then", "LAT,LON,N", "a further frame centred there at scale 1:N (again for more)",
               [&further](std::string_view value) { further.push_back(ParseNextView(value)); }),
        Switch("--attach-all", "first loads every searchable cell", attachAll),
        Switch("--routing", "loads the routing cell", routing),
    };
    ReadOptions(args, Joined({view.Options(), own}), [&archivePath](std::string_view word) {
        if (!archivePath.empty()) ThrowUnexpected(word);
        archivePath = word;
    });
    if (archivePath.empty()) throw UsageError{"cells needs an ARCHIVE"};
    view.Check("cells", platform::kLargestBitmapSide, platform::kLargestBitmapSide);
    if (!view.centreGiven || view.scale == 0.0) {
        throw UsageError{"cells needs --center LAT,LON and --scale N"};
    }

    platform::PowerNotifications power;
    classic::ScreenContext context(power);
    if (const i32 result = context.OpenDocument(platform::Utf8ToUtf16(archivePath)); result != 0) {
        ReportOpenFailure(archivePath, result);
        return 1;
    }
    const std::unique_ptr<OffscreenFrame> screen = MakeOffscreenFrame(view.width, view.height);
    if (!screen) return 1;

    if (attachAll) std::printf("attach-all %d\n", context.AttachAllCells() ? 1 : 0);
    if (routing) {
        const jCtxChart* chart = context.LoadRoutingChart();
        const i16 index = context.catalog.routingIndex;
        std::printf("routing %s\n",
                    chart != nullptr
                        ? std::string(context.catalog.cells[index].GetMemberName()).c_str()
                        : "none");
    }
    context.SetCellStepObserver(PrintStep);
    std::vector<NextView> frames{{view.latitude, view.longitude, view.scale}};
    frames.insert(frames.end(), further.begin(), further.end());
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const NextView& frame = frames[k];
        context.SetPerspective(0.0f);
        classic::PlaceView(context, {view.width, view.height,
                                     GeoPoint{frame.latitude * kRadiansPerDegree,
                                              frame.longitude * kRadiansPerDegree},
                                     frame.scale, view.rotation * kRadiansPerDegree});
        if (perspective) context.SetPerspective(kPerspectiveOn);
        std::printf("frame %zu\n", k + 1);
        context.redraw = true;
        context.Paint(screen->dc.get(), platform::Rect{0, 0, view.width, view.height});
    }
    return 0;
}

}  // namespace mv::tool
