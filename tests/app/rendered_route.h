#pragma once

#include <regex>
#include <string>

#include "app/program_run.h"

namespace mv::test {

// The route trace line ("route found steps S length M") of the route `mvtool render` draws on
// the sample map between `ends` ("LAT,LON:LAT,LON") with `options`; empty, with mvtool's output
// in `out`, when it draws none.
inline std::string RenderedRouteLine(const ProgramHomeLinks& home, const std::string& ends,
                                     const std::string& options, std::string& out) {
    const ToolRun mvtool =
        RunCommand(std::string("'") + MARAVEL_MVTOOL + "' render '" + home.SampleMap().string() +
                   "' --size 240x268 --route " + ends + " " + options + " --stats --out '" +
                   (home.path() / "route.png").string() + "'");
    out = mvtool.out;
    std::smatch rendered;
    if (mvtool.status != 0 ||
        !std::regex_search(mvtool.out, rendered,
                           std::regex("route steps ([0-9]+) points [0-9]+ length ([0-9]+)")))
        return {};
    return "route found steps " + rendered[1].str() + " length " + rendered[2].str();
}

}  // namespace mv::test
