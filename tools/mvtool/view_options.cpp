#include "view_options.h"

#include <cmath>
#include <numbers>
#include <string>

namespace mv::tool {
namespace {

constexpr f64 kDegree = std::numbers::pi / 180;

i32 WholeSize(f64 value, i32 limit, std::string_view what) {
    if (!(value >= 1 && value <= limit) || value != std::trunc(value)) {
        throw UsageError{"--size needs a whole " + std::string(what) + " from 1 to " +
                         std::to_string(limit)};
    }
    return static_cast<i32>(value);
}

}  // namespace

bool ViewOptions::Parse(std::string_view word, Arguments& args) {
    if (word == "--size") {
        const auto [w, h] = ParsePair(args.TakeValue(word), 'x', "size");
        width = WholeSize(w, kLargestViewSide, "width");
        height = WholeSize(h, kLargestViewSide, "height");
    } else if (word == "--center") {
        std::tie(latitude, longitude) = ParsePair(args.TakeValue(word), ',', "centre");
        centreGiven = true;
    } else if (word == "--scale") {
        scale = ParseNumber(args.TakeValue(word), "scale");
    } else if (word == "--rotate") {
        rotation = ParseNumber(args.TakeValue(word), "rotation");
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
    if (!(std::abs(latitude) < 90.0)) throw UsageError{"centre latitude out of range"};
    if (!(std::abs(longitude) <= 180.0)) throw UsageError{"centre longitude out of range"};
}

void ViewOptions::Apply(jContext& context) const {
    context.SetScreenSize(width, height);
    context.SetScale(scale);
    context.MoveToGeoPoint(latitude * kDegree, longitude * kDegree);
    const IntPoint middle = ViewCentre(context.GetViewRect());
    context.SetRotation(middle.x, middle.y, rotation * kDegree);
    // Setting up is not a move of the user's, so there is nothing yet to step back to.
    context.ClearHistory();
}

}  // namespace mv::tool
