// mvtool-classic: a developer's window into the older edition's build of the map engine.
#include <span>

#include "classic_commands.h"
#include "mvtool/command_line.h"

namespace {

constexpr const char* kUsage =
    "usage: mvtool-classic cell-info (CELL | ARCHIVE MEMBER)\n"
    "       mvtool-classic transform (CELL | ARCHIVE MEMBER) --size WxH --center LAT,LON\n"
    "                                --scale N [--rotate DEG]\n"
    "       mvtool-classic perspective --size WxH [--value V] [--shift N] [--unproject] X,Y ...\n"
    "       mvtool-classic clip L,T,R,B X,Y ...\n"
    "       mvtool-classic glyphs [--font F] [--height PX] [--advance A] [--offset O]\n"
    "                             [--angle-offset D] [--repeat] [--out F.png] TEXT X,Y ...\n"
    "       mvtool-classic fonts [--folder DIR] [--style FACE]...\n"
    "       mvtool-classic render DOCUMENT [--size WxH] --center LAT,LON --scale N [--rotate DEG]\n"
    "                             [--perspective] [--night] [--route LAT,LON:LAT,LON] [--stats]\n"
    "                             --out FILE.png\n"
    "       mvtool-classic cells ARCHIVE --size WxH --center LAT,LON --scale N [--perspective]\n"
    "                            [--then LAT,LON,N]... [--attach-all] [--routing]\n"
    "       mvtool-classic route ARCHIVE --from LAT,LON --to LAT,LON [--course DEG]\n"
    "                            [--type optimal|shortest|emergency|pedestrian]\n"
    "       mvtool-classic drive ARCHIVE --nmea FILE [--to LAT,LON] [--type T] [--speedup K]\n"
    "                            [--tail S]\n"
    "       mvtool-classic find ARCHIVE [--kind KIND [--near LAT,LON [--radius M]] [NAME\n"
    "                           [--house N] [--action cancel|highlight|all|start|finish]]]\n"
    "       mvtool-classic find ARCHIVE --restore FINDTYPE [--house N] [--action A]\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace mv::tool;
    constexpr Command kCommands[] = {
        {"cell-info", RunClassicCellInfo},
        {"transform", RunTransform},
        {"perspective", RunPerspective},
        {"clip", RunClip},
        {"glyphs", RunGlyphs},
        {"fonts", RunFonts},
        {"render", RunClassicRender},
        {"cells", RunClassicCells},
        {"route", RunClassicRoute},
        {"drive", RunClassicDrive},
        {"find", RunClassicFind},
    };
    return RunCommandLine("mvtool-classic",
                          std::span<char* const>(argv + 1, argc > 0 ? argc - 1 : 0), kCommands,
                          kUsage);
}
