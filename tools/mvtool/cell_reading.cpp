#include "cell_reading.h"

#include <cstdio>

#include "core/map/cells/map_archive.h"
#include "open_failure.h"
#include "tool_options/option_table.h"

namespace mv::tool {

CellSource TakeCellInfoArguments(Arguments& args) {
    std::vector<std::string> words;
    ReadOptions(args, {}, KeepWords(words, 2));
    if (words.empty()) throw UsageError{"cell-info needs PATH or ARCHIVE MEMBER"};
    return {words[0], words.size() > 1 ? words[1] : ""};
}

u32 LoadCell(jChart& chart, const CellSource& source) {
    if (source.member.empty()) {
        const u32 result = chart.LoadFile(source.path);
        if (result != kChartLoaded) ReportOpenFailure(source.path, static_cast<i32>(result));
        return result;
    }
    const MapArchive archive(source.path);
    // Without an archive the load gives 1, as for a missing member, and the result is printed
    // like any other.
    if (!archive.IsOpen()) {
        ReportOpenFailure(source.path, static_cast<i32>(kChartCannotOpen));
        return chart.LoadFromArchive(archive.Handle(), source.member);
    }
    const u32 result = chart.LoadFromArchive(archive.Handle(), source.member);
    if (result == kChartCannotOpen) {
        std::fprintf(stderr, "%s: %s has no member %s\n", ToolName(), source.path.c_str(),
                     source.member.c_str());
    } else if (result != kChartLoaded) {
        std::fprintf(stderr, "%s: the member %s of %s is damaged (result %u)\n", ToolName(),
                     source.member.c_str(), source.path.c_str(), result);
    }
    return result;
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
