// mvtool-classic clip: the pieces of a polyline of pixels that the older edition's clipper
// hands on for a rectangle.
#include <cstdio>
#include <optional>
#include <span>
#include <vector>

#include "classic/window/polyline_clipper.h"
#include "classic_commands.h"
#include "pixel_arguments.h"

namespace mv::tool {
namespace {

// "L,T,R,B", left not right of right and top not below bottom.
ViewRect ParseClipRect(std::string_view text) {
    const auto [left, rest] = SplitPair(text, ',', "rectangle");
    const auto [top, rightBottom] = SplitPair(rest, ',', "rectangle");
    const auto [right, bottom] = SplitPair(rightBottom, ',', "rectangle");
    const ViewRect rect{ParsePixel(left, "left"), ParsePixel(top, "top"),
                        ParsePixel(right, "right"), ParsePixel(bottom, "bottom")};
    if (rect.left > rect.right || rect.top > rect.bottom) {
        throw UsageError{"the rectangle L,T,R,B needs L <= R and T <= B"};
    }
    return rect;
}

}  // namespace

int RunClip(Arguments& args) {
    std::optional<ViewRect> rect;
    std::vector<IntPoint> points;
    ReadOptions(args, {}, [&](std::string_view word) {
        if (!rect) {
            rect = ParseClipRect(word);
        } else {
            points.push_back(ParsePixelPoint(word));
        }
    });
    if (!rect) throw UsageError{"clip needs a rectangle L,T,R,B"};
    if (points.empty()) throw UsageError{"clip needs a point X,Y"};

    u32 pieces = 0;
    classic::PolylineClipper clipper;
    clipper.Clip(points, *rect, [&pieces](std::span<const IntPoint> piece) {
        std::printf("piece");
        for (const IntPoint p : piece)
            std::printf(" %d,%d", p.x, p.y);
        std::printf("\n");
        ++pieces;
    });
    std::printf("pieces %u\n", pieces);
    return 0;
}

}  // namespace mv::tool
