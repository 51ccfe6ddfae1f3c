// mvtool render's overlays: the options that put a vehicle, marks and a message over the map,
// and the lines --stats prints about them.
#include "overlay_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/draw/overlays/navigation_panel.h"
#include "core/map/cells/chart_records.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/map_catalog.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/router.h"
#include "platform/text/code_page.h"
#include "platform/text/text.h"
#include "platform/time/manual_clock.h"
#include "routing_map.h"

namespace mv::tool {
namespace {

VehicleFix ParseVehicle(std::string_view text) {
    const std::vector<std::string_view> fields = SplitFields(text, 4);
    if (fields.size() != 4) throw UsageError{"--vehicle takes LAT,LON,COURSE,SPEED"};
    VehicleFix fix;
    fix.latitude = ParseNumber(fields[0], "--vehicle latitude", -kLatitudeLimit, kLatitudeLimit);
    fix.longitude =
        ParseNumber(fields[1], "--vehicle longitude", -kLongitudeLimit, kLongitudeLimit);
    if (fields[2] != "-") fix.course = ParseNumber(fields[2], "--vehicle course", -360.0, 360.0);
    fix.speed = ParseNumber(fields[3], "--vehicle speed", 0.0, 1000.0);
    return fix;
}

// The attached chart of the document's cell in `member` (letter case aside); null when the
// document has no such cell or it is not loaded.
jCtxChart* AttachedCell(ToolContext& context, std::string_view member) {
    const auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const CatalogCell& cell : context.catalog.cells) {
        if (same(cell.GetMemberName(), member)) return cell.chart;
    }
    return nullptr;
}

std::string Quoted(std::u16string_view text) {
    return "\"" + platform::Utf16ToUtf8(text) + "\"";
}

}  // namespace

OptionTable OverlayOptions::Options() {
    OptionTable table{
        Valued("--vehicle", "LAT,LON,COURSE,SPEED",
               "a fix of the vehicle, a second after the one before (COURSE - for none, SPEED in "
               "m/s)",
               [this](std::string_view value) { fixes.push_back(ParseVehicle(value)); }),
        Valued("--gps", "HDOP|nofix|nosignal",
               "the receiver's precision at the fixes, or the fix or the signal lost after them",
               [this](std::string_view value) {
                   if (value == "nofix") {
                       lostQuality = -1.0;
                   } else if (value == "nosignal") {
                       lostQuality = -1.5;
                   } else {
                       hdop = ParseNumber(value, "--gps", 0.0, 100.0);
                   }
               }),
        Switch("--follow", "the view follows the vehicle", follow),
        Switch("--north-up", "keeps north up while following", northUp),
        Switch("--auto-zoom", "zooms with the vehicle's speed", autoZoom),
        Valued("--scale-bar", "none|bar|numeric", "how the scale is shown",
               [this](std::string_view value) {
                   if (value == "none") {
                       scaleBar = 0;
                   } else if (value == "bar") {
                       scaleBar = 1;
                   } else if (value == "numeric") {
                       scaleBar = 2;
                   } else {
                       throw UsageError{"--scale-bar takes none, bar or numeric"};
                   }
               }),
        Valued("--panel", "top|column", "where the navigation panel is drawn",
               [this](std::string_view value) {
                   if (value != "top" && value != "column")
                       throw UsageError{"--panel takes top or column"};
                   panel = value == "top" ? 1 : 2;
               }),
        Switch("--show-speed", "shows the vehicle's speed", showSpeed),
    };
    table = Joined({table, MarkOptions(marks, objectMarks)});
    table.push_back(Valued("--message", "TEXT", "shows TEXT in the message line",
                           [this](std::string_view value) { message = std::string(value); }));
    table.push_back(Valued(
        "--paints", "N", "paints the frame N times, as N fixes would",
        [this](std::string_view value) { paints = ParseNumber(value, "--paints", 1, 1000); }));
    return table;
}

void OverlayOptions::Apply(ToolContext& context) const {
    context.displayCodePage = platform::AnsiCodePage();
    if (!fixes.empty()) {
        // The fixes arrive a second apart on a clock of the tool's own.
        static platform::ManualClock clock;
        platform::SetClock(&clock);
        context.navigation.receiverRunning = true;
        for (const VehicleFix& fix : fixes) {
            clock.Advance(1000);
            context.SetFix(fix.latitude * kRadiansPerDegree, fix.longitude * kRadiansPerDegree,
                           fix.speed, fix.course.value_or(kNoHeading));
            context.SetFixQuality(hdop);
            context.ProcessFix();
        }
        if (lostQuality) {
            clock.Advance(1000);
            context.SetFixQuality(*lostQuality);
            context.ProcessFix();
        }
    }
    if (follow) context.SetFollowGps(true, 0);
    if (northUp) context.courseUp = false;
    context.autoZoom = autoZoom;
    context.showScale = scaleBar;
    context.panelStyle = panel;
    context.showSpeed = showSpeed;
    for (const MarkOption& mark : marks) {
        const std::u16string name = platform::Utf8ToUtf16(mark.name);
        const f64 latitude = mark.latitude * kRadiansPerDegree;
        const f64 longitude = mark.longitude * kRadiansPerDegree;
        if (mark.bookmark) {
            // Shown, and never saved: the tool writes no bookmarks file.
            if (BookmarkNode* bookmark = context.AddBookmark(latitude, longitude)) {
                SetMarkName(*bookmark, name);
                bookmark->shown = true;
            }
        } else {
            context.AddMark(latitude, longitude, name);
        }
    }
    if (message) context.SetMessageLine(platform::Utf8ToUtf16(*message));
}

bool OverlayOptions::AttachObjectMarks(ToolContext& context, HDC dc,
                                       const platform::Rect& rect) const {
    for (const ObjectMarkOption& mark : objectMarks) {
        jCtxChart* chart = AttachedCell(context, mark.member);
        if (chart == nullptr) {
            // The cells the view needs are attached by a paint, which leaves the message and
            // the blinking for the paints that are written.
            const std::u16string pending(context.MessageLine());
            const std::array<u32, 2> blinks = context.panelBlinks;
            context.Paint(dc, rect);
            context.SetMessageLine(pending);
            context.panelBlinks = blinks;
            chart = AttachedCell(context, mark.member);
        }
        if (chart == nullptr) {
            std::fprintf(stderr, "mvtool: no cell %s in the view\n", mark.member.c_str());
            return false;
        }
        if (mark.feature >= chart->FeatureCount()) {
            std::fprintf(stderr, "mvtool: cell %s has no feature %u\n", mark.member.c_str(),
                         mark.feature);
            return false;
        }
        MarkNode* node = context.AddMark(0.0, 0.0, kObjectMarkName);
        if (node == nullptr) return false;
        node->chart = chart;
        node->geoRef = GetFeatureGeoRef(chart->GetFeature(mark.feature));
    }
    if (!objectMarks.empty()) context.redraw = true;
    return true;
}

void PrintOverlayStats(ToolContext& context) {
    std::printf("fix %d\n", context.GetFixState());
    if (context.vehicleDrawnAt) {
        std::printf("vehicle %d %d\n", context.vehicleDrawnAt->x, context.vehicleDrawnAt->y);
    } else {
        std::printf("vehicle none\n");
    }
    const std::optional<std::u16string> scale = context.ScaleBarText();
    std::printf("scale %s\n", scale ? platform::Utf16ToUtf8(*scale).c_str() : "none");
    const std::optional<NavigationPanelRequest> panel = context.NavigationPanelFor();
    if (!panel) {
        std::printf("panel none\n");
        return;
    }
    const std::string street = panel->streetText ? Quoted(*panel->streetText) : std::string("none");
    std::printf("panel kind %d maneuver %d finish %d time %d speed %d headline %s street %s\n",
                panel->maneuverKind, panel->distanceToManeuver, panel->distanceToFinish,
                panel->timeToFinish, panel->speed, Quoted(panel->headlineText).c_str(),
                street.c_str());
}

}  // namespace mv::tool
