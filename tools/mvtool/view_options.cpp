#include "view_options.h"

#include <cmath>
#include <string>

#include "core/map/geometry/angle_units.h"

namespace mv::tool {
OptionTable ViewOptions::Options() {
    return {
        Valued("--size", "WxH", "the view's width and height in pixels",
               [this](std::string_view value) {
                   const auto [w, h] = SplitPair(value, 'x', "size");
                   width = ParseNumber(w, "--size width", 1, kLargestViewSide);
                   height = ParseNumber(h, "--size height", 1, kLargestViewSide);
               }),
        Valued("--center", "LAT,LON", "the point in the middle of the view, in degrees",
               [this](std::string_view value) {
                   std::tie(latitude, longitude) = ParseLatLon(value, "centre");
                   centreGiven = true;
               }),
        Valued("--scale", "N", "the map scale 1:N",
               [this](std::string_view value) {
                   scale = ParseNumber(value, "scale", 1.0, kLargestScale);
               }),
        Valued("--rotate", "DEG", "turns the map by DEG degrees",
               [this](std::string_view value) {
                   rotation = ParseNumber(value, "rotation", -360.0, 360.0);
               }),
    };
}

void ViewOptions::Check(std::string_view command, i32 maxWidth, i32 maxHeight) const {
    if (width == 0) throw UsageError{std::string(command) + " needs --size WxH"};
    if (width > maxWidth) {
        throw UsageError{"--size needs a width up to " + std::to_string(maxWidth)};
    }
    if (height > maxHeight) {
        throw UsageError{"--size needs a height up to " + std::to_string(maxHeight)};
    }
    if (!(scale >= 1.0)) throw UsageError{std::string(command) + " needs --scale N of 1 or more"};
}

void ViewOptions::Apply(jContext& context) const {
    context.SetScreenSize(width, height);
    context.SetScale(scale);
    context.MoveToGeoPoint(latitude * kRadiansPerDegree, longitude * kRadiansPerDegree);
    const IntPoint middle = ViewCentre(context.GetViewRect());
    context.SetRotation(middle.x, middle.y, rotation * kRadiansPerDegree);
    // Setting up is not a move of the user's, so there is nothing yet to step back to.
    context.ClearHistory();
}

}  // namespace mv::tool
