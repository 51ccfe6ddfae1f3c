// mvtool graph: the road graph of a map as the drawing context loads it, in figures and a
// digest that stays the same wherever the graph came from.
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "commands.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "routing_map.h"

namespace mv::tool {
namespace {

class Fnv1a64 {
public:
    void Bytes(const u8* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001b3ull;
        }
    }
    void U32(u32 value) {
        const u8 bytes[4] = {static_cast<u8>(value), static_cast<u8>(value >> 8),
                             static_cast<u8>(value >> 16), static_cast<u8>(value >> 24)};
        Bytes(bytes, 4);
    }
    u64 Value() const { return hash_; }

private:
    u64 hash_ = 0xcbf29ce484222325ull;
};

// Nodes (first edge, edge count) and edges with the route mark left out: what the graph is,
// not what a search has done with it.
u64 GraphDigest(const jRouter& router) {
    Fnv1a64 hash;
    for (u32 i = 0; i < router.NodeCount() + kExtraNodes; ++i) {
        hash.U32(router.Node(i).FirstEdge());
        hash.U32(router.Node(i).Links() & 0x3f);
    }
    for (u32 i = 0; i < router.EdgeCount(); ++i) {
        u8 bytes[kRoadEdgeSize];
        std::copy_n(router.Edge(i).bytes, kRoadEdgeSize, bytes);
        bytes[9] &= 0x7f;
        hash.Bytes(bytes, kRoadEdgeSize);
    }
    return hash.Value();
}

const char* SourceName(GraphSource source) {
    switch (source) {
        case GraphSource::Archive:
            return "archive";
        case GraphSource::Cache:
            return "cache";
        case GraphSource::Built:
        case GraphSource::None:
            break;
    }
    return "built";
}

const char* StorageName(GraphStorage storage) {
    switch (storage) {
        case GraphStorage::ScratchFile:
            return "file";
        case GraphStorage::Anonymous:
            return "anonymous";
        case GraphStorage::Heap:
        case GraphStorage::None:
            break;
    }
    return "heap";
}

// A context that knows no cache beside the map: the graph comes from the archive or is built,
// and nothing is written.
class NoCacheContext final : public ToolContext {
public:
    using ToolContext::ToolContext;
    std::u16string_view GetDocumentPath() const override { return {}; }
};

}  // namespace

int RunGraph(Arguments& args) {
    std::string path;
    std::u16string mapperDir;
    bool build = false;
    const OptionTable options{
        Switch("--build", "builds the road graph and writes nothing", build),
        Valued("--mapper-dir", "DIR", "the folder the road graph's cache is kept in",
               [&mapperDir](std::string_view value) {
                   mapperDir = platform::Utf8ToUtf16(value);
                   if (mapperDir.size() >= jContext::kPathSize)
                       throw UsageError{"--mapper-dir too long"};
               }),
    };
    ReadOptions(args, options, [&path](std::string_view word) {
        if (!path.empty()) ThrowUnexpected(word);
        path = word;
    });
    if (path.empty()) throw UsageError{"graph needs ARCHIVE"};

    platform::PowerNotifications power;
    std::unique_ptr<ToolContext> context =
        build ? std::make_unique<NoCacheContext>(power) : std::make_unique<ToolContext>(power);
    std::copy(mapperDir.begin(), mapperDir.end(), context->mapperDir.begin());
    jCtxChart* chart = LoadRoutingMap(*context, path);
    if (chart == nullptr) return 1;
    jRouter& router = *context->GetChartRouter(*chart);
    if (build && !router.BuildGraph(*chart)) {
        std::fprintf(stderr, "mvtool: the road graph of %s cannot be built\n", path.c_str());
        return 1;
    }

    u32 roads = 0, oneWayLines = 0, restrictions = 0, oneWayEdges = 0, noTurnEdges = 0;
    f64 length = 0.0;
    std::map<u32, u32> classes;
    for (u32 line = 0; line < router.LineCount(); ++line) {
        const u8 code = router.DirectionCode(line);
        if (code == kNotRoad) continue;
        ++roads;
        if (code != kBothWays) ++oneWayLines;
        ++classes[router.ForwardSpeedClass(line)];
        length += router.StoredLineLength(line);
    }
    for (u32 feature = 1; feature < chart->FeatureCount(); ++feature) {
        const auto object = GetFeatureObject(chart->GetFeature(feature));
        if (object && GetRoadLinkType(*object) == kLinkNoTurn) ++restrictions;
    }
    for (u32 edge = 0; edge < router.EdgeCount(); ++edge) {
        if (router.Edge(edge).OneWayClosed()) ++oneWayEdges;
        if (router.Edge(edge).NoTurnClosed()) ++noTurnEdges;
    }
    const f64 unitsPerMetre = TenthDegreeSpan(*chart) / 11112.0;

    std::printf("source %s\nstorage %s\n", SourceName(router.Source()),
                StorageName(router.Storage()));
    std::printf("lines %u\nroads %u\none-way-lines %u\nnodes %u\nedges %u\n", router.LineCount(),
                roads, oneWayLines, router.NodeCount(), router.EdgeCount());
    std::printf("one-way-edges %u\nno-turn-edges %u\nrestrictions %u\npenalty %d\n", oneWayEdges,
                noTurnEdges, restrictions, router.TurnPenalty());
    for (const auto& [speedClass, lines] : classes)
        std::printf("class %u %u\n", speedClass, lines);
    std::printf("length_km %.3f\ndigest %016llx\n",
                unitsPerMetre > 0 ? length / unitsPerMetre / 1000 : 0.0,
                static_cast<unsigned long long>(GraphDigest(router)));
    return 0;
}

}  // namespace mv::tool
