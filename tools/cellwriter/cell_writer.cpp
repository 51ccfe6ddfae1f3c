#include "cellwriter/cell_writer.h"

#include <algorithm>
#include <bit>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "cellwriter/extreme_index.h"
#include "core/map/cells/packed_record.h"
#include "platform/files/atomic_file.h"

namespace mv::cellwriter {
namespace {

constexpr u64 kBodySizeLimit = u64{1} << 24;
constexpr std::size_t kAttributeCountLimit = std::size_t{1} << 14;
constexpr u32 kWidePointsBit = u32{1} << 23;

// The entries from 1 on of a table that may be absent.
template <typename T>
std::span<const T> Entries(const std::optional<std::vector<T>>& table) {
    return table ? std::span<const T>(*table) : std::span<const T>();
}

// The stored count of such a table: entry 0 is counted whenever the table exists.
template <typename T>
u32 TableCount(const std::optional<std::vector<T>>& table) {
    return table ? static_cast<u32>(table->size() + 1) : 0;
}

std::size_t PointCount(const CellLine& line) {
    return line.widePoints ? line.widePoints->size() : line.points.size();
}

// The points of a line and its extreme index.
u64 LineDataSize(const CellLine& line) {
    const std::size_t count = PointCount(line);
    return (line.widePoints ? 12 : 8) * count + LineExtremeIndexSize(count);
}

// Appends the fields of the file; the masked ones are exclusive-or'ed with the body size.
class CellOutput {
public:
    explicit CellOutput(u32 bodySize) : key_(bodySize) {}

    void U8(u8 value) { bytes_.push_back(value); }
    void U16(u16 value) { Put(StoreU16<u8>, value, 2); }
    void I16(i16 value) { Put(StoreI16<u8>, value, 2); }
    void U24(u32 value) { Put(StoreU24<u8>, value, 3); }
    void U32(u32 value) { Put(StoreU32<u8>, value, 4); }
    void I32(i32 value) { Put(StoreI32<u8>, value, 4); }
    void F64(f64 value) { Put(StoreF64<u8>, value, 8); }
    void Bytes(std::span<const u8> bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }

    void MaskedU24(u32 value) { U24(value ^ key_); }
    void MaskedU32(u32 value) { U32(value ^ key_); }
    // Word by word, low word first, each word masked with the whole key.
    void MaskedF64(f64 value) {
        const u64 bits = std::bit_cast<u64>(value);
        MaskedU32(static_cast<u32>(bits));
        MaskedU32(static_cast<u32>(bits >> 32));
    }

    std::vector<u8>& bytes() { return bytes_; }

private:
    template <typename Store, typename Value>
    void Put(Store store, Value value, std::size_t width) {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + width);
        store(bytes_.data() + at, value);
    }

    u32 key_;
    std::vector<u8> bytes_;
};

void CheckObjects(const std::vector<CellObject>& objects) {
    for (const CellObject& object : objects) {
        if (object.attributes.size() >= kAttributeCountLimit) {
            throw std::length_error("an object has too many attributes for a cell");
        }
        if (object.countFlags > 3) {
            throw std::invalid_argument("object count flags take two bits");
        }
    }
}

void WriteHeader(CellOutput& out, const CellHeader& header) {
    out.U16(header.magic);
    out.U16(header.version);
    out.U32(header.word4);
    out.Bytes(header.text);
    out.I16(header.formatCode);
    out.U16(header.word42);
}

void WritePools(CellOutput& out, const CellContents& cell) {
    out.MaskedU24(static_cast<u32>(cell.doublePool.size()));
    for (const f64 value : cell.doublePool) {
        out.F64(value);
    }
    out.MaskedU32(static_cast<u32>(cell.textPool.size()));
    for (const char16_t unit : cell.textPool) {
        out.U16(unit);
    }
    out.MaskedU24(static_cast<u32>(cell.bytePool.size()));
    out.Bytes(cell.bytePool);
}

// Only the first four bytes of the name are masked, read as one little-endian u32.
void WriteDatum(CellOutput& out, std::string_view datum) {
    u8 name[6] = {};
    std::copy_n(datum.begin(), std::min<std::size_t>(datum.size(), 6), name);
    out.MaskedU32(LoadU32(name));
    out.U8(name[4]);
    out.U8(name[5]);
}

void WriteCoordinateSystem(CellOutput& out, const CellContents& cell) {
    WriteDatum(out, cell.datum);
    out.MaskedF64(cell.originLatitude);
    out.MaskedF64(cell.secondParameter);
    out.MaskedF64(cell.scale);
    out.U8(cell.projection);
    if (cell.projection == kProjectionCodeGrid) {
        for (const f64 span : cell.gridSpans) {
            out.MaskedF64(span);
        }
    } else {
        out.MaskedF64(cell.trueScaleLatitude);
        out.MaskedF64(cell.unitFactor);
    }
    for (const f64 corner : cell.bounds) {
        out.MaskedF64(corner);
    }
}

void WriteLine(CellOutput& out, const CellLine& line) {
    const std::size_t count = PointCount(line);
    out.U24(static_cast<u32>(count) | (line.widePoints ? kWidePointsBit : 0));
    if (line.widePoints) {
        for (const WidePoint& point : *line.widePoints) {
            for (const u32 value : point) {
                out.U32(value);
            }
        }
    } else {
        for (const IntPoint& point : line.points) {
            out.I32(point.x);
            out.I32(point.y);
        }
    }
    AppendExtremeIndex(out.bytes(), LineExtremes(line), LineExtremeIndexSize(count));
}

void WriteTables(CellOutput& out, const CellContents& cell) {
    out.MaskedU24(TableCount(cell.points));
    for (const IntPoint& point : Entries(cell.points)) {
        out.I32(point.x);
        out.I32(point.y);
    }

    out.MaskedU24(TableCount(cell.lines));
    for (const CellLine& line : Entries(cell.lines)) {
        WriteLine(out, line);
    }

    out.MaskedU24(TableCount(cell.areas));
    for (const std::vector<u32>& references : Entries(cell.areas)) {
        out.U24(static_cast<u32>(references.size()));
        for (const u32 reference : references) {
            out.U32(reference);
        }
        AppendExtremeIndex(out.bytes(), AreaExtremes(references, Entries(cell.lines)),
                           AreaExtremeIndexSize(references.size()));
    }

    out.MaskedU24(TableCount(cell.refLists));
    for (const std::vector<u32>& references : Entries(cell.refLists)) {
        out.U24(static_cast<u32>(references.size()));
        for (const u32 reference : references) {
            out.U32(reference);
        }
    }

    out.MaskedU24(static_cast<u32>(cell.objects.size()));
    for (const CellObject& object : cell.objects) {
        out.U16(object.classCode);
        out.U16(static_cast<u16>(object.attributes.size() | object.countFlags << 14));
        for (const CellAttribute& attribute : object.attributes) {
            out.U16(attribute.code);
            out.U8(attribute.type);
            out.U32(attribute.value);
        }
    }

    out.MaskedU24(TableCount(cell.features));
    for (const CellFeature& feature : Entries(cell.features)) {
        out.U32(feature.objectNumber);
        out.U32(feature.geometryReference);
    }
}

}  // namespace

u64 ComputeBodySize(const CellContents& cell) {
    // Records in memory: 7 bytes for lines, areas and reference lists; 8 for points, objects and
    // features. Entry 0 of a table takes its record even though the file does not store it.
    u64 size = 8 * cell.doublePool.size() + 2 * cell.textPool.size() + cell.bytePool.size();
    size += 8 * TableCount(cell.points);
    size += 7 * TableCount(cell.lines);
    for (const CellLine& line : Entries(cell.lines)) {
        size += LineDataSize(line);
    }
    size += 7 * TableCount(cell.areas);
    for (const std::vector<u32>& references : Entries(cell.areas)) {
        size += 4 * references.size() + AreaExtremeIndexSize(references.size());
    }
    size += 7 * TableCount(cell.refLists);
    for (const std::vector<u32>& references : Entries(cell.refLists)) {
        size += 4 * references.size();
    }
    size += 8 * cell.objects.size();
    for (const CellObject& object : cell.objects) {
        size += 7 * object.attributes.size();
    }
    size += 8 * TableCount(cell.features);
    return size;
}

std::vector<u8> WriteCell(const CellContents& cell) {
    const u64 computed = ComputeBodySize(cell);
    if (computed >= kBodySizeLimit) throw std::length_error("cell body too big for its format");
    CheckObjects(cell.objects);
    const u32 bodySize = cell.bodySize.value_or(static_cast<u32>(computed));

    CellOutput out(bodySize);
    WriteHeader(out, cell.header);
    out.Bytes(cell.leadingBytes);
    out.U24(bodySize ^ static_cast<u32>(kCellFormatCode));
    WritePools(out, cell);
    WriteCoordinateSystem(out, cell);
    WriteTables(out, cell);
    return std::move(out.bytes());
}

bool WriteCellFile(const std::filesystem::path& path, const CellContents& cell) {
    const std::vector<u8> bytes = WriteCell(cell);
    return platform::WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace mv::cellwriter
