#pragma once

#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

class jCtxChart;

// A named point on the map: a search result, or, as an object mark, a map object of a chart.
struct MarkNode {
    std::optional<std::u16string> name;
    f64 latitude = 0.0;
    f64 longitude = 0.0;
    // Object marks: the chart the object belongs to and its geometry reference.
    jCtxChart* chart = nullptr;
    u32 geoRef = 0;
};

// One of the user's saved places.
struct BookmarkNode : MarkNode {
    bool shown = false;
};

// The name object marks carry, by which the mark drawing tells them from point marks.
inline constexpr std::u16string_view kObjectMarkName = u"\n\n\n";
// Longest bookmark name that the bookmarks file holds.
inline constexpr std::size_t kMaxBookmarkName = 255;

GeoPoint GetMarkPosition(const MarkNode& node);
// The name, or "..." for a node without one.
std::u16string_view GetMarkName(const MarkNode& node);
// When memory for the copy runs out the node is left without a name.
void SetMarkName(MarkNode& node, std::u16string_view name);
bool IsObjectMark(const MarkNode& node);

// Newest first, as both lists are kept.
using MarkList = std::list<MarkNode, EngineAllocator<MarkNode>>;
using BookmarkList = std::list<BookmarkNode, EngineAllocator<BookmarkNode>>;

// The bookmarks that a file held, each as the line the writer makes of it in UTF-8, sorted: what
// changed in a list since, and in the file since, is told apart by them.
struct BookmarksSeen {
    std::filesystem::path file;
    EngineVector<std::string> lines{MV_ALLOC_TAG};
};

}  // namespace mv
