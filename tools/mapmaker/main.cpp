// mapmaker: writes a map archive from an OpenStreetMap extract.
#include <cstdio>
#include <exception>
#include <string_view>

#include "mapmaker/make_map.h"
#include "tool_answer/tool_answer.h"

namespace {

constexpr std::string_view kHelp =
    "usage: mapmaker [--classic] INPUT OUTPUT\n"
    "       mapmaker --help | --version\n"
    "  --classic  the map of the older edition\n"
    "  INPUT      an OpenStreetMap file: .osm, .osm.bz2 or .osm.pbf\n"
    "  OUTPUT     the map archive to write, such as map.qmf\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
    if (const auto answered = mv::tool::AnswerAboutTool(argc, argv, kHelp)) return *answered;
    const bool classic = argc > 1 && std::string_view(argv[1]) == "--classic";
    if (argc != (classic ? 4 : 3)) {
        std::fputs("mapmaker: give INPUT and OUTPUT (mapmaker --help)\n", stderr);
        return 2;
    }
    const char* input = argv[argc - 2];
    const std::filesystem::path output(argv[argc - 1]);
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
