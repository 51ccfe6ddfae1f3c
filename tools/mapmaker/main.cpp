// mapmaker: writes a map archive from an OpenStreetMap extract.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "mapmaker/make_map.h"
#include "tool_options/tool_line.h"

namespace {

int MakeArchive(const std::string& input, const std::filesystem::path& output, bool classic) {
    mv::mapmaker::MapOptions options;
    options.title = output.stem().string();
    if (classic) options.edition = mv::mapmaker::MapEdition::Classic;
    // Stages go to standard error, so that standard output keeps only the files written.
    options.progress = [](std::string_view line) {
        std::fprintf(stderr, "mapmaker: %.*s\n", static_cast<int>(line.size()), line.data());
    };
    try {
        mv::mapmaker::MakeMap(input, output, options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mapmaker: %s\n", error.what());
        return 1;
    }
    for (const std::filesystem::path& written :
         {output, mv::mapmaker::RoadLinesListPath(output), mv::mapmaker::PeaksListPath(output)}) {
        std::printf("mapmaker: wrote %s\n", written.string().c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace mv::tool;
    const Option operands[] = {
        Operand("INPUT", "an OpenStreetMap file: .osm, .osm.bz2 or .osm.pbf"),
        Operand("OUTPUT", "the map archive to write, such as map.qmf"),
    };
    const ToolLine tool{
        "mapmaker", "[--classic] INPUT OUTPUT",
        "Writes a map archive from an OpenStreetMap extract, and beside it the lists of its road\n"
        "lines (NAME.roads.tsv) and peaks (NAME.peaks.txt).",
        operands};
    bool classic = false;
    std::vector<std::string> files;
    return RunToolLine(tool, {argv, static_cast<std::size_t>(argc)},
                       {Switch("--classic", "the map of the older edition", classic)},
                       KeepWords(files, 2), [&] {
                           if (files.size() != 2) throw UsageError{"give INPUT and OUTPUT"};
                           return MakeArchive(files[0], files[1], classic);
                       });
}
