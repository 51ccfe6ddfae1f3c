#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "support/output_lines.h"

namespace mv::test {

// A trace's "view LAT LON scale S ..." line: the point under the view's centre in degrees and
// the scale.
struct TracedView {
    double latitude = 0;
    double longitude = 0;
    double scale = 0;
};

// The views of a trace in their order.
inline std::vector<TracedView> TracedViews(const std::string& out) {
    std::vector<TracedView> views;
    for (const std::string& line : LinesStartingWith(out, "view ")) {
        TracedView view;
        if (std::sscanf(line.c_str(), "view %lf %lf scale %lf", &view.latitude, &view.longitude,
                        &view.scale) == 3)
            views.push_back(view);
    }
    return views;
}

}  // namespace mv::test
