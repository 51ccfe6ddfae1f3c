#include "app/maravel_doc.h"

#include "platform/text.h"

namespace mv {

i32 MaravelDoc::Open(const std::filesystem::path& path, i32 width, i32 height) {
    context.SetScreenSize(width, height);
    const i32 result = context.OpenDocument(platform::Utf8ToUtf16(path.string()));
    if (result != 0) return result;
    const auto& [north, west, south, east] = context.catalog.extent;
    context.ZoomToGeoRect(north, west, south, east, 1.0);
    // Opening is not a move of the user's: there is nothing to step back to.
    context.ClearHistory();
    context.redraw = true;
    return 0;
}

}  // namespace mv
