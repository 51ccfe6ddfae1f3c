#include "app/document/map_title.h"

#include "app/shell/ui_code_page.h"
#include "core/map/context/map_catalog.h"
#include "platform/text/code_page.h"

namespace mv {
namespace {

// The longest title the main window takes.
constexpr std::size_t kLongestTitle = 256;

}  // namespace

std::u16string MapTitle(const MapCatalog& catalog) {
    // A map without a local title still names itself.
    const bool local =
        static_cast<i32>(catalog.codePage) == UiCodePage() && !catalog.localTitle.empty();
    const std::string& title = local ? catalog.localTitle : catalog.title;
    std::u16string text = CodePageToUtf16(catalog.codePage, title);
    if (text.size() > kLongestTitle) text.resize(kLongestTitle);
    return text;
}

}  // namespace mv
