#include "mapmaker/name_chains.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace mv::mapmaker {
namespace {

bool IsLineName(const MapFeature& feature) {
    return feature.shape == Shape::Line && feature.portrayal.WritesName() &&
           feature.parts.size() == 1 && feature.parts.front().size() >= 2;
}

// Names written alike: the same text in the same rank (which tells the road's class) over the
// same scales.
using LookKey = std::tuple<u8, i32, i32, std::u16string>;
LookKey KeyOf(const MapFeature& feature) {
    return {feature.portrayal.rank, feature.portrayal.hideAbove, feature.portrayal.hideAtMost,
            feature.name};
}

struct PositionLess {
    bool operator()(const Position& a, const Position& b) const {
        return std::tie(a.lat, a.lon) < std::tie(b.lat, b.lon);
    }
};

// The lines of one look, joined into as few chains as their ends allow: each chain starts with
// the piece of the smallest source id left, keeps its direction and grows at its end, then at
// its start, while an unused piece has an end where it ends. Where three pieces meet, the one of
// the smaller source id continues the chain.
class Chainer {
public:
    explicit Chainer(std::vector<MapFeature> pieces)
        : pieces_(std::move(pieces)), used_(pieces_.size(), false) {
        std::sort(pieces_.begin(), pieces_.end(),
                  [](const MapFeature& a, const MapFeature& b) { return a.sourceId < b.sourceId; });
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            const std::vector<Position>& line = pieces_[i].parts.front();
            ends_[line.front()].push_back(i);
            ends_[line.back()].push_back(i);
        }
    }

    void ChainInto(std::vector<MapFeature>& features) {
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            if (used_[i]) continue;
            used_[i] = true;
            MapFeature chain = std::move(pieces_[i]);
            std::vector<Position>& line = chain.parts.front();
            Grow(chain);
            std::reverse(line.begin(), line.end());
            Grow(chain);
            std::reverse(line.begin(), line.end());  // the first piece keeps its direction
            features.push_back(std::move(chain));
        }
    }

private:
    void Grow(MapFeature& chain) {
        std::vector<Position>& line = chain.parts.front();
        while (const std::optional<std::size_t> next = TakeEndingAt(line.back())) {
            std::vector<Position>& piece = pieces_[*next].parts.front();
            if (piece.front() != line.back()) std::reverse(piece.begin(), piece.end());
            line.insert(line.end(), piece.begin() + 1, piece.end());
            chain.sourceId = std::min(chain.sourceId, pieces_[*next].sourceId);
        }
    }

    std::optional<std::size_t> TakeEndingAt(const Position& at) {
        const auto found = ends_.find(at);
        if (found == ends_.end()) return std::nullopt;
        for (const std::size_t i : found->second) {
            if (!used_[i]) {
                used_[i] = true;
                return i;
            }
        }
        return std::nullopt;
    }

    std::vector<MapFeature> pieces_;
    std::vector<bool> used_;
    std::map<Position, std::vector<std::size_t>, PositionLess> ends_;
};

}  // namespace

void ChainLineNames(std::vector<MapFeature>& features) {
    std::map<LookKey, std::vector<MapFeature>> groups;
    const auto names = std::stable_partition(features.begin(), features.end(),
                                             [](const MapFeature& f) { return !IsLineName(f); });
    for (auto it = names; it != features.end(); ++it)
        groups[KeyOf(*it)].push_back(std::move(*it));
    features.erase(names, features.end());
    for (auto& [key, pieces] : groups)
        Chainer(std::move(pieces)).ChainInto(features);
}

}  // namespace mv::mapmaker
