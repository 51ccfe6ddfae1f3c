#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "support/output_lines.h"

namespace mv::test {

// A trace's "view LAT LON scale S rotation R perspective P ..." line: the point under the view's
// centre in degrees, the scale and whether the view is the perspective one.
struct TracedView {
    double latitude = 0;
    double longitude = 0;
    double scale = 0;
    bool perspective = false;
};

// The views of a trace in their order.
inline std::vector<TracedView> TracedViews(const std::string& out) {
    std::vector<TracedView> views;
    for (const std::string& line : LinesStartingWith(out, "view ")) {
        TracedView view;
        int perspective = 0;
        if (std::sscanf(line.c_str(), "view %lf %lf scale %lf rotation %*f perspective %d",
                        &view.latitude, &view.longitude, &view.scale, &perspective) < 3)
            continue;
        view.perspective = perspective != 0;
        views.push_back(view);
    }
    return views;
}

}  // namespace mv::test
