// Reading a cell file into a jChart. The reader trusts nothing in the file: the body block is
// exactly as large as the file says, so every table and pool is checked to fit before it is
// written, and every reference between them is checked once at load, so the accessors that the
// drawing code runs per frame need no checks of their own.
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <numbers>

#include "core/map/cells/chart_load_context.h"
#include "core/map/cells/map_signature.h"
#include "core/map/cells/packed_record.h"
#include "core/map/geometry/geo_dscu.h"
#include "core/map/geometry/geo_mercator.h"
#include "core/map/support/alloc.h"
#include "edition_value.h"

namespace mv {
namespace {

constexpr u16 kVersion = 0x0100;
constexpr i16 kCellFormat = 337;
constexpr u32 kHeaderTextSize = 32;

// Leaves the reader with a result code; never escapes ReadChart.
struct ReadFailure {
    u32 code;
};

[[noreturn]] void Fail(u32 code) {
    throw ReadFailure{code};
}

void Require(bool condition) {
    if (!condition) Fail(kChartBadFormat);
}

}  // namespace

// Reads the body of a format-337 cell into a chart, building its block as it goes.
class CellBodyReader {
public:
    CellBodyReader(jChart& chart, ChartLoadContext& source) : chart_(chart), source_(source) {}

    void Read() {
        ReadBytes(chart_.leadingBytes_.data(), 16);
        bodySize_ = ReadU24() ^ static_cast<u32>(kCellFormat);
        chart_.bodySize_ = bodySize_;
        // Even an empty body gets a block, so that a loaded chart always has one.
        chart_.block_.reset(static_cast<u8*>(MV_ALLOC(bodySize_ == 0 ? 1 : bodySize_)));
        if (!chart_.block_) Fail(kChartNoMemory);
        block_ = chart_.block_.get();

        ReadPools();
        ReadCoordinateSystem();
        ReadPoints();
        ReadLines();
        ReadAreas();
        ReadRefLists();
        ReadObjects();
        ReadFeatures();
        chart_.state_ = jChart::kStateLoaded;
    }

private:
    void ReadBytes(u8* destination, u32 count) {
        if (const u32 result = source_.Read(count, destination); result != kChartLoaded) {
            Fail(result);
        }
    }
    u32 ReadU24() {
        u8 bytes[3];
        ReadBytes(bytes, 3);
        return LoadU24(bytes);
    }
    u32 ReadU32() {
        u8 bytes[4];
        ReadBytes(bytes, 4);
        return LoadU32(bytes);
    }
    u32 ReadMaskedCount() { return (ReadU24() ^ bodySize_) & 0xFFFFFF; }
    f64 ReadMaskedF64() {
        u8 bytes[8];
        ReadBytes(bytes, 8);
        const u64 mask = (u64{bodySize_} << 32) | bodySize_;
        return std::bit_cast<f64>(LoadU64(bytes) ^ mask);
    }

    // Claims `size` bytes of the block for the next pool or table; a cell that needs more than
    // its body size is refused before anything is written past the block.
    u32 Claim(u64 size) {
        Require(size <= bodySize_ - used_);
        const u32 offset = used_;
        used_ += static_cast<u32>(size);
        return offset;
    }
    // Claims and fills from the file.
    u32 ClaimAndRead(u64 size) {
        const u32 offset = Claim(size);
        ReadBytes(block_ + offset, static_cast<u32>(size));
        return offset;
    }

    void ReadPools() {
        chart_.doubleCount_ = ReadMaskedCount();
        if (chart_.doubleCount_ != 0) ClaimAndRead(u64{8} * chart_.doubleCount_);

        chart_.textUnitCount_ = ReadU32() ^ bodySize_;
        if (chart_.textUnitCount_ != 0) {
            chart_.textPool_ = ClaimAndRead(u64{2} * chart_.textUnitCount_);
            // Every text ends with a zero unit, so the pool does; then no text of it can run off
            // its end.
            Require(LoadU16(block_ + chart_.textPool_ + 2 * (chart_.textUnitCount_ - 1)) == 0);
            if constexpr (std::endian::native == std::endian::big) SwapTextPool();
        }

        chart_.bytePoolSize_ = ReadMaskedCount();
        if (chart_.bytePoolSize_ != 0) chart_.bytePool_ = ClaimAndRead(chart_.bytePoolSize_);
    }

    void SwapTextPool() {
        u8* text = block_ + chart_.textPool_;
        for (u32 i = 0; i < chart_.textUnitCount_; ++i)
            std::swap(text[2 * i], text[2 * i + 1]);
    }

    void ReadCoordinateSystem() {
        u8 datum[6];
        ReadBytes(datum, 6);
        StoreU32(datum, LoadU32(datum) ^ bodySize_);
        const GeoPoint origin{ReadMaskedF64(), ReadMaskedF64()};
        const f64 scale = ReadMaskedF64();
        u8 projection = 0;
        ReadBytes(&projection, 1);
        const bool grid = kEdition == Edition::Classic && projection == kProjectionDscu;
        if (projection != kProjectionMercator && !grid) Fail(kChartUnsupportedProjection);
        // After the code: the Mercator system's latitude of true scale and unit factor, or the
        // grid system's spans yu, yd, xu and xd.
        std::array<f64, 4> system{};
        for (std::size_t i = 0; i < (grid ? 4u : 2u); ++i)
            system[i] = ReadMaskedF64();
        f64 bounds[4];
        for (f64& bound : bounds)
            bound = ReadMaskedF64();

        // A system that cannot map a point would poison every coordinate drawn from the cell.
        Require(scale >= 1.0 && scale <= 10000000000.0);
        for (f64 bound : bounds)
            Require(std::isfinite(bound));
        const std::string_view datumName(reinterpret_cast<const char*>(datum),
                                         strnlen(reinterpret_cast<const char*>(datum), 6));
        if (grid) {
            MakeGridSystem(datumName, origin, scale, system);
        } else {
            MakeMercatorSystem(datumName, origin, scale, system[0], system[1]);
        }
        chart_.geo_->SetBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
    }

    void MakeMercatorSystem(std::string_view datumName, const GeoPoint& origin, f64 scale,
                            f64 trueScaleLatitude, f64 unitFactor) {
        Require(std::isfinite(unitFactor) && unitFactor > 0.0);
        Require(std::fabs(trueScaleLatitude) < std::numbers::pi / 2);
        auto geo = std::unique_ptr<jGeoMercator>(
            new (std::nothrow) jGeoMercator(trueScaleLatitude, scale, unitFactor, datumName));
        if (!geo) Fail(kChartNoMemory);
        geo->SetParameters(0.0, 0.0, origin.latitude, origin.longitude);
        chart_.geo_ = std::move(geo);
    }

    // Spans the system cannot divide by make it one the program cannot use, as an unknown
    // projection is.
    void MakeGridSystem(std::string_view datumName, const GeoPoint& origin, f64 scale,
                        const std::array<f64, 4>& spans) {
        const DscuParameters parameters{origin.latitude, origin.longitude, spans[0],
                                        spans[1],        spans[2],         spans[3]};
        if (!jGeoDSCU::MapsBothWays(parameters)) Fail(kChartUnsupportedProjection);
        chart_.geo_.reset(new (std::nothrow) jGeoDSCU(scale, parameters, datumName));
        if (!chart_.geo_) Fail(kChartNoMemory);
    }

    void ReadPoints() {
        chart_.pointCount_ = ReadMaskedCount();
        if (chart_.pointCount_ == 0) return;
        chart_.pointTable_ = Claim(u64{kPointRecordSize} * chart_.pointCount_);
        std::memset(block_ + chart_.pointTable_, 0, kPointRecordSize);
        ReadBytes(block_ + chart_.pointTable_ + kPointRecordSize,
                  kPointRecordSize * (chart_.pointCount_ - 1));
    }

    // Claims a table of `count` records of `recordSize` bytes with an empty entry 0.
    u32 ClaimTable(u32 count, u32 recordSize) {
        const u32 table = Claim(u64{recordSize} * count);
        StoreU24(block_ + table, 0);
        StoreU32(block_ + table + 3, kNullOffset);
        return table;
    }

    void ReadLines() {
        chart_.lineCount_ = ReadMaskedCount();
        if (chart_.lineCount_ == 0) return;
        chart_.lineTable_ = ClaimTable(chart_.lineCount_, kLineRecordSize);
        for (u32 i = 1; i < chart_.lineCount_; ++i) {
            u8* record = block_ + chart_.lineTable_ + i * kLineRecordSize;
            ReadBytes(record, 3);
            const ChartLine line{{block_, chart_.lineTable_ + i * kLineRecordSize}};
            const u32 n = GetLinePointCount(line);
            if (n == 0) {
                StoreU32(record + 3, kNullOffset);
                continue;
            }
            const u64 indexSize = LineExtremeIndexSize(n);
            const u32 points = ClaimAndRead(u64{4} * GetLinePointSize(line) * n + indexSize);
            StoreU32(record + 3, points);
            CheckExtremes(DecodeLineExtremes(line), n);
        }
    }

    void ReadAreas() {
        chart_.areaCount_ = ReadMaskedCount();
        if (chart_.areaCount_ == 0) return;
        chart_.areaTable_ = ClaimAreaLikeTable(chart_.areaCount_);
        for (u32 i = 1; i < chart_.areaCount_; ++i) {
            const ChartArea area{{block_, chart_.areaTable_ + i * kAreaRecordSize}};
            const u32 n =
                ReadReferences(area, [](u32 count) { return AreaExtremeIndexSize(count); });
            for (u32 r = 0; r < n; ++r) {
                // Areas are rings of lines.
                const u32 reference = GetAreaRef(area, r);
                Require(GeoRefIsLine(GeoRefFlags(reference)) &&
                        GeoRefIndex(reference) < chart_.lineCount_);
            }
            if (n > 1) CheckExtremes(DecodeAreaExtremes(area), n);
        }
    }

    void ReadRefLists() {
        chart_.refListCount_ = ReadMaskedCount();
        if (chart_.refListCount_ == 0) return;
        chart_.refListTable_ = ClaimAreaLikeTable(chart_.refListCount_);
        for (u32 i = 1; i < chart_.refListCount_; ++i) {
            const ChartRefList list{{block_, chart_.refListTable_ + i * kRefListRecordSize}};
            const u32 n = ReadReferences(list, [](u32) { return u32{0}; });
            for (u32 r = 0; r < n; ++r) {
                // An element is a line when it says so, else an area.
                const u32 reference = GetListRef(list, r);
                const u32 limit =
                    GeoRefIsLine(GeoRefFlags(reference)) ? chart_.lineCount_ : chart_.areaCount_;
                Require(GeoRefIndex(reference) < limit);
            }
        }
    }

    // Areas and reference lists: u32 offset first, then the u24 count.
    u32 ClaimAreaLikeTable(u32 count) {
        const u32 table = Claim(u64{kAreaRecordSize} * count);
        StoreU32(block_ + table, kNullOffset);
        StoreU24(block_ + table + 4, 0);
        return table;
    }

    // Reads a record's count and its references (plus an extreme index of the given size);
    // returns the number of references.
    template <typename Record, typename IndexSize>
    u32 ReadReferences(const Record& record, IndexSize indexSize) {
        u8* bytes = record.Bytes();
        ReadBytes(bytes + 4, 3);
        // Bit 23 is not part of the count the accessors read; a set bit would hide references.
        Require((LoadU24(bytes + 4) & 0x800000) == 0);
        const u32 n = LoadU24(bytes + 4);
        const u64 size = u64{4} * n + indexSize(n);
        StoreU32(bytes, size == 0 ? kNullOffset : ClaimAndRead(size));
        return n;
    }

    static void CheckExtremes(const ExtremePositions& e, u32 count) {
        Require(e.minX < count && e.minY < count && e.maxX < count && e.maxY < count);
    }

    void ReadObjects() {
        chart_.objectCount_ = ReadMaskedCount();
        if (chart_.objectCount_ == 0) return;
        chart_.objectTable_ = Claim(u64{kObjectRecordSize} * chart_.objectCount_);
        for (u32 i = 0; i < chart_.objectCount_; ++i) {
            const ChartObject object = chart_.GetObject(i);
            ReadBytes(object.Bytes(), 4);
            const u32 k = GetAttributeCount(object);
            if (k == 0) {
                StoreU32(object.Bytes() + 4, kNullOffset);
                continue;
            }
            StoreU32(object.Bytes() + 4, ClaimAndRead(u64{kAttributeRecordSize} * k));
            for (u32 a = 0; a < k; ++a)
                ResolveAttributeValue(GetObjectAttribute(object, a));
        }
    }

    // Values that name pool entries become offsets of those entries in the block.
    void ResolveAttributeValue(const ObjectAttribute& attribute) {
        u8* bytes = attribute.Bytes();
        const u32 value = GetAttributeValue(attribute);
        switch (GetAttributeType(attribute)) {
            case kAttributeText:
                Require(value < chart_.textUnitCount_);
                StoreU32(bytes + 3, chart_.textPool_ + 2 * value);
                break;
            case kAttributeDouble:
                Require(value < chart_.doubleCount_);
                StoreU32(bytes + 3, 8 * value);
                break;
            case kAttributeFileBytes:
                Require(value < chart_.bytePoolSize_);
                StoreU32(bytes + 3, chart_.bytePool_ + value);
                bytes[2] = kAttributeBytes;
                break;
            case kAttributeBytes:
                // Only the reader makes this type, from a checked byte-pool offset; from a file
                // the value would be taken for an offset into the block unchecked.
                Fail(kChartBadFormat);
            default:
                break;
        }
    }

    void ReadFeatures() {
        chart_.featureCount_ = ReadMaskedCount();
        if (chart_.featureCount_ == 0) return;
        chart_.featureTable_ = Claim(u64{kFeatureRecordSize} * chart_.featureCount_);
        u8* entry = block_ + chart_.featureTable_;
        StoreU32(entry, kNullOffset);
        StoreU32(entry + 4, 0);
        for (u32 i = 1; i < chart_.featureCount_; ++i) {
            entry += kFeatureRecordSize;
            ReadBytes(entry, kFeatureRecordSize);
            const u32 objectNumber = LoadU32(entry);
            Require(objectNumber <= chart_.objectCount_);
            StoreU32(entry, objectNumber == 0
                                ? kNullOffset
                                : chart_.objectTable_ + (objectNumber - 1) * kObjectRecordSize);
            CheckFeatureReference(LoadU32(entry + 4));
        }
    }

    // A feature names exactly one point, line, area or reference list that exists.
    void CheckFeatureReference(u32 reference) const {
        const u32 index = GeoRefIndex(reference);
        switch (GeoRefFlags(reference) & (kGeoRefPoint | kGeoRefLine | kGeoRefArea | kGeoRefList)) {
            case kGeoRefPoint:
                return Require(index < chart_.pointCount_);
            case kGeoRefLine:
                return Require(index < chart_.lineCount_);
            case kGeoRefArea:
                return Require(index < chart_.areaCount_);
            case kGeoRefList:
                return Require(index < chart_.refListCount_);
            default:
                Fail(kChartBadFormat);
        }
    }

    jChart& chart_;
    ChartLoadContext& source_;
    u8* block_ = nullptr;
    u32 bodySize_ = 0;
    u32 used_ = 0;
};

u32 ReadChart(jChart& chart, ChartLoadContext& source) {
    try {
        u8 header[44];
        // Each field is judged as soon as it is read: a file that is not a cell is refused as
        // such, however short it is.
        if (const u32 result = source.Read(2, header); result != kChartLoaded) return result;
        if (LoadU16(header) != kCellMagic) return kChartBadFormat;
        if (const u32 result = source.Read(2, header + 2); result != kChartLoaded) return result;
        if (LoadU16(header + 2) != kVersion) return kChartBadFormat;
        if (const u32 result = source.Read(4 + kHeaderTextSize + 4, header + 4);
            result != kChartLoaded) {
            return result;
        }
        source.formatCode = LoadI16(header + 40);
        source.formatWord = LoadU16(header + 42);
        if (source.formatCode != kCellFormat) return kChartBadFormat;
        CellBodyReader(chart, source).Read();
        return kChartLoaded;
    } catch (const ReadFailure& failure) {
        chart.Clear();
        return failure.code;
    }
}

}  // namespace mv
