// mvtool-classic render: opens a document in the older edition's window context, places the
// view, routes on the routing cell, applies road edits and jams and puts marks and a message
// when asked, paints frames off the screen and writes the last one as a PNG.
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classic/draw/pres_inform.h"
#include "classic/draw/screen_context.h"
#include "classic/window/view_state.h"
#include "classic_commands.h"
#include "core/map/cells/chart_records.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/marks.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/route_calculation.h"
#include "mvtool/frame_options.h"
#include "mvtool/jams_file.h"
#include "mvtool/mark_options.h"
#include "mvtool/open_failure.h"
#include "mvtool/road_edit_actions.h"
#include "mvtool/view_options.h"
#include "offscreen_frame.h"
#include "platform/device/power_notifications.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/images/png_file.h"
#include "platform/text/text.h"
#include "platform/window/screen.h"
#include "routing_cell_load.h"

namespace mv::tool {
namespace {

// The perspective value of the screen command.
constexpr f32 kPerspectiveOn = 0.2f;

// What mvtool-classic render takes beyond the frame and view options.
struct ClassicRenderOptions {
    std::vector<MarkOption> marks;
    std::vector<ObjectMarkOption> objectMarks;
    std::vector<RoadEditAction> edits;
    std::optional<std::string> message;
    std::string jamsPath;
    u32 editBits = 0;
    i32 paints = 1;
    bool horizontalText = false;
    bool compass = false;
    bool coarse = false;
    bool deviceLines = false;

    OptionTable Options() {
        const OptionTable own{
            Valued("--message", "TEXT", "shows TEXT in the message line for one paint",
                   [this](std::string_view value) { message = std::string(value); }),
            Valued("--edits", "BITS",
                   "shows the road edits: 1 one-way arrows, 2 forbidden turns, 4 speed classes",
                   [this](std::string_view value) {
                       editBits = ParseNumber<u32>(value, "--edits", 0, 7);
                   }),
            Valued("--jams", "FILE", "draws the jams of a jams file", jamsPath),
            Valued("--paints", "N", "paints the frame N times",
                   [this](std::string_view value) {
                       paints = ParseNumber(value, "--paints", 1, 1000);
                   }),
            Switch("--horizontal-text", "keeps every label level", horizontalText),
            Switch("--compass", "draws the north arrow", compass),
            Switch("--coarse", "draws the map without its full detail", coarse),
            Switch("--device-lines", "widens thin solid lines as the device line mode does",
                   deviceLines),
        };
        return Joined({MarkOptions(marks, objectMarks), RoadEditOptions(edits), own});
    }
    // Edits and jams are made on the routing cell.
    bool NeedsRoutingCell() const { return editBits != 0 || !jamsPath.empty() || !edits.empty(); }
};

void AddMarks(classic::ScreenContext& context, const std::vector<MarkOption>& marks) {
    for (const MarkOption& mark : marks) {
        const std::u16string name = platform::Utf8ToUtf16(mark.name);
        const f64 latitude = mark.latitude * kRadiansPerDegree;
        const f64 longitude = mark.longitude * kRadiansPerDegree;
        if (!mark.bookmark) {
            context.AddMark(latitude, longitude, name);
        } else if (BookmarkNode* bookmark = context.AddBookmark(latitude, longitude)) {
            // Shown, and never saved: the tool writes no bookmarks file.
            SetMarkName(*bookmark, name);
            bookmark->shown = true;
        }
    }
}

// The object marks on their cells, attached by a first paint when need be; false, with a line
// on standard error, for a cell the view does not attach or a feature it does not hold.
bool AddObjectMarks(classic::ScreenContext& context, HDC dc, const platform::Rect& rect,
                    const std::vector<ObjectMarkOption>& objectMarks) {
    if (objectMarks.empty()) return true;
    const std::u16string pending(context.MessageLine());
    context.Paint(dc, rect);
    context.SetMessageLine(pending);
    for (const ObjectMarkOption& mark : objectMarks) {
        jCtxChart* chart = nullptr;
        for (const CatalogCell& cell : context.catalog.cells) {
            if (cell.GetMemberName() == mark.member) chart = cell.chart;
        }
        if (chart == nullptr || mark.feature >= chart->FeatureCount()) {
            std::fprintf(stderr, "mvtool-classic: no feature %u of a cell %s in the view\n",
                         mark.feature, mark.member.c_str());
            return false;
        }
        MarkNode* node = context.AddMark(0.0, 0.0, kObjectMarkName);
        if (node == nullptr) return false;
        node->chart = chart;
        node->geoRef = GetFeatureGeoRef(chart->GetFeature(mark.feature));
    }
    return true;
}

void PrintFrameStats(classic::ScreenContext& context, GeoPoint centre, f64 scale, f64 ms) {
    const classic::FrameCounts& counts = context.frameCounts;
    std::printf("frame cells %u features %u drawn %u labels %u ms %.1f\n", counts.cells,
                counts.portrayal.features, counts.portrayal.drawn, counts.portrayal.labels, ms);
    std::printf("view %.5f %.5f scale %.0f\n", centre.latitude / kRadiansPerDegree,
                centre.longitude / kRadiansPerDegree, scale);
    const auto line = [](const char* what, const std::u16string& text) {
        std::printf("%s %s\n", what, text.empty() ? "none" : platform::Utf16ToUtf8(text).c_str());
    };
    line("scale", context.overlayTexts.scale);
    line("message", context.overlayTexts.message);
}

void PrintRouteStats(jCtxChart& routing) {
    auto* presentation = dynamic_cast<classic::jPresInform*>(routing.presentation.get());
    if (presentation == nullptr) return;
    std::printf("route steps %d points %zu\n", presentation->Router().RouteStepCount(),
                presentation->GetRoutePolyline().size());
}

}  // namespace

int RunClassicRender(Arguments& args) {
    FrameOptions frame;
    ViewOptions view;
    ClassicRenderOptions options;
    view.width = 240;
    view.height = 320;
    ReadOptions(args, Joined({view.Options(), frame.Options(), options.Options()}),
                [&frame](std::string_view word) { frame.TakeDocument(word); });
    frame.Check("render");
    view.Check("render", platform::kLargestBitmapSide, platform::kLargestBitmapSide);
    if (!view.centreGiven) throw UsageError{"render needs --center LAT,LON"};
    std::optional<JamsFile> jams;
    if (!options.jamsPath.empty() && !(jams = ReadJamsFile(options.jamsPath))) return 1;

    platform::PowerNotifications power;
    classic::ScreenContext context(power);
    if (const i32 result = context.OpenDocument(platform::Utf8ToUtf16(frame.documentPath));
        result != 0) {
        ReportOpenFailure(frame.documentPath, result);
        return 1;
    }
    classic::PlaceView(
        context, {view.width, view.height,
                  GeoPoint{view.latitude * kRadiansPerDegree, view.longitude * kRadiansPerDegree},
                  view.scale, view.rotation * kRadiansPerDegree});
    jCtxChart* routing = nullptr;
    if (frame.route || options.NeedsRoutingCell()) {
        routing = LoadRoutingCell(context, frame.documentPath);
        if (routing == nullptr) return 1;
        if (!RunRoadEditActions(context, options.edits, false)) return 1;
    }
    if (jams) context.ApplyTrafficJams(jams->roads, jams->forward, jams->reverse);
    if (frame.route) {
        if (!CalculateRouteOnChart(context, *routing, frame.route->from, frame.route->to,
                                   kNoHeading)) {
            std::fprintf(stderr, "mvtool-classic: cannot find route\n");
            return 1;
        }
        context.SetRouteEnds(frame.route->from, frame.route->to);
    }
    GeoPoint centre;
    const ViewRect placed = context.GetViewRect();
    context.ScreenToGeo((placed.left + placed.right) / 2, (placed.top + placed.bottom) / 2, centre);
    const f64 scale = context.GetScale();
    // The plan is placed first: the perspective tilts the view it shows.
    if (frame.perspective) context.SetPerspective(kPerspectiveOn);
    if (frame.night) context.SetNightPalette(true);
    context.horizontalTexts = options.horizontalText;
    context.roadEditBits = options.editBits;
    context.compassShown = options.compass;
    context.fullDetail = !options.coarse;
    context.deviceLineMode = options.deviceLines ? 1 : 0;
    AddMarks(context, options.marks);
    if (options.message) context.SetMessageLine(platform::Utf8ToUtf16(*options.message));

    const std::unique_ptr<OffscreenFrame> screen = MakeOffscreenFrame(view.width, view.height);
    if (!screen) return 1;
    HDC dc = screen->dc.get();
    const platform::Rect rect{0, 0, view.width, view.height};
    if (!AddObjectMarks(context, dc, rect, options.objectMarks)) return 1;
    const auto start = std::chrono::steady_clock::now();
    for (i32 paint = 0; paint < options.paints; ++paint) {
        context.redraw = true;
        context.Paint(dc, rect);
    }
    const std::chrono::duration<f64, std::milli> took = std::chrono::steady_clock::now() - start;
    if (frame.stats) {
        PrintFrameStats(context, centre, scale, took.count());
        if (frame.route) PrintRouteStats(*routing);
    }
    if (!platform::WritePng(frame.outPath, screen->bitmap.Pixels())) {
        std::fprintf(stderr, "mvtool-classic: cannot write %s\n", frame.outPath.c_str());
        return 1;
    }
    return 0;
}

}  // namespace mv::tool
