// mvtool: a developer's window into the map engine.
#include <span>

#include "command_line.h"
#include "commands.h"

namespace {

constexpr const char* kUsage =
    "usage: mvtool geo [--datum W84|W72|PUK] [--scale N] [--units-per-mm U] [--ref LAT,LON]\n"
    "                  [--true-scale LAT] (LAT LON | --inverse X Y)\n"
    "       mvtool view --size WxH [--center LAT,LON] [--scale N] [--rotate DEG]\n"
    "                   [--zoom in|out|back ...]\n"
    "                   [--follow LAT,LON,COURSE,SPEED_KMH [--course-up] [--auto-zoom L]] PX,PY "
    "...\n"
    "       mvtool cell-info (CELL | ARCHIVE MEMBER)\n"
    "       mvtool doc-info ARCHIVE\n"
    "       mvtool bookmarks FILE\n"
    "       mvtool lines ARCHIVE --size WxH --center LAT,LON --scale N [--rotate DEG]\n"
    "                    [--svg OUT.svg]\n"
    "       mvtool render (ARCHIVE | CELL) --size WxH --center LAT,LON --scale N\n"
    "                     [--rotate DEG] [--perspective] [--night] [--horizontal-text]\n"
    "                     [--stats] [--route FROM_LAT,FROM_LON:TO_LAT,TO_LON]\n"
    "                     [--type optimal|shortest|emergency|pedestrian] --out FILE.png\n"
    "       mvtool font-info [FILE]\n"
    "       mvtool text --font NAME --size PT [--angle DEG] [--outline] [--out FILE.png] TEXT\n"
    "       mvtool nmea FILE [--baud N] [--one-byte] [--tail SECONDS]\n"
    "       mvtool xml FILE [--index N] [--query PATH] [--count NAME] [--attr NAME] [--parent] "
    "...\n"
    "       mvtool graph ARCHIVE [--build] [--mapper-dir DIR]\n"
    "       mvtool nearest ARCHIVE LAT,LON [--count K] [--radius-m R]\n"
    "       mvtool route ARCHIVE --from LAT,LON --to LAT,LON\n"
    "                    [--type optimal|shortest|emergency|pedestrian] [--gpx OUT.gpx] [--walk "
    "M]\n"
    "       mvtool prompts ARCHIVE --from LAT,LON --to LAT,LON\n"
    "                    [--type optimal|shortest|emergency|pedestrian] [--speed KMH] "
    "[--warn-time S]\n"
    "       mvtool match ARCHIVE LAT,LON HEADING_DEG SPEED_KMH\n"
    "                    [--route FROM_LAT,FROM_LON:TO_LAT,TO_LON] [--tolerance-level N]\n"
    "                    [--type optimal|shortest|emergency|pedestrian]\n"
    "       mvtool search ARCHIVE [--t9] [--kind streets|houses|places|objects|all]\n"
    "                     [--near LAT,LON --radius M] QUERY\n"
    "       mvtool road ARCHIVE LAT,LON [--scale N]\n"
    "       mvtool road-edits ARCHIVE [ACTION ...] [--save FILE [--map-id N]]\n"
    "       mvtool upd-info FILE [--map-id N]\n"
    "       mvtool nmeagen ARCHIVE --from LAT,LON --to LAT,LON\n"
    "                    [--type optimal|shortest|emergency|pedestrian] [--speed KMH]\n"
    "                    [--leave-at M] [--silence S:N] [--no-fix S:N] [--stop M:S]\n"
    "                    [--noise M] [--seed N]\n"
    "       mvtool drive ARCHIVE --nmea FILE [--to LAT,LON]\n"
    "                    [--type optimal|shortest|emergency|pedestrian] [--speedup K]\n"
    "                    [--frames DIR] [--perspective] [--tail S] [--dr]\n"
    "                    [--traffic HOST:PORT --login L] [--traffic-period MIN]\n"
    "                    [--local-time YYYY-MM-DDTHH:MM:SS]\n"
    "       mvtool lang [--packs DIR] [--codepage N] [--translate TEXT] [--language N]\n"
    "                   [--find KIND NAME] [--next NAME] [--prev NAME] [--has-all-layouts]\n"
    "                   [--translit TEXT] [--image NAME SUFFIX PACK PRESSED]\n"
    "                   [--button CLASS WxH PRESSED FILE.png] ...\n"
    "       mvtool menu MENU [--packs DIR] [--codepage N] [--size WxH] [--flags N]\n"
    "                   [--repeat NAME]... [--script FILE] [--png FILE] [--ex] [--set NAME]\n"
    "                   [--keyboard [--t9] [--content ARCHIVE [--group G]] [--ticks]]\n"
    "       mvtool jams FILE --title T --version V --now YYYY-MM-DDTHH:MM:SS\n"
    "       mvtool update --server HOST:PORT --map PATH --login L [--timeout S] [--attempts N]\n"
    "                     [--wait S] [--hold 0|1] [--no-log]   (password: $MARAVEL_PASSWORD)\n"
    "       mvtool traffic --server HOST:PORT --map ARCHIVE --login L --transits FILE\n"
    "                      [the options of update]\n"
    "       mvtool monitor store FILE\n"
    "       mvtool monitor targets|tracks --server HOST:PORT --store FILE --login L [--show "
    "ID]...\n"
    "                      [--length MIN] [--now YYYY-MM-DDTHH:MM:SSZ] [the options of update]\n"
    "   road edit ACTIONs (also of route): --product FILE --corrections FILE --speed LINE:F:B\n"
    "                                      --oneway LINE:CODE --noturn FROM:TO\n"
    "                                      --reset speed|oneway|noturn\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace mv::tool;
    constexpr Command kCommands[] = {
        {"geo", RunGeo},
        {"view", RunView},
        {"cell-info", RunCellInfo},
        {"doc-info", RunDocInfo},
        {"bookmarks", RunBookmarks},
        {"lines", RunLines},
        {"render", RunRender},
        {"font-info", RunFontInfo},
        {"text", RunText},
        {"nmea", RunNmea},
        {"xml", RunXml},
        {"graph", RunGraph},
        {"nearest", RunNearest},
        {"route", RunRoute},
        {"prompts", RunPrompts},
        {"match", RunMatch},
        {"search", RunSearch},
        {"road", RunRoad},
        {"road-edits", RunRoadEdits},
        {"upd-info", RunUpdInfo},
        {"nmeagen", RunNmeaGen},
        {"drive", RunDrive},
        {"lang", RunLang},
        {"menu", RunMenu},
        {"jams", RunJams},
        {"update", RunUpdate},
        {"traffic", RunTraffic},
        {"monitor", RunMonitor},
    };
    return RunCommandLine("mvtool", std::span<char* const>(argv + 1, argc > 0 ? argc - 1 : 0),
                          kCommands, kUsage);
}
