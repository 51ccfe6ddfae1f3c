#include "cellwriter/extreme_index.h"

#include "core/map/cells/packed_record.h"

namespace mv::cellwriter {
namespace {

// Records of up to `unindexed` elements carry no index: their extremes are found without one.
u32 ExtremeIndexSize(std::size_t count, std::size_t unindexed) {
    if (count <= unindexed) return 0;
    if (count <= 15) return 2;
    if (count <= 255) return 4;
    if (count <= 65535) return 8;
    return 16;
}

// Each point of a line as a box of its own, so that lines and areas share one search.
std::vector<IntBox> PointBoxes(const CellLine& line) {
    std::vector<IntBox> boxes;
    if (line.widePoints) {
        for (const WidePoint& wide : *line.widePoints) {
            const IntPoint point{static_cast<i32>(wide[0]), static_cast<i32>(wide[1])};
            boxes.push_back({point, point});
        }
    } else {
        for (const IntPoint& point : line.points) {
            boxes.push_back({point, point});
        }
    }
    return boxes;
}

ExtremePositions BoxExtremes(std::span<const IntBox> boxes) {
    ExtremePositions found;
    for (u32 i = 1; i < boxes.size(); ++i) {
        if (boxes[i].min.x < boxes[found.minX].min.x) found.minX = i;
        if (boxes[i].min.y < boxes[found.minY].min.y) found.minY = i;
        if (boxes[i].max.x > boxes[found.maxX].max.x) found.maxX = i;
        if (boxes[i].max.y > boxes[found.maxY].max.y) found.maxY = i;
    }
    return found;
}

}  // namespace

u32 LineExtremeIndexSize(std::size_t pointCount) {
    return ExtremeIndexSize(pointCount, 2);
}

u32 AreaExtremeIndexSize(std::size_t referenceCount) {
    return ExtremeIndexSize(referenceCount, 1);
}

IntBox LineBox(const CellLine& line) {
    const std::vector<IntBox> boxes = PointBoxes(line);
    if (boxes.empty()) return {};
    const ExtremePositions at = BoxExtremes(boxes);
    return {{boxes[at.minX].min.x, boxes[at.minY].min.y},
            {boxes[at.maxX].max.x, boxes[at.maxY].max.y}};
}

ExtremePositions LineExtremes(const CellLine& line) {
    return BoxExtremes(PointBoxes(line));
}

ExtremePositions AreaExtremes(std::span<const u32> lineReferences,
                              std::span<const CellLine> lines) {
    std::vector<IntBox> boxes;
    for (const u32 reference : lineReferences) {
        const u32 index = reference >> 8;
        boxes.push_back(index == 0 || index > lines.size() ? IntBox{} : LineBox(lines[index - 1]));
    }
    return BoxExtremes(boxes);
}

void AppendExtremeIndex(std::vector<u8>& out, const ExtremePositions& positions, u32 size) {
    // Sizes 4, 8 and 16 hold the positions as u8, u16 or u32: the low bytes of each.
    const u32 values[4] = {positions.minX, positions.minY, positions.maxX, positions.maxY};
    if (size == 2) {
        out.push_back(static_cast<u8>(values[0] << 4 | values[1]));
        out.push_back(static_cast<u8>(values[2] << 4 | values[3]));
        return;
    }
    if (size == 0) return;
    const int width = static_cast<int>(size / 4);
    for (const u32 value : values) {
        u8 field[4];
        StoreU32(field, value);
        out.insert(out.end(), field, field + width);
    }
}

}  // namespace mv::cellwriter
