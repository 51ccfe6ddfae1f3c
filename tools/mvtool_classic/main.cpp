// mvtool-classic: a developer's window into the older edition's build of the map engine.
#include <span>

#include "classic_commands.h"
#include "mvtool/command_line.h"

int main(int argc, char** argv) {
    using namespace mv::tool;
    constexpr Command kCommands[] = {
        {"cell-info", "(CELL | ARCHIVE MEMBER)", "Reads one cell and prints its tables.",
         RunClassicCellInfo},
        {"transform", "(CELL | ARCHIVE MEMBER) --size WxH --center LAT,LON --scale N [OPTION]...",
         "Attaches a cell to a view and prints its points in pixels.", RunTransform},
        {"perspective", "--size WxH [OPTION]... X,Y ...",
         "Projects points into the tilted view, or back.", RunPerspective},
        {"clip", "L,T,R,B X,Y ...", "Cuts a polyline to a rectangle.", RunClip},
        {"glyphs", "[OPTION]... TEXT X,Y ...",
         "Writes a text along a polyline with the glyph writer.", RunGlyphs},
        {"fonts", "[OPTION]...", "Checks the symbol fonts as the window context does.", RunFonts},
        {"render", "DOCUMENT --center LAT,LON --scale N [OPTION]... --out FILE.png",
         "Paints a frame of a document into a PNG.", RunClassicRender},
        {"cells", "ARCHIVE --size WxH --center LAT,LON --scale N [OPTION]...",
         "Prints the cells the window context loads, draws and unloads for views.",
         RunClassicCells},
        {"route", "ARCHIVE --from LAT,LON --to LAT,LON [OPTION]...",
         "Makes a route as the GPS context does and prints its length and steps.", RunClassicRoute},
        {"drive", "ARCHIVE --nmea FILE [OPTION]...",
         "Replays a NMEA log into the receiver threads and follows the drive.", RunClassicDrive},
        {"find", "ARCHIVE [OPTION]... [NAME]", "Runs Find without its dialog.", RunClassicFind},
        {"update", "--server HOST:PORT --map PATH --login L [OPTION]...",
         "Asks the update service whether the map has an update.", RunUpdate},
        {"traffic", "--server HOST:PORT --map ARCHIVE --login L --transits FILE [OPTION]...",
         "Uploads edge transits to the traffic service and prints the jams it answers.",
         RunTraffic},
    };
    return RunCommandLine("mvtool-classic",
                          "A developer's window into the older edition's build of the map engine.",
                          std::span<char* const>(argv + 1, argc > 0 ? argc - 1 : 0), kCommands);
}
