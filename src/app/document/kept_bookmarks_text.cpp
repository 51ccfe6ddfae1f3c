#include "app/document/kept_bookmarks_text.h"

#include "app/shell/ui_code_page.h"
#include "core/map/context/context.h"
#include "platform/text/text.h"

namespace mv {

std::optional<std::u16string> TakeKeptBookmarksText(jContext& context) {
    if (context.keptBookmarks.empty()) return std::nullopt;
    std::u16string text(Localised(u"The bookmarks file could not be read. It was kept as <%s>",
                                  u"Файл закладок не удалось прочитать. Он сохранён как <%s>"));
    text.replace(text.find(u"%s"), 2, platform::Utf8ToUtf16(context.keptBookmarks.string()));
    context.keptBookmarks.clear();
    return text;
}

}  // namespace mv
