// mvtool geo: a geographic point to the plane of a Mercator system, or back with --inverse.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/geo_mercator.h"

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
    std::vector<std::string> positional;

    const OptionTable options{
        Valued("--datum", "W84|W72|PUK", "the datum of the geographic point (W84)",
               [&datum](std::string_view value) {
                   datum = value;
                   if (datum != "W84" && datum != "W72" && datum != "PUK") {
                       throw UsageError{"unknown datum '" + datum + "' (W84, W72 or PUK)"};
                   }
               }),
        Valued("--scale", "N", "the plane's scale 1:N (100000)",
               [&scale](std::string_view value) {
                   scale = ParseNumber(value, "scale", 1.0, kLargestScale);
               }),
        Valued("--units-per-mm", "U", "the plane's units in a millimetre of the map (1)",
               [&unitsPerMm](std::string_view value) {
                   unitsPerMm = ParseNumber(value, "units per mm", 0.001, 1000000.0);
               }),
        Valued("--ref", "LAT,LON", "the point at the plane's origin (0,0)",
               [&ref](std::string_view value) { ref = ParseLatLon(value, "reference point"); }),
        Valued("--true-scale", "LAT", "the latitude where the scale is true (0)",
               [&trueScale](std::string_view value) {
                   trueScale =
                       ParseNumber(value, "true-scale latitude", -kLatitudeLimit, kLatitudeLimit);
               }),
        Switch("--inverse", "takes a point of the plane, X Y, back to degrees", inverse),
    };
    ReadOptions(args, options, KeepWords(positional, 2));
    if (positional.size() != 2)
        throw UsageError{inverse ? "geo --inverse needs X Y" : "geo needs LAT LON"};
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
