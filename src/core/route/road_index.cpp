#include "core/route/road_index.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "core/map/cells/chart.h"
#include "core/map/cells/packed_record.h"
#include "core/map/context/map_catalog.h"
#include "core/map/support/alloc.h"
#include "core/map/support/error_log.h"
#include "core/route/router.h"
#include "platform/text/text.h"

namespace mv {
namespace {

constexpr u16 kArchiveFormat = 1;
constexpr u16 kCacheFormat = 2;
// The format and the checksum that precede a cache's checksummed bytes.
constexpr std::size_t kChecksummedFrom = 6;
// The Catalog's fields with their NUL.
constexpr u16 kTitleField = 32;
constexpr u16 kCopyrightField = 64;

u16 FormatOf(RoadIndexKind kind) {
    return kind == RoadIndexKind::CacheFile ? kCacheFormat : kArchiveFormat;
}

u32 Crc32(u32 crc, const void* bytes, u64 count) {
    return static_cast<u32>(crc32_z(crc, static_cast<const Bytef*>(bytes), count));
}

class ByteWriter {
public:
    void U16(u16 value) { Put(value, 2); }
    void U32(u32 value) { Put(value, 4); }
    void Bytes(const u8* bytes, std::size_t count) {
        out_.append(reinterpret_cast<const char*>(bytes), count);
    }
    bool Text(std::string_view text, u16 field) {
        if (text.size() + 1 > field) return false;
        U16(static_cast<u16>(text.size() + 1));
        out_.append(text);
        out_.push_back('\0');
        return true;
    }
    std::string Take() { return std::move(out_); }

private:
    void Put(u32 value, int width) {
        for (int i = 0; i < width; ++i)
            out_.push_back(static_cast<char>(value >> (8 * i)));
    }
    std::string out_;
};

class IndexReader {
public:
    explicit IndexReader(RoadIndexSource& source) : source_(source) {}

    std::optional<u16> U16() {
        u8 bytes[2];
        if (!Read(bytes, 2)) return std::nullopt;
        return LoadU16(bytes);
    }
    std::optional<u32> U32() {
        u8 bytes[4];
        if (!Read(bytes, 4)) return std::nullopt;
        return LoadU32(bytes);
    }
    // A counted text equal, up to its NUL, to `expected`; a text longer than its field cannot be.
    bool TextEquals(std::string_view expected, u16 field) {
        const std::optional<u16> length = U16();
        if (!length || *length > field) return false;
        char text[kCopyrightField] = {};
        if (!Read(text, *length)) return false;
        const std::string_view read(text, strnlen(text, *length));
        return read == expected;
    }
    bool Read(void* destination, u64 count) {
        if (!source_.Read(destination, count)) return false;
        consumed_ += count;
        if (expected_) crc_ = Crc32(crc_, destination, count);
        return true;
    }
    bool Read(std::span<u8> bytes) { return Read(bytes.data(), bytes.size()); }
    // Little-endian values, turned in place into the machine's.
    bool U32s(std::span<u32> values) {
        if (!Read(values.data(), values.size_bytes())) return false;
        for (u32& value : values)
            value = LoadU32(reinterpret_cast<const u8*>(&value));
        return true;
    }
    // The bytes read from here on must have the CRC-32 `expected`.
    void ExpectChecksum(u32 expected) {
        expected_ = expected;
        crc_ = Crc32(0, nullptr, 0);
    }
    // True without an expected checksum.
    bool ChecksumHolds() const { return !expected_ || *expected_ == crc_; }
    u64 Remaining() const {
        const u64 size = source_.Size();
        return size > consumed_ ? size - consumed_ : 0;
    }

private:
    RoadIndexSource& source_;
    u64 consumed_ = 0;
    std::optional<u32> expected_;
    u32 crc_ = 0;
};

bool EndsWithIgnoringCase(std::u16string_view text, std::u16string_view ending) {
    if (text.size() < ending.size()) return false;
    const std::u16string_view tail = text.substr(text.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char16_t a, char16_t b) {
        const auto lower = [](char16_t c) {
            return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
        };
        return lower(a) == lower(b);
    });
}

}  // namespace

bool MemoryIndexSource::Read(void* destination, u64 count) {
    if (count > bytes_.size() - position_) return false;
    std::memcpy(destination, bytes_.data() + position_, count);
    position_ += count;
    return true;
}

RoadIndexHeader RoadIndexHeaderOf(const MapCatalog& catalog) {
    return {catalog.title,   catalog.localTitle, catalog.copyright,
            catalog.version, catalog.subversion, static_cast<u32>(catalog.scale),
            catalog.codePage};
}

std::optional<std::string> WriteRoadIndex(const jRouter& router, const RoadIndexHeader& header,
                                          RoadIndexKind kind) {
    if (!router.HasGraph()) return std::nullopt;
    const u32 lines = router.LineCount();
    const u32 nodes = router.NodeCount();
    const u32 edges = router.EdgeCount();
    ByteWriter out;
    out.U16(FormatOf(kind));
    // The checksum's place, filled once the bytes it covers are all written.
    if (kind == RoadIndexKind::CacheFile) out.U32(0);
    if (!out.Text(header.title, kTitleField) || !out.Text(header.localTitle, kTitleField) ||
        !out.Text(header.copyright, kCopyrightField)) {
        return std::nullopt;
    }
    out.U16(header.version);
    out.U16(header.subversion);
    out.U32(header.scale);
    out.U16(header.codePage);
    out.U32(lines);
    out.U32(nodes);
    out.U32(edges);
    out.Bytes(router.Node(0).bytes, std::size_t{nodes + kExtraNodes} * kRoadNodeSize);
    out.Bytes(router.Edge(0).bytes, std::size_t{edges + kSpareEdges} * kRoadEdgeSize);
    for (u32 line = 0; line < lines; ++line) {
        const u8 code = router.DirectionCode(line);
        out.Bytes(&code, 1);
    }
    for (u32 line = 0; line < lines; ++line) {
        const u8 speed = router.ForwardSpeedClass(line);
        out.Bytes(&speed, 1);
    }
    for (u32 line = 0; line < lines; ++line)
        out.U32(static_cast<u32>(router.StoredLineLength(line)));
    for (u32 line = 0; line < lines; ++line)
        out.U32(router.FeatureOf(line));
    std::string bytes = out.Take();
    if (kind == RoadIndexKind::CacheFile) {
        const u32 checksum = Crc32(Crc32(0, nullptr, 0), bytes.data() + kChecksummedFrom,
                                   bytes.size() - kChecksummedFrom);
        StoreU32(reinterpret_cast<u8*>(bytes.data()) + 2, checksum);
    }
    return bytes;
}

std::optional<std::filesystem::path> GetIndexFileName(std::u16string_view path) {
    if (path.size() > 259) return std::nullopt;
    std::u16string name(path);
    if (path.size() > 8 && EndsWithIgnoringCase(path, u".qmf.zip")) {
        name.replace(name.size() - 7, 7, u"ndx");
    } else if (path.size() >= 5 &&
               (EndsWithIgnoringCase(path, u".qmf") || EndsWithIgnoringCase(path, u".zip"))) {
        name.replace(name.size() - 3, 3, u"ndx");
    } else {
        return std::nullopt;
    }
    return std::filesystem::path(platform::Utf16ToUtf8(name));
}

bool ReadRoadIndex(jRouter& router, const jChart& chart, const RoadIndexHeader& header,
                   RoadIndexSource& source, std::u16string_view mapperDir, RoadIndexKind kind) {
    router.FreeGraph();
    IndexReader in(source);
    if (in.U16() != FormatOf(kind)) return false;
    if (kind == RoadIndexKind::CacheFile) {
        const std::optional<u32> checksum = in.U32();
        if (!checksum) return false;
        in.ExpectChecksum(*checksum);
    }
    if (!in.TextEquals(header.title, kTitleField) ||
        !in.TextEquals(header.localTitle, kTitleField) ||
        !in.TextEquals(header.copyright, kCopyrightField) || in.U16() != header.version ||
        in.U16() != header.subversion || in.U32() != header.scale || in.U16() != header.codePage) {
        return false;
    }
    const std::optional<u32> lines = in.U32();
    const std::optional<u32> nodes = in.U32();
    const std::optional<u32> edges = in.U32();
    if (lines != chart.LineCount() || !nodes || !edges) return false;
    if (*lines > kRoadLineLimit || u64{*nodes} + kExtraNodes > kMaxNodeSlots) return false;
    const u64 nodeBytes = (u64{*nodes} + kExtraNodes) * kRoadNodeSize;
    const u64 edgeBytes = (u64{*edges} + kSpareEdges) * kRoadEdgeSize;
    const u64 arrayBytes = nodeBytes + edgeBytes + u64{*lines} * 10;
    if (arrayBytes > in.Remaining()) return false;
    const std::optional<GraphArrays> arrays =
        router.MakeGraphArrays(*lines, *nodes, *edges, mapperDir);
    if (!arrays) return false;
    if (!in.Read(arrays->nodes) || !in.Read(arrays->edges) || !in.Read(arrays->directionCodes) ||
        !in.Read(arrays->forwardSpeedClasses) || !in.U32s(arrays->lineLengths) ||
        !in.U32s(arrays->featureNumbers)) {
        router.FreeGraph();
        return false;
    }
    // The checksum is settled once every array is read, so that a damaged cache fails as a short
    // one does, before any of its entries is trusted.
    if (!in.ChecksumHolds()) {
        ErrorLog("road graph: a cache fails its checksum and is ignored");
        router.FreeGraph();
        return false;
    }
    return router.AdoptGraphArrays(chart);
}

}  // namespace mv
