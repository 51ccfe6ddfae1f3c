#include "mapmaker/routing_index.h"

#include <algorithm>
#include <cstring>

#include "core/map/chart.h"
#include "core/map/chart_load_context.h"
#include "core/route/router.h"
#include "mapmaker/map_error.h"

namespace mv::mapmaker {
namespace {

// The cell reader's source over bytes in memory.
class MemoryLoadContext final : public ChartLoadContext {
public:
    explicit MemoryLoadContext(const std::vector<u8>& bytes) : bytes_(bytes) {}

    u32 Read(u32 count, u8* destination) override {
        if (count > bytes_.size() - position_) return kChartShortRead;
        std::memcpy(destination, bytes_.data() + position_, count);
        position_ += count;
        return kChartLoaded;
    }
    u32 Skip(u32 count) override {
        if (count > bytes_.size() - position_) return kChartShortRead;
        position_ += count;
        return kChartLoaded;
    }
    u32 Seek(u32 position) override {
        if (position > bytes_.size()) return kChartShortRead;
        position_ = position;
        return kChartLoaded;
    }

private:
    const std::vector<u8>& bytes_;
    std::size_t position_ = 0;
};

}  // namespace

std::vector<u8> MakeRoutingIndex(const std::vector<u8>& cellBytes, const RoadIndexHeader& header) {
    jChart chart;
    MemoryLoadContext source(cellBytes);
    if (ReadChart(chart, source) != kChartLoaded) {
        throw MapError("the routing cell cannot be read back");
    }
    jRouter router;
    if (!router.BuildGraph(chart, {}, TurnWeights{6, 2, 1})) {
        throw MapError("the road graph cannot be built");
    }
    const std::optional<std::string> index = WriteRoadIndex(router, header);
    if (!index) throw MapError("the road graph cannot be written");
    return {index->begin(), index->end()};
}

}  // namespace mv::mapmaker
