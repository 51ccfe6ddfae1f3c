#include "view_options.h"

#include <cmath>
#include <string>

#include "core/map/angle_units.h"

namespace mv::tool {
namespace {}  // namespace

bool ViewOptions::Parse(std::string_view word, Arguments& args) {
    if (word == "--size") {
        const auto [w, h] = SplitPair(args.TakeValue(word), 'x', "size");
        width = ParseNumber(w, "--size width", 1, kLargestViewSide);
        height = ParseNumber(h, "--size height", 1, kLargestViewSide);
    } else if (word == "--center") {
        std::tie(latitude, longitude) = ParseLatLon(args.TakeValue(word), "centre");
        centreGiven = true;
    } else if (word == "--scale") {
        scale = ParseNumber(args.TakeValue(word), "scale", 1.0, kLargestScale);
    } else if (word == "--rotate") {
        rotation = ParseNumber(args.TakeValue(word), "rotation", -360.0, 360.0);
    } else {
        return false;
    }
    return true;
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
