// mvtool-classic cell-info: mvtool's cell-info, then the cell's coordinate system.
#include <cstdio>

#include "classic_commands.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/geo_dscu.h"
#include "mvtool/cell_reading.h"

namespace mv::tool {
namespace {

void PrintProjection(const jGeo& system) {
    if (system.ProjectionCode() != kProjectionDscu) {
        std::printf("projection %u\n", unsigned{system.ProjectionCode()});
        return;
    }
    // Only the grid system carries the grid code.
    const DscuParameters& p = static_cast<const jGeoDSCU&>(system).Parameters();
    std::printf("projection %u %.9f %.9f %.10g %.10g %.10g %.10g\n", unsigned{kProjectionDscu},
                p.originLatitude * kDegreesPerRadian, p.originLongitude * kDegreesPerRadian, p.yu,
                p.yd, p.xu, p.xd);
}

}  // namespace

int RunClassicCellInfo(Arguments& args) {
    const CellSource source = TakeCellInfoArguments(args);
    jChart chart;
    if (!PrintCellInfo(chart, source)) return 1;
    PrintProjection(*chart.Geo());
    return 0;
}

}  // namespace mv::tool
