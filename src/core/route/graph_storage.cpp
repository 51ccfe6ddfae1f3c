// Where a loaded graph lives (a mapping or the heap), and the graph's sources: the archive's
// "Router.ndx" and the cache file beside the map.
#include <cstdio>
#include <memory>

#include "core/map/alloc.h"
#include "core/map/chart.h"
#include "core/map/context.h"
#include "core/map/ctx_chart.h"
#include "core/map/error_log.h"
#include "core/map/map_archive.h"
#include "core/route/road_index.h"
#include "core/route/router.h"
#include "platform/atomic_file.h"
#include "platform/text.h"

namespace mv {
namespace {

constexpr std::string_view kIndexMember = "Router.ndx";

u64 Align4(u64 offset) {
    return (offset + 3) & ~u64{3};
}

class FileSource final : public RoadIndexSource {
public:
    explicit FileSource(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "rb")) {
        if (file_ != nullptr && std::fseek(file_.get(), 0, SEEK_END) == 0) {
            const long size = std::ftell(file_.get());
            size_ = size > 0 ? static_cast<u64>(size) : 0;
            std::rewind(file_.get());
        }
    }
    bool IsOpen() const { return file_ != nullptr; }
    bool Read(void* destination, u64 count) override {
        return std::fread(destination, 1, count, file_.get()) == count;
    }
    u64 Size() const override { return size_; }

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Close> file_;
    u64 size_ = 0;
};

class MemberSource final : public RoadIndexSource {
public:
    MemberSource(ArchiveHandle archive, std::string_view name) : member_(archive, name) {}
    bool IsOpen() const { return member_.IsOpen(); }
    bool Read(void* destination, u64 count) override {
        auto* to = static_cast<u8*>(destination);
        while (count > 0) {
            const u32 piece = static_cast<u32>(std::min<u64>(count, u64{1} << 30));
            if (!member_.Read(to, piece)) return false;
            to += piece;
            count -= piece;
        }
        return true;
    }
    u64 Size() const override { return member_.DeclaredSize(); }

private:
    OpenMember member_;
};

// The member of the routing cell: the last cell flagged '@', without its flags.
std::optional<std::string_view> RoutingMember(const MapCatalog& catalog) {
    for (auto cell = catalog.cells.rbegin(); cell != catalog.cells.rend(); ++cell) {
        if (cell->IsRoutingCell()) return cell->GetMemberName();
    }
    return std::nullopt;
}

std::u16string_view MapperDir(const jContext& context) {
    const auto& dir = context.mapperDir;
    return {dir.data(), std::char_traits<char16_t>::length(dir.data())};
}

}  // namespace

bool jRouter::CreateGraphMapping(std::u16string_view folder, u32 lineCount) {
    if (!folder.empty() && folder.front() == u'*') return false;
    std::filesystem::path scratch;
    if (!folder.empty() && folder.front() == u'/') {
        scratch = std::filesystem::path(platform::Utf16ToUtf8(folder)) / "~index";
    }
    const u64 size = u64{nodeCount_} * kRoadNodeSize + u64{edgeCount_} * kRoadEdgeSize +
                     u64{lineCount} * 11 + 1334;
    if (!mapping_.Create(scratch, size)) return false;
    u8* view = mapping_.View();
    const u64 edgesAt = Align4((u64{nodeCount_} + kExtraNodes) * kRoadNodeSize);
    const u64 linesAt = Align4(edgesAt + (u64{edgeCount_} + kSpareEdges) * kRoadEdgeSize);
    nodes_ = view;
    edges_ = view + edgesAt;
    lineTable_ = reinterpret_cast<u32*>(view + linesAt);
    featureNumbers_ = lineTable_ + lineCount;
    byteTable_ = view + linesAt + u64{lineCount} * 8;
    return true;
}

bool jRouter::AllocateGraphArrays(u32 lineCount) {
    nodes_ = static_cast<u8*>(MV_CALLOC(nodeCount_ + kExtraNodes, kRoadNodeSize));
    edges_ = static_cast<u8*>(MV_CALLOC(edgeCount_ + kSpareEdges, kRoadEdgeSize));
    byteTable_ = static_cast<u8*>(MV_CALLOC(lineCount, 3));
    const bool lines = AllocateLineTable(lineCount);
    return nodes_ != nullptr && edges_ != nullptr && byteTable_ != nullptr && lines;
}

bool jRouter::ReadGraphArrays(const jChart& chart, u32 lineCount, u32 nodeCount, u32 edgeCount,
                              std::u16string_view mapperDir,
                              const std::function<bool(void*, u64)>& read) {
    nodeCount_ = nodeCount;
    edgeCount_ = edgeCount;
    lineCount_ = lineCount;
    if (!CreateGraphMapping(mapperDir, lineCount) && !AllocateGraphArrays(lineCount)) {
        FreeGraph();
        return false;
    }
    const u64 nodeBytes = (u64{nodeCount} + kExtraNodes) * kRoadNodeSize;
    const u64 edgeBytes = (u64{edgeCount} + kSpareEdges) * kRoadEdgeSize;
    auto* lineBytes = reinterpret_cast<u8*>(lineTable_);
    if (!read(nodes_, nodeBytes) || !read(edges_, edgeBytes) ||
        !read(byteTable_, 2 * u64{lineCount}) || !read(lineBytes, 8 * u64{lineCount})) {
        FreeGraph();
        return false;
    }
    for (u32 i = 0; i < 2 * lineCount; ++i)
        lineTable_[i] = LoadU32(lineBytes + 4 * std::size_t{i});
    featureNumbers_ = lineTable_ + lineCount;
    if (!IsConsistent(chart)) {
        ErrorLog("road graph: an index does not fit its map and is ignored");
        FreeGraph();
        return false;
    }
    chart_ = &chart;
    CopyForwardSpeedClasses();
    ComputeTurnPenalty();
    // Without memory for it, searches near a point scan the whole chart.
    lineBoxes_.Build(chart);
    return true;
}

bool jRouter::IsConsistent(const jChart& chart) const {
    const u64 edgeSlots = u64{edgeCount_} + kSpareEdges;
    for (u32 i = 0; i < nodeCount_ + kExtraNodes; ++i) {
        const ConstRoadNode node = Node(i);
        if (u64{node.FirstEdge()} + node.EdgeCount() > edgeSlots) return false;
    }
    for (u64 i = 0; i < edgeSlots; ++i) {
        const ConstRoadEdge edge = Edge(static_cast<u32>(i));
        if (edge.Target() >= nodeCount_ + kExtraNodes || edge.Line() >= lineCount_) return false;
    }
    for (u32 line = 0; line < lineCount_; ++line) {
        if (DirectionCode(line) > kBothWays || ForwardSpeedClass(line) > kMaxSpeedClass ||
            FeatureOf(line) >= chart.FeatureCount()) {
            return false;
        }
        // Routes take their lengths and times from these, not from the edges' costs.
        if (lineTable_[line] != kUnknownLineLength &&
            lineTable_[line] != static_cast<u32>(PolylineLength(chart.GetLine(line)))) {
            return false;
        }
    }
    return true;
}

i32 jRouter::LoadFromArchive(const jCtxChart& chart) {
    const jContext* context = chart.Context();
    if (context == nullptr) return kIndexUnusable;
    const MapCatalog& catalog = context->catalog;
    if (!catalog.HasDocument()) return kIndexSingleCell;
    const std::optional<std::string_view> member = RoutingMember(catalog);
    if (catalog.Archive() == nullptr || !member) return kIndexUnusable;
    const std::optional<u32> cellDate = MemberDosDate(catalog.Archive(), *member);
    const std::optional<u32> indexDate = MemberDosDate(catalog.Archive(), kIndexMember);
    if (!cellDate || !indexDate || *indexDate < *cellDate) return kIndexUnusable;
    MemberSource source(catalog.Archive(), kIndexMember);
    if (!source.IsOpen()) return kIndexUnusable;
    SetOutOfMemory(false);
    if (ReadRoadIndex(*this, chart, RoadIndexHeaderOf(catalog), source, MapperDir(*context),
                      RoadIndexKind::ArchiveMember)) {
        source_ = GraphSource::Archive;
        return kIndexLoaded;
    }
    return IsOutOfMemory() ? kIndexSingleCell : kIndexUnusable;
}

bool jRouter::LoadIndexFile(const jCtxChart& chart) {
    const jContext* context = chart.Context();
    if (context == nullptr) return false;
    const auto name = GetIndexFileName(context->GetDocumentPath());
    if (!name) return false;
    FileSource source(*name);
    if (!source.IsOpen()) return false;
    if (!ReadRoadIndex(*this, chart, RoadIndexHeaderOf(context->catalog), source,
                       MapperDir(*context), RoadIndexKind::CacheFile)) {
        return false;
    }
    source_ = GraphSource::Cache;
    return true;
}

bool jRouter::SaveIndexFile(const jCtxChart& chart) const {
    const jContext* context = chart.Context();
    if (context == nullptr || !context->catalog.HasDocument()) return false;
    const auto name = GetIndexFileName(context->GetDocumentPath());
    if (!name) return false;
    const std::optional<std::string> bytes =
        WriteRoadIndex(*this, RoadIndexHeaderOf(context->catalog), RoadIndexKind::CacheFile);
    return bytes && platform::WriteFileAtomically(*name, *bytes);
}

bool jRouter::LoadOrBuildGraph(jCtxChart& chart) {
    const i32 archive = LoadFromArchive(chart);
    if (archive == kIndexLoaded || LoadIndexFile(chart)) return true;
    if (!BuildGraph(chart)) return false;
    // A cache only for an archive whose own index is missing, stale or unreadable.
    if (archive == kIndexUnusable) SaveIndexFile(chart);
    return true;
}

}  // namespace mv
