// mvtool-classic perspective: where the older edition's perspective view puts flat points, or
// where it takes window points back to.
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "classic/window/tilted_frame.h"
#include "classic/window/tilted_transform.h"
#include "classic_commands.h"
#include "mvtool/view_options.h"

namespace mv::tool {
namespace {

struct PerspectivePoint {
    std::string word;  // as given, to head its line
    f64 x = 0.0;
    f64 y = 0.0;
};

}  // namespace

int RunPerspective(Arguments& args) {
    constexpr i32 kLeastShift = std::numeric_limits<i32>::min();
    constexpr i32 kMostShift = std::numeric_limits<i32>::max();
    bool sizeGiven = false;
    i32 width = 0;
    i32 height = 0;
    f64 value = 0.2;
    i32 shift = 0;
    bool unproject = false;
    std::vector<PerspectivePoint> points;
    const OptionTable options{
        Valued("--size", "WxH", "the view's width and height in pixels",
               [&](std::string_view text) {
                   // A frame without rows or columns is taken: the transform then draws the plan.
                   const auto [w, h] = SplitPair(text, 'x', "size");
                   width = ParseNumber(w, "--size width", 0, kLargestViewSide);
                   height = ParseNumber(h, "--size height", 0, kLargestViewSide);
                   sizeGiven = true;
               }),
        Valued("--value", "V", "the tilt of the view (0.2)",
               [&value](std::string_view text) { value = ParseFiniteNumber(text, "--value"); }),
        Valued("--shift", "N", "moves the horizon by N pixels (0)",
               [&shift](std::string_view text) {
                   shift = ParseNumber(text, "--shift", kLeastShift, kMostShift);
               }),
        Switch("--unproject", "takes the points back from the tilted view to the plan", unproject),
    };
    ReadOptions(args, options, [&points](std::string_view word) {
        const auto [x, y] = SplitPair(word, ',', "point");
        points.push_back(
            {std::string(word), ParseFiniteNumber(x, "point x"), ParseFiniteNumber(y, "point y")});
    });
    if (!sizeGiven) throw UsageError{"perspective needs --size WxH"};
    if (points.empty()) throw UsageError{"perspective needs a point X,Y"};

    classic::PerspectiveTransform transform;
    transform.Setup(width, height, value);
    transform.SetHorizonShift(shift);
    std::printf("depth %.6f margin %d\n", transform.Fields().depthLimit,
                classic::GetViewMargin(transform, value));
    for (const PerspectivePoint& p : points) {
        f64 x = 0.0;
        f64 y = 0.0;
        int result = 1;
        if (unproject) {
            transform.Unproject(p.x, p.y, x, y);
        } else {
            result = transform.Project(p.x, p.y, x, y);
        }
        std::printf("%s %.4f %.4f %d\n", p.word.c_str(), x, y, result);
    }
    return 0;
}

}  // namespace mv::tool
