// mvtool view: sets up a map context's view and prints the geographic point under pixels.
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "commands.h"
#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/map/context/context.h"
#include "core/map/geometry/angle_units.h"
#include "platform/device/power_notifications.h"
#include "platform/draw/screen_metrics.h"
#include "tool_context.h"
#include "view_options.h"

namespace mv::tool {
namespace {

// Pixels far outside any screen, still far from the ends of an i32.
constexpr i32 kFarthestPixel = 1000000000;

enum class ZoomStep { In, Out, Back };

ZoomStep ParseZoomStep(std::string_view word) {
    if (word == "in") return ZoomStep::In;
    if (word == "out") return ZoomStep::Out;
    if (word == "back") return ZoomStep::Back;
    throw UsageError{"bad zoom step '" + std::string(word) + "' (in, out or back)"};
}

bool IsZoomStep(std::string_view word) {
    return word == "in" || word == "out" || word == "back";
}

// A vehicle followed: its position (degrees), course (degrees) and speed (km/h).
struct Follow {
    f64 latitude = 0.0, longitude = 0.0, course = 0.0, speed = 0.0;
};

Follow ParseFollow(std::string_view text) {
    Follow follow;
    const std::size_t first = text.find(',');
    const std::size_t second = first == std::string_view::npos ? first : text.find(',', first + 1);
    const std::size_t third =
        second == std::string_view::npos ? second : text.find(',', second + 1);
    if (third == std::string_view::npos) {
        throw UsageError{"--follow takes LAT,LON,COURSE,SPEED_KMH"};
    }
    std::tie(follow.latitude, follow.longitude) = ParseLatLon(text.substr(0, second), "--follow");
    const auto [course, speed] = SplitPair(text.substr(second + 1), ',', "--follow");
    follow.course = ParseNumber(course, "--follow course", -360.0, 360.0);
    follow.speed = ParseNumber(speed, "--follow speed", 0.0, 1000.0);
    return follow;
}

}  // namespace

int RunView(Arguments& args) {
    ViewOptions view;
    view.scale = 100000.0;
    std::vector<ZoomStep> zooms;
    std::vector<IntPoint> pixels;
    std::optional<Follow> follow;
    bool courseUp = false;
    std::optional<i32> autoZoomLevel;

    const OptionTable own{
        Valued("--zoom", "in|out|back",
               "zooms in, out or back after the set-up, in order (more steps may follow)",
               [&](std::string_view value) {
                   zooms.push_back(ParseZoomStep(value));
                   while (IsZoomStep(args.Peek()))
                       zooms.push_back(ParseZoomStep(args.Take()));
               }),
        Valued("--follow", "LAT,LON,COURSE,SPEED_KMH", "centres the view on a vehicle there",
               [&follow](std::string_view value) { follow = ParseFollow(value); }),
        Switch("--course-up", "turns the followed view course-up", courseUp),
        Valued("--auto-zoom", "L", "widens the followed view's scale for the speed, at level L",
               [&autoZoomLevel](std::string_view value) {
                   autoZoomLevel = ParseNumber(value, "--auto-zoom", 0, 127);
               }),
    };
    ReadOptions(args, Joined({view.Options(), own}), [&pixels](std::string_view word) {
        const auto [x, y] = SplitPair(word, ',', "pixel");
        pixels.push_back({ParseNumber(x, "pixel x", -kFarthestPixel, kFarthestPixel),
                          ParseNumber(y, "pixel y", -kFarthestPixel, kFarthestPixel)});
    });
    view.Check("view", kLargestViewSide, kLargestViewSide);
    if ((courseUp || autoZoomLevel) && !follow) {
        throw UsageError{"--course-up and --auto-zoom follow a vehicle (--follow)"};
    }
    // Following is the drawing context's: only then is the view one.
    platform::PowerNotifications power;
    std::unique_ptr<jContext> owned;
    ToolContext* drawing = nullptr;
    if (follow) {
        auto tool = std::make_unique<ToolContext>(power);
        drawing = tool.get();
        owned = std::move(tool);
    } else {
        owned = std::make_unique<jContext>(platform::ScreenPixelsPerMillimetre());
    }
    jContext& context = *owned;
    // The view would hold a scale beyond its limits at the nearest one: the numbers printed
    // would then answer a question that was not asked.
    if (view.scale < context.minScale || view.scale > context.maxScale) {
        throw UsageError{"view needs --scale N from " + std::to_string(context.minScale) + " to " +
                         std::to_string(context.maxScale)};
    }
    view.Apply(context);
    for (ZoomStep step : zooms) {
        switch (step) {
            case ZoomStep::In:
                context.ZoomIn();
                break;
            case ZoomStep::Out:
                context.ZoomOut();
                break;
            case ZoomStep::Back:
                context.StepBack();
                break;
        }
    }

    if (drawing != nullptr) {
        // The scale given is the one chosen at rest; the vehicle's speed widens it.
        drawing->courseUp = courseUp;
        const f64 speed = follow->speed / 3.6;
        {
            const ScopedLock lock(drawing->PositionLock());
            if (lock.held()) {
                drawing->navigation.position.course = follow->course;
                drawing->navigation.position.speed = speed;
            }
        }
        drawing->autoZoom = autoZoomLevel.has_value();
        if (autoZoomLevel) {
            drawing->autoZoomLevel = static_cast<i8>(*autoZoomLevel);
            drawing->autoZoomSpeed = speed;
            drawing->SetScale(AutoZoomScale(drawing->autoZoomLevel, drawing->autoZoomSpeed, 0.0,
                                            context.GetScale()));
        }
        drawing->CenterOnVehicle(
            {follow->latitude * kRadiansPerDegree, follow->longitude * kRadiansPerDegree});
    }
    std::printf("scale %.6f\n", context.GetScale());
    if (follow) {
        IntPoint vehicle;
        context.GeoToScreen(follow->latitude * kRadiansPerDegree,
                            follow->longitude * kRadiansPerDegree, vehicle);
        std::printf("vehicle %d %d\n", vehicle.x, vehicle.y);
    }
    for (const IntPoint& pixel : pixels) {
        GeoPoint geo;
        context.ScreenToGeo(pixel.x, pixel.y, geo);
        std::printf("%d,%d %.8f %.8f\n", pixel.x, pixel.y, geo.latitude / kRadiansPerDegree,
                    geo.longitude / kRadiansPerDegree);
    }
    return 0;
}

}  // namespace mv::tool
