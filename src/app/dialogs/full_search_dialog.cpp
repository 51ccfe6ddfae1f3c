#include "app/dialogs/full_search_dialog.h"

#include <cstdio>

#include "app/dialogs/search_dialog_hooks.h"
#include "app/document/maravel_doc.h"
#include "app/shell/trace.h"
#include "core/map/geometry/angle_units.h"
#include "search/bookmarks_dialog.h"
#include "search/full_search.h"

namespace mv {

std::string SearchResultTraceLine(const FullSearchResult& result, std::size_t marks) {
    char points[160];
    std::snprintf(
        points, sizeof points, "%.6f %.6f %.6f %.6f", result.first.latitude * kDegreesPerRadian,
        result.first.longitude * kDegreesPerRadian, result.second.latitude * kDegreesPerRadian,
        result.second.longitude * kDegreesPerRadian);
    return "search result " + std::to_string(result.kind) + " " + points + " " +
           TraceQuoted(result.name) + " marks " + std::to_string(marks);
}

FullSearchResult RunFullSearchDialog(platform::Display& display, MaravelDoc& doc, bool fastInput) {
    CFullSearch dialog(display);
    dialog.SetFastInput(fastInput);
    dialog.saveBookmarks = [&doc] { doc.SaveBookmarks(); };
    dialog.runBookmarks = [&display](bool fast) {
        CBMarksDlg bookmarks(display, nullptr, true, fast, MenuHostForBookmarks());
        const i32 result = bookmarks.DoModal();
        TraceBookmarksResult(bookmarks, result);
        return SearchBookmarksOutcome{result, bookmarks.IsChanged(), bookmarks.GetBackFlag(),
                                      bookmarks.GetResultPoint()};
    };
    dialog.DoModal();
    const FullSearchResult& result = dialog.GetResult();
    Trace(SearchResultTraceLine(result, doc.context.marks.size()));
    return result;
}

}  // namespace mv
