// mvtool geo: a geographic point to the plane of a Mercator system, or back with --inverse.
#include <cmath>
#include <cstdio>
#include <string>

#include "commands.h"
#include "core/map/angle_units.h"
#include "core/map/geo_mercator.h"

namespace mv::tool {
namespace {

// Plane coordinates far beyond any map's, still exact in a double.
constexpr f64 kLargestPlane = 1e12;

}  // namespace

int RunGeo(Arguments& args) {
    std::string datum = "W84";
    f64 scale = 100000.0;
    f64 unitsPerMm = 1.0;
    std::pair<f64, f64> ref{0.0, 0.0};
    f64 trueScale = 0.0;
    bool inverse = false;
    std::string_view positional[2];
    int count = 0;

    while (!args.Done()) {
        const std::string_view word = args.Take();
        if (word == "--datum") {
            datum = args.TakeValue(word);
            if (datum != "W84" && datum != "W72" && datum != "PUK") {
                throw UsageError{"unknown datum '" + datum + "' (W84, W72 or PUK)"};
            }
        } else if (word == "--scale") {
            scale = ParseNumber(args.TakeValue(word), "scale", 1.0, kLargestScale);
        } else if (word == "--units-per-mm") {
            unitsPerMm = ParseNumber(args.TakeValue(word), "units per mm", 0.001, 1000000.0);
        } else if (word == "--ref") {
            ref = ParseLatLon(args.TakeValue(word), "reference point");
        } else if (word == "--true-scale") {
            trueScale = ParseNumber(args.TakeValue(word), "true-scale latitude", -kLatitudeLimit,
                                    kLatitudeLimit);
        } else if (word == "--inverse") {
            inverse = true;
        } else if (word.starts_with("--")) {
            ThrowUnknownOption(word);
        } else if (count < 2) {
            positional[count++] = word;
        } else {
            throw UsageError{"too many arguments"};
        }
    }
    if (count != 2) throw UsageError{inverse ? "geo --inverse needs X Y" : "geo needs LAT LON"};
    const f64 first = inverse
                          ? ParseNumber(positional[0], "x", -kLargestPlane, kLargestPlane)
                          : ParseNumber(positional[0], "latitude", -kLatitudeLimit, kLatitudeLimit);
    const f64 second =
        inverse ? ParseNumber(positional[1], "y", -kLargestPlane, kLargestPlane)
                : ParseNumber(positional[1], "longitude", -kLongitudeLimit, kLongitudeLimit);

    jGeoMercator geo(trueScale * kRadiansPerDegree, scale, unitsPerMm, datum);
    geo.SetParameters(0.0, 0.0, ref.first * kRadiansPerDegree, ref.second * kRadiansPerDegree);
    if (inverse) {
        GeoPoint point;
        geo.Inverse(first, second, point);
        std::printf("%.8f %.8f\n", point.latitude / kRadiansPerDegree,
                    point.longitude / kRadiansPerDegree);
        return 0;
    }
    DoublePoint plane;
    const bool inRange = geo.Forward(first * kRadiansPerDegree, second * kRadiansPerDegree, plane);
    std::printf("%.6f %.6f\n", plane.x, plane.y);
    if (!inRange) std::fprintf(stderr, "mvtool: the point lies outside the 32-bit plane\n");
    return inRange ? 0 : 1;
}

}  // namespace mv::tool
