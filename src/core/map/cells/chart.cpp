#include "core/map/cells/chart.h"

#include <cstdio>

#include "core/map/cells/chart_load_context.h"

namespace mv {
jChart::~jChart() = default;

void jChart::Clear() {
    geo_.reset();
    block_.reset();
    bodySize_ = 0;
    bytePool_ = textPool_ = kNullOffset;
    bytePoolSize_ = doubleCount_ = textUnitCount_ = 0;
    pointCount_ = lineCount_ = areaCount_ = refListCount_ = objectCount_ = featureCount_ = 0;
    pointTable_ = lineTable_ = areaTable_ = refListTable_ = objectTable_ = featureTable_ =
        kNullOffset;
    state_ = kStateEmpty;
    leadingBytes_.fill(0);
}

u32 jChart::LoadFile(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return kChartCannotOpen;
    FileLoadContext source(file);
    return ReadChart(*this, source);
}

u32 jChart::LoadFromArchive(ArchiveHandle archive, std::string_view memberName) {
    ZipLoadContext source(archive, memberName);
    if (!source.IsOpen()) return kChartCannotOpen;
    return ReadChart(*this, source);
}

f64 jChart::GetScale() const {
    return geo_ ? geo_->Scale() : 0.0;
}

f64 jChart::GetGeoParameter() const {
    return geo_ ? geo_->UnitsPerMm() : 0.0;
}

IntPoint jChart::GetPoint(u32 i) const {
    const u8* point = block_.get() + pointTable_ + std::size_t{i} * kPointRecordSize;
    return {LoadI32(point), LoadI32(point + 4)};
}

f64 jChart::DoubleAt(u32 blockOffset) const {
    return LoadF64(block_.get() + blockOffset);
}

std::u16string_view jChart::TextAt(u32 blockOffset) const {
    // The text pool holds native-order units and ends with a zero unit, checked at load.
    return std::u16string_view(reinterpret_cast<const char16_t*>(block_.get() + blockOffset));
}

std::u16string_view jChart::ObjectName(const ChartObject& object) const {
    const std::optional<ObjectAttribute> name = FindAttribute(object, kAttributeName);
    if (!name || GetAttributeType(*name) != kAttributeText) return {};
    return TextAt(GetAttributeValue(*name));
}

bool AreaBounds(const ChartArea& area, const jChart& chart, IntPoint& min, IntPoint& max) {
    const u32 n = GetRefCount(area);
    if (n == 0) return false;
    const auto lineBox = [&](u32 position, IntPoint& boxMin, IntPoint& boxMax) {
        LineBounds(chart.GetLine(GeoRefIndex(GetAreaRef(area, position))), boxMin, boxMax);
    };
    if (n == 1) {
        lineBox(0, min, max);
        return true;
    }
    // Neighbouring extremes often lie on one line: its box is computed once for them.
    struct {
        u32 position = kNullOffset;
        IntPoint min;
        IntPoint max;
    } box;
    const auto boxAt = [&](u32 position) -> const auto& {
        if (box.position != position) {
            box.position = position;
            lineBox(position, box.min, box.max);
        }
        return box;
    };
    const ExtremePositions e = DecodeAreaExtremes(area);
    min.x = boxAt(e.minX).min.x;
    min.y = boxAt(e.minY).min.y;
    max.x = boxAt(e.maxX).max.x;
    max.y = boxAt(e.maxY).max.y;
    return true;
}

int GetLineJoint(const jChart& chart, i32 a, i32 b, IntPoint& before, IntPoint& joint,
                 IntPoint& after) {
    const auto lineOf = [&chart](i32 signedLine) -> std::optional<ChartLine> {
        const i64 index = signedLine < 0 ? -i64{signedLine} : signedLine;
        if (index >= chart.LineCount()) return std::nullopt;
        const ChartLine line = chart.GetLine(static_cast<u32>(index));
        if (GetLinePointCount(line) < 2) return std::nullopt;
        return line;
    };
    const std::optional<ChartLine> first = lineOf(a);
    const std::optional<ChartLine> second = lineOf(b);
    if (!first || !second) return 0;
    const u32 lastA = GetLinePointCount(*first) - 1;
    const u32 lastB = GetLinePointCount(*second) - 1;
    joint = GetLinePoint(*first, a >= 0 ? lastA : 0);
    before = GetLinePoint(*first, a >= 0 ? lastA - 1 : 1);
    after = GetLinePoint(*second, b >= 0 ? 1 : lastB - 1);
    return 1;
}

}  // namespace mv
