#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

class jChart;
class jRouter;
class MapCatalog;

// The road graph as a file: the "Router.ndx" member of a map archive and the cache beside the
// map share this layout (little-endian, no padding): u16 format; for the cache only, a u32
// CRC-32 of every byte that follows it; the Catalog's title, loctitle and copyright as u16
// length (text + NUL) and bytes; u16 version, u16 subversion, u32 scale, u16 code page; u32 L,
// N, E; the N + 3 nodes, the E + 129 edges, L direction codes, L forward speed classes, L line
// lengths (u32) and L feature numbers (u32).

// Which of the two files an index is. The map's own member comes with the map (format 1); the
// cache is ours and may be damaged on the way to and from the disk, so it carries a checksum
// (format 2) and a cache of any other format is stale.
enum class RoadIndexKind { ArchiveMember, CacheFile };

// What an index must agree with: the Catalog's texts and numbers.
struct RoadIndexHeader {
    std::string title;
    std::string localTitle;
    std::string copyright;
    u16 version = 0;
    u16 subversion = 0;
    u32 scale = 0;
    u16 codePage = 0;
};
RoadIndexHeader RoadIndexHeaderOf(const MapCatalog& catalog);

// The index bytes of `router`'s graph in the format of `kind`; nothing without a graph or with a
// text too long for its Catalog field.
std::optional<std::string> WriteRoadIndex(const jRouter& router, const RoadIndexHeader& header,
                                          RoadIndexKind kind);

// A byte source of the index reader.
class RoadIndexSource {
public:
    virtual ~RoadIndexSource() = default;
    // Exactly `count` bytes, or false.
    virtual bool Read(void* destination, u64 count) = 0;
    // The bytes the source holds in all.
    virtual u64 Size() const = 0;
};

// Index bytes held in memory, which must outlive the source.
class MemoryIndexSource final : public RoadIndexSource {
public:
    explicit MemoryIndexSource(std::span<const u8> bytes) : bytes_(bytes) {}
    bool Read(void* destination, u64 count) override;
    u64 Size() const override { return bytes_.size(); }

private:
    std::span<const u8> bytes_;
    std::size_t position_ = 0;
};

// Reads the index of `kind` from `source` into `router` for `chart`. The header must match
// `header` and the chart's line count; the counts must fit the graph's limits and the source's
// size before anything is allocated; a cache's checksum must hold; every node, edge and line
// entry is checked against the counts, and every known line length against the chart's. The
// arrays go into a mapping chosen by the map folder `mapperDir` ("*" first: the heap; "/" first:
// a scratch file "~index" in that folder; otherwise anonymous memory), or the heap when no
// mapping can be made. False, with the router left without a graph, on any mismatch.
bool ReadRoadIndex(jRouter& router, const jChart& chart, const RoadIndexHeader& header,
                   RoadIndexSource& source, std::u16string_view mapperDir, RoadIndexKind kind);

// The cache file of a map document: "<name>.ndx" for "<name>.qmf.zip", "<name>.qmf" and
// "<name>.zip" (any letter case); none for other names and paths over 259 characters.
std::optional<std::filesystem::path> GetIndexFileName(std::u16string_view documentPath);

}  // namespace mv
