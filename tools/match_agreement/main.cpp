// match_agreement: checks `mvtool match` against a nearest-segment computation of its own on the
// OpenStreetMap extract the map was made from.
//   match_agreement points OSM ROADS COUNT   prints COUNT fixes along the roads, one a row:
//                                            "LAT,LON HEADING SPEED_KMH"
//   match_agreement compare OSM ROADS RUNS   compares the concatenated `mvtool match` outputs of
//                                            those fixes; exit 1 when they disagree
// ROADS is the list of road lines that mapmaker writes beside the map ("<stem>.roads.tsv").
#include <cstdio>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "mapmaker/osm_reader.h"
#include "match_agreement/agreement.h"
#include "match_agreement/road_queries.h"
#include "platform/files/whole_file.h"
#include "tool_options/tool_line.h"

namespace {

using namespace mv;

bool ReadText(const std::string& path, std::string& text) {
    const std::optional<std::vector<u8>> bytes = platform::ReadWholeFile(path);
    if (bytes) text.assign(bytes->begin(), bytes->end());
    return bytes.has_value();
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "match_agreement: %s\n", what.c_str());
    return 1;
}

int Points(const std::vector<agreement::RoadGeometry>& roads, u32 count) {
    for (const agreement::RoadQuery& query : agreement::QueriesAlongRoads(roads, count)) {
        std::printf("%.7f,%.7f %.1f %.0f\n", query.at.lat, query.at.lon, query.heading,
                    query.speedKmh);
    }
    return 0;
}

int Compare(const std::vector<agreement::RoadGeometry>& roads, const std::string& runsPath) {
    std::string text, error;
    if (!ReadText(runsPath, text)) return Fail(runsPath + ": cannot read");
    const auto runs = agreement::ParseMatchRuns(text, error);
    if (!runs) return Fail(runsPath + ": " + error);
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
    using namespace tool;
    const Option operands[] = {
        Operand("points",
                "print COUNT fixes along the roads, one a row: \"LAT,LON HEADING SPEED_KMH\""),
        Operand(
            "compare",
            "compare RUNS, the `mvtool match` outputs of those fixes, with the nearest segments"),
        Operand("OSM", "the OpenStreetMap extract the map was made from"),
        Operand("ROADS", "the road lines mapmaker writes beside the map (NAME.roads.tsv)"),
    };
    const ToolLine line{
        "match_agreement", "points OSM ROADS COUNT\ncompare OSM ROADS RUNS",
        "Checks `mvtool match` against the nearest road segments of the extract its map was made\n"
        "from; compare exits 1 when they disagree.",
        operands};
    std::vector<std::string> words;
    return RunToolLine(line, {argv, static_cast<std::size_t>(argc)}, {}, KeepWords(words, 4), [&] {
        const bool points = !words.empty() && words[0] == "points";
        if (words.size() != 4 || (!points && words[0] != "compare"))
            throw UsageError{"give points or compare, OSM, ROADS and COUNT or RUNS"};
        const u32 count =
            points ? ParseNumber<u32>(words[3], "COUNT", 1, std::numeric_limits<u32>::max()) : 0;
        try {
            const mapmaker::OsmData data = mapmaker::ReadOsmFile(words[1]);
            std::string list, error;
            if (!ReadText(words[2], list)) return Fail(words[2] + ": cannot read");
            const auto roads = agreement::ReadRoadGeometry(list, data.ways, error);
            if (!roads) return Fail(words[2] + ": " + error);
            return points ? Points(*roads, count) : Compare(*roads, words[3]);
        } catch (const std::exception& failure) {
            return Fail(failure.what());
        }
    });
}
