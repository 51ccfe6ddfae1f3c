// match_agreement: checks `mvtool match` against a nearest-segment computation of its own on the
// OpenStreetMap extract the map was made from.
//   match_agreement points OSM ROADS COUNT   prints COUNT fixes along the roads, one a row:
//                                            "LAT,LON HEADING SPEED_KMH"
//   match_agreement compare OSM ROADS RUNS   compares the concatenated `mvtool match` outputs of
//                                            those fixes; exit 1 when they disagree
// ROADS is the list of road lines that mapmaker writes beside the map ("<stem>.roads.tsv").
#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "mapmaker/osm_reader.h"
#include "match_agreement/agreement.h"
#include "match_agreement/road_queries.h"
#include "platform/files/whole_file.h"
#include "tool_answer/tool_answer.h"

namespace {

using namespace mv;

bool ReadText(const char* path, std::string& text) {
    const std::optional<std::vector<u8>> bytes = platform::ReadWholeFile(path);
    if (bytes) text.assign(bytes->begin(), bytes->end());
    return bytes.has_value();
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "match_agreement: %s\n", what.c_str());
    return 1;
}

constexpr std::string_view kHelp =
    "usage: match_agreement points OSM ROADS COUNT\n"
    "       match_agreement compare OSM ROADS RUNS\n"
    "       match_agreement --help | --version\n"
    "  points   print COUNT fixes along the roads, one a row: \"LAT,LON HEADING SPEED_KMH\"\n"
    "  compare  compare RUNS, the concatenated `mvtool match` outputs of those fixes, with the\n"
    "           nearest road segments; exit 1 when they disagree\n"
    "  OSM      the OpenStreetMap extract the map was made from\n"
    "  ROADS    the road lines mapmaker writes beside the map (NAME.roads.tsv)\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n";

int Usage() {
    std::fputs(
        "match_agreement: give points or compare, OSM, ROADS and COUNT or RUNS "
        "(match_agreement --help)\n",
        stderr);
    return 2;
}

int Points(const std::vector<agreement::RoadGeometry>& roads, std::string_view countText) {
    u32 count = 0;
    const auto [end, failure] =
        std::from_chars(countText.data(), countText.data() + countText.size(), count);
    if (failure != std::errc() || end != countText.data() + countText.size() || count == 0)
        return Usage();
    for (const agreement::RoadQuery& query : agreement::QueriesAlongRoads(roads, count)) {
        std::printf("%.7f,%.7f %.1f %.0f\n", query.at.lat, query.at.lon, query.heading,
                    query.speedKmh);
    }
    return 0;
}

int Compare(const std::vector<agreement::RoadGeometry>& roads, const char* runsPath) {
    std::string text, error;
    if (!ReadText(runsPath, text)) return Fail(std::string(runsPath) + ": cannot read");
    const auto runs = agreement::ParseMatchRuns(text, error);
    if (!runs) return Fail(std::string(runsPath) + ": " + error);
    const agreement::AgreementRules rules;
    agreement::Agreement result;
    for (std::size_t i = 0; i < runs->size(); ++i)
        agreement::CompareRun(static_cast<u32>(i), (*runs)[i], roads, rules, result);
    for (const std::string& fault : result.faults)
        std::printf("fault\t%s\n", fault.c_str());
    std::printf(
        "runs %u, candidates %u: %u at the nearest point (worst %.3f m), %u elsewhere on their "
        "line as near (worst %.3f m from the nearest), %u next to a line as near, %u at the "
        "%.0f m border; %zu faults\n",
        result.runs, result.candidates, result.samePoint, result.worstPoint, result.tiedPlaces,
        result.worstTie, result.tiedOrder, result.borderLines, rules.toleranceMetres,
        result.faults.size());
    return result.faults.empty() && result.runs > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto answered = tool::AnswerAboutTool(argc, argv, kHelp)) return *answered;
    if (argc != 5) return Usage();
    const std::string_view command = argv[1];
    if (command != "points" && command != "compare") return Usage();
    try {
        const mapmaker::OsmData data = mapmaker::ReadOsmFile(argv[2]);
        std::string list, error;
        if (!ReadText(argv[3], list)) return Fail(std::string(argv[3]) + ": cannot read");
        const auto roads = agreement::ReadRoadGeometry(list, data.ways, error);
        if (!roads) return Fail(std::string(argv[3]) + ": " + error);
        return command == "points" ? Points(*roads, argv[4]) : Compare(*roads, argv[4]);
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
}
