#pragma once

#include <functional>

#include "core/map/context.h"
#include "core/map/points.h"
#include "platform/int_types.h"

namespace mv {

class jCtxChart;

// What the search reads of the program around it: the map context of the open document, the
// user-interface code page and the loading of every cell. The shell, mvtool and the tests set
// it; without a context the search sees no document.
class SearchHost {
public:
    static SearchHost& Instance();

    void SetContext(jContext* context) { context_ = context; }
    jContext* Context() const { return context_; }
    // 0 follows the device's ANSI code page.
    void SetCodePage(u32 codePage) { codePage_ = codePage; }
    // Loads every cell of the open map documents, so that the search sees all of them.
    void SetCellLoader(std::function<void()> loader) { cellLoader_ = std::move(loader); }

    // The user-interface code page: 1251 or 1252.
    u32 GetCodePage() const;
    // The first attached cell of the context, null without a document.
    jCtxChart* GetFirstCell() const;
    // The open map document, null without one.
    MapCatalog* GetMapCatalog() const;
    // The context's bookmarks, null without a context.
    BookmarkList* GetBookmarkList() const;
    // The context that holds the marks.
    jContext* GetAppContextAlias() const { return context_; }
    // The centre of the view, in radians; false without a document.
    bool GetReferencePoint(GeoPoint& point) const;
    void LoadDocumentCells() const;

private:
    jContext* context_ = nullptr;
    u32 codePage_ = 0;
    std::function<void()> cellLoader_;
};

}  // namespace mv
