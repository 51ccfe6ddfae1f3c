#include "cell_reading.h"

#include <cstdio>

#include "core/map/map_archive.h"

namespace mv::tool {

CellSource TakeCellInfoArguments(Arguments& args) {
    if (args.Done()) throw UsageError{"cell-info needs PATH or ARCHIVE MEMBER"};
    CellSource source{std::string(args.Take()), ""};
    if (!args.Done()) source.member = args.Take();
    if (!args.Done()) throw UsageError{"too many arguments"};
    return source;
}

u32 LoadCell(jChart& chart, const CellSource& source) {
    if (source.member.empty()) return chart.LoadFile(source.path);
    const MapArchive archive(source.path);
    // Without an archive the load gives 1, as for a missing member, and the result is printed
    // like any other.
    if (!archive.IsOpen()) {
        std::fprintf(stderr, "mvtool: cannot open archive %s\n", source.path.c_str());
    }
    return chart.LoadFromArchive(archive.Handle(), source.member);
}

bool PrintCellInfo(jChart& chart, const CellSource& source) {
    const u32 result = LoadCell(chart, source);
    std::printf("result %u\n", result);
    if (result != kChartLoaded) return false;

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
    return true;
}

}  // namespace mv::tool
