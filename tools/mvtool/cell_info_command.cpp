// mvtool cell-info: reads one cell, from a file or an archive member, and prints its tables.
#include <cstdio>
#include <string>

#include "commands.h"
#include "core/map/chart.h"
#include "core/map/map_archive.h"

namespace mv::tool {

int RunCellInfo(Arguments& args) {
    if (args.Done()) throw UsageError{"cell-info needs PATH or ARCHIVE MEMBER"};
    const std::string path(args.Take());
    const std::string member(args.Done() ? "" : args.Take());
    if (!args.Done()) throw UsageError{"too many arguments"};

    jChart chart;
    u32 result;
    if (member.empty()) {
        result = chart.LoadFile(path);
    } else {
        const MapArchive archive(path);
        // Without an archive the load gives 1, as for a missing member, and the result is
        // printed like any other.
        if (!archive.IsOpen())
            std::fprintf(stderr, "mvtool: cannot open archive %s\n", path.c_str());
        result = chart.LoadFromArchive(archive.Handle(), member);
    }
    std::printf("result %u\n", result);
    if (result != kChartLoaded) return 1;

    std::printf("points %u\nlines %u\nareas %u\nlists %u\nobjects %u\nfeatures %u\nbody %u\n",
                chart.PointCount(), chart.LineCount(), chart.AreaCount(), chart.RefListCount(),
                chart.ObjectCount(), chart.FeatureCount(), chart.BodySize());
    std::printf("datum %s\nscale %.10g\n", std::string(chart.Geo()->DatumName()).c_str(),
                chart.GetScale());
    for (u32 i = 0; i < chart.ObjectCount(); ++i) {
        const ChartObject object = chart.GetObject(i);
        std::printf("object %u class %u attributes %u\n", i, GetObjectClass(object),
                    GetAttributeCount(object));
    }
    return 0;
}

}  // namespace mv::tool
