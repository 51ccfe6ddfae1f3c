#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "core/map/cells/chart_records.h"
#include "core/map/geometry/geo.h"
#include "core/map/support/owned_object.h"
#include "platform/int_types.h"

namespace mv {

class ChartLoadContext;

// The open map archive: minizip's unzFile, shared by everything that reads the document.
using ArchiveHandle = void*;

// Results of loading a cell.
inline constexpr u32 kChartLoaded = 0;
inline constexpr u32 kChartCannotOpen = 1;
inline constexpr u32 kChartBadFormat = 2;
inline constexpr u32 kChartShortRead = 3;
inline constexpr u32 kChartNoMemory = 4;
inline constexpr u32 kChartUnsupportedProjection = 5;

// One map cell: its coordinate system, its pools and its six tables, all in one body block of
// exactly the cell's body size. Entry 0 of the point, line, area, list and feature tables is
// always the empty entry.
class jChart {
public:
    static constexpr u8 kStateEmpty = 0;
    static constexpr u8 kStateLoaded = 3;

    jChart() = default;
    virtual ~jChart();
    jChart(const jChart&) = delete;
    jChart& operator=(const jChart&) = delete;

    // 0 loaded, 1 the file cannot be opened, else the reader's result.
    virtual u32 LoadFile(const std::filesystem::path& path);
    // 0 loaded, 1 the member is missing or cannot be opened, else the reader's result. Member
    // names are found without regard to letter case.
    virtual u32 LoadFromArchive(ArchiveHandle archive, std::string_view memberName);

    u8 State() const { return state_; }
    bool IsLoaded() const { return state_ == kStateLoaded; }
    const jGeo* Geo() const { return geo_.get(); }
    // The compilation scale and the coordinate unit factor of the cell's system.
    f64 GetScale() const;
    f64 GetGeoParameter() const;
    u32 BodySize() const { return bodySize_; }
    std::span<const u8, 16> LeadingBytes() const { return leadingBytes_; }

    u32 DoubleCount() const { return doubleCount_; }
    u32 TextUnitCount() const { return textUnitCount_; }
    u32 BytePoolSize() const { return bytePoolSize_; }
    u32 PointCount() const { return pointCount_; }
    u32 LineCount() const { return lineCount_; }
    u32 AreaCount() const { return areaCount_; }
    u32 RefListCount() const { return refListCount_; }
    u32 ObjectCount() const { return objectCount_; }
    u32 FeatureCount() const { return featureCount_; }

    // Table entries; callers pass indexes below the table's count.
    IntPoint GetPoint(u32 i) const;
    ChartLine GetLine(u32 i) const { return {{block_.get(), lineTable_ + i * kLineRecordSize}}; }
    ChartArea GetArea(u32 i) const { return {{block_.get(), areaTable_ + i * kAreaRecordSize}}; }
    ChartRefList GetRefList(u32 i) const {
        return {{block_.get(), refListTable_ + i * kRefListRecordSize}};
    }
    ChartObject GetObject(u32 i) const {
        return {{block_.get(), objectTable_ + i * kObjectRecordSize}};
    }
    ChartFeature GetFeature(u32 i) const {
        return {{block_.get(), featureTable_ + i * kFeatureRecordSize}};
    }

    // Attribute values that refer into the pools: the value of a double attribute, the text of a
    // text attribute and the bytes of a byte-pool attribute.
    f64 DoubleAt(u32 blockOffset) const;
    std::u16string_view TextAt(u32 blockOffset) const;
    const u8* BytesAt(u32 blockOffset) const { return block_.get() + blockOffset; }
    // The name attribute of an object, empty when it has none.
    std::u16string_view ObjectName(const ChartObject& object) const;

private:
    friend u32 ReadChart(jChart& chart, ChartLoadContext& source);
    friend class CellBodyReader;

    void Clear();

    std::unique_ptr<jGeo> geo_;
    std::unique_ptr<u8[], TaggedDelete> block_;
    u32 bodySize_ = 0;
    u32 bytePool_ = kNullOffset;
    u32 textPool_ = kNullOffset;
    u32 bytePoolSize_ = 0;
    u32 doubleCount_ = 0;
    u32 textUnitCount_ = 0;
    u32 pointCount_ = 0;
    u32 lineCount_ = 0;
    u32 areaCount_ = 0;
    u32 refListCount_ = 0;
    u32 objectCount_ = 0;
    u32 featureCount_ = 0;
    u32 pointTable_ = kNullOffset;
    u32 lineTable_ = kNullOffset;
    u32 areaTable_ = kNullOffset;
    u32 refListTable_ = kNullOffset;
    u32 objectTable_ = kNullOffset;
    u32 featureTable_ = kNullOffset;
    u8 state_ = kStateEmpty;
    std::array<u8, 16> leadingBytes_{};
};

// The box of an area from its lines' boxes; false for an area without lines.
bool AreaBounds(const ChartArea& area, const jChart& chart, IntPoint& min, IntPoint& max);

// For two lines met in travel order (signed line numbers: negative = travelled backwards), the
// point before the joint on a, the joint (a's last point in travel direction) and the second
// point of b in travel direction. 0 when a line has fewer than two points.
int GetLineJoint(const jChart& chart, i32 a, i32 b, IntPoint& before, IntPoint& joint,
                 IntPoint& after);

}  // namespace mv
