// The road graph's sources in their order: the archive's "Router.ndx", the cache file beside the
// map, else the graph built from the routing cell.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/map/cells/map_archive.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/support/alloc.h"
#include "core/route/road_index.h"
#include "core/route/router.h"
#include "platform/files/atomic_file.h"

namespace mv {
namespace {

constexpr std::string_view kIndexMember = "Router.ndx";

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
