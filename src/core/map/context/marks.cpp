#include "core/map/context/marks.h"

#include <algorithm>
#include <new>

#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"

namespace mv {
namespace {

// Finds `node` by identity: its position from the front and the iterator, or -1.
template <typename List, typename Node>
i32 EraseNode(List& list, const Node* node) {
    i32 position = 0;
    for (auto it = list.begin(); it != list.end(); ++it, ++position) {
        if (&*it == node) {
            list.erase(it);
            return position;
        }
    }
    return -1;
}

// A new node first in `list`, or null with the list unchanged when memory runs out.
template <typename List>
typename List::value_type* EmplaceFront(List& list) {
    try {
        return &list.emplace_front();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

GeoPoint GetMarkPosition(const MarkNode& node) {
    return {node.latitude, node.longitude};
}

std::u16string_view GetMarkName(const MarkNode& node) {
    return node.name ? std::u16string_view(*node.name) : std::u16string_view(u"...");
}

void SetMarkName(MarkNode& node, std::u16string_view name) {
    node.name.reset();
    try {
        node.name = std::u16string(name);
    } catch (const std::bad_alloc&) {
    }
}

bool IsObjectMark(const MarkNode& node) {
    return node.name && node.name->starts_with(kObjectMarkName);
}

MarkNode* jContext::AddMark(f64 latitude, f64 longitude, std::optional<std::u16string_view> name) {
    MarkNode* added = EmplaceFront(marks);
    if (added == nullptr) return nullptr;
    MarkNode& node = *added;
    node.latitude = latitude;
    node.longitude = longitude;
    if (name) SetMarkName(node, *name);
    return &node;
}

MarkNode* jContext::AddObjectMark(jCtxChart& chart, u32 geoRef) {
    // Only the charts attached here tell this context when they go; a mark into any other chart
    // would outlive it.
    if (chart.Context() != this) return nullptr;
    MarkNode* added = EmplaceFront(marks);
    if (added == nullptr) return nullptr;
    MarkNode& node = *added;
    SetMarkName(node, kObjectMarkName);
    // Only its name tells an object mark from a point.
    if (!node.name) {
        marks.pop_front();
        return nullptr;
    }
    node.chart = &chart;
    node.geoRef = geoRef;
    return &node;
}

bool jContext::HasVisibleMarks() const {
    return !marks.empty() ||
           std::any_of(bookmarks.begin(), bookmarks.end(), [](const auto& b) { return b.shown; });
}

i32 jContext::RemoveMark(const MarkNode* node) {
    return EraseNode(marks, node);
}

bool jContext::RemoveMarkByName() {
    return std::erase_if(marks, [](const MarkNode& node) { return IsObjectMark(node); }) > 0;
}

bool jContext::ClearMarks() {
    bool changed = !marks.empty();
    marks.clear();
    for (BookmarkNode& bookmark : bookmarks) {
        changed = changed || bookmark.shown;
        bookmark.shown = false;
    }
    return changed;
}

BookmarkNode* jContext::AddBookmark(f64 latitude, f64 longitude) {
    BookmarkNode* added = EmplaceFront(bookmarks);
    if (added == nullptr) return nullptr;
    BookmarkNode& node = *added;
    node.latitude = latitude;
    node.longitude = longitude;
    return &node;
}

i32 jContext::RemoveBookmark(const BookmarkNode* node) {
    return EraseNode(bookmarks, node);
}

}  // namespace mv
