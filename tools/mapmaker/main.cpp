// mapmaker: writes a map archive from an OpenStreetMap extract.
#include <cstdio>
#include <exception>

#include "mapmaker/make_map.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs(
            "usage: mapmaker INPUT OUTPUT\n"
            "  INPUT   an OpenStreetMap file: .osm, .osm.bz2 or .osm.pbf\n"
            "  OUTPUT  the map archive to write, such as map.qmf\n",
            stderr);
        return 2;
    }
    const std::filesystem::path output(argv[2]);
    mv::mapmaker::MapOptions options;
    options.title = output.stem().string();
    try {
        mv::mapmaker::MakeMap(argv[1], output, options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mapmaker: %s\n", error.what());
        return 1;
    }
    return 0;
}
