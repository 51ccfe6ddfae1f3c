#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cellwriter/cell_contents.h"
#include "mapmaker/cell_frame.h"
#include "mapmaker/map_edition.h"

namespace mv::mapmaker {

// Fills the tables of one cell: positions go through the cell's frame, texts are pooled once
// however many objects use them. Objects are numbered from 1, table entries from 1, as the
// features refer to them.
class CellBuilder {
public:
    // `tolerance` (plane units) thins lines and rings for cells seen from far away; 0 keeps
    // every point. `edition` chooses the forms of the objects' numbers.
    explicit CellBuilder(const CellFrame& frame, f64 tolerance = 0.0,
                         MapEdition edition = MapEdition::Current);

    MapEdition Edition() const { return edition_; }

    u32 AddObject(u16 classCode);
    void AddInteger(u32 object, u16 code, i32 value);
    // A text's size in points or a length in 1/100 mm: an integer for the current edition, a
    // float for the older one, whose portrayal takes integers as pixels.
    void AddLength(u32 object, u16 code, f64 value);
    // An empty text adds nothing.
    void AddText(u32 object, u16 code, std::u16string_view text);

    u32 AddPoint(const Position& at);
    // Nothing when fewer than two distinct points are left of the line.
    std::optional<u32> AddLine(std::span<const Position> positions);
    // The same, but a line whose points were added through this call before is that line again:
    // the objects drawn along one line (a road's casing and colour) keep one copy of it.
    std::optional<u32> AddSharedLine(std::span<const Position> positions);
    // A closed line; nothing when fewer than three corners are left of the ring.
    std::optional<u32> AddRing(std::span<const Position> positions);
    u32 AddArea(std::vector<u32> lineReferences);
    u32 AddRefList(std::vector<u32> references);
    void AddFeature(u32 object, u32 geometryReference);

    bool HasFeatures() const { return !cell_.features->empty(); }
    // The number of the feature added last (features are numbered from 1).
    u32 LastFeature() const { return static_cast<u32>(cell_.features->size()); }
    u64 BodySize() const;
    cellwriter::CellContents Finish() &&;

private:
    struct PointsBefore {
        bool operator()(const std::vector<IntPoint>& a, const std::vector<IntPoint>& b) const;
    };
    std::vector<IntPoint> Projected(std::span<const Position> positions) const;
    u32 AddLinePoints(std::vector<IntPoint> points);

    const CellFrame& frame_;
    f64 tolerance_;
    MapEdition edition_;
    cellwriter::CellContents cell_;
    std::unordered_map<std::u16string, u32> texts_;
    std::map<std::vector<IntPoint>, u32, PointsBefore> sharedLines_;
};

}  // namespace mv::mapmaker
