#include "match_agreement/road_geometry.h"

#include <charconv>
#include <unordered_map>

#include "platform/text/text_lines.h"

namespace mv::agreement {
namespace {

// The comma-separated numbers of `text`; nothing when one does not parse.
template <typename Number>
std::optional<std::vector<Number>> Numbers(std::string_view text) {
    std::vector<Number> numbers;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view word = text.substr(0, comma);
        Number value{};
        const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (failure != std::errc() || end != word.data() + word.size()) return std::nullopt;
        numbers.push_back(value);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return numbers;
}

}  // namespace

std::optional<std::vector<RoadGeometry>> ReadRoadGeometry(std::string_view list,
                                                          std::span<const mapmaker::OsmWay> ways,
                                                          std::string& error) {
    std::unordered_map<i64, Position> nodes;
    for (const mapmaker::OsmWay& way : ways) {
        for (std::size_t i = 0; i < way.nodeIds.size() && i < way.points.size(); ++i)
            nodes.emplace(way.nodeIds[i], way.points[i]);
    }
    std::vector<RoadGeometry> roads;
    std::size_t row = 0;
    while (!list.empty()) {
        ++row;
        const std::string_view text = platform::TakeLine(list);
        const std::size_t first = text.find('\t');
        const std::size_t second =
            first == std::string_view::npos ? first : text.find('\t', first + 1);
        const auto line = Numbers<u32>(text.substr(0, first));
        const auto ids =
            second == std::string_view::npos ? std::nullopt : Numbers<i64>(text.substr(second + 1));
        if (!line || line->size() != 1 || !ids || ids->size() < 2) {
            error = "row " + std::to_string(row) + " of the road lines does not parse";
            return std::nullopt;
        }
        RoadGeometry road{line->front(), {}};
        for (const i64 id : *ids) {
            const auto found = nodes.find(id);
            if (found == nodes.end()) {
                error = "node " + std::to_string(id) + " of line " + std::to_string(road.line) +
                        " is not in the extract";
                return std::nullopt;
            }
            road.points.push_back(found->second);
        }
        roads.push_back(std::move(road));
    }
    return roads;
}

}  // namespace mv::agreement
