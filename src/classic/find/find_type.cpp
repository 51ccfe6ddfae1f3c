#include "classic/find/find_type.h"

namespace mv::classic {

FindTypeRestore ParseFindType(std::u16string_view kept) {
    FindTypeRestore restore;
    if (kept.empty() || kept == kFindTypeBookmarks) return restore;
    const std::size_t bar = kept.find(u'|');
    restore.kind = std::u16string(kept.substr(0, bar));
    // A bar that opens the text names no result.
    if (bar == std::u16string_view::npos || bar == 0) return restore;
    std::u16string_view rest = kept.substr(bar + 1);
    // A list place was kept as "LIST|NAME": a second bar leaves only the name.
    if (const std::size_t second = rest.find(u'|');
        second != std::u16string_view::npos && second > 0)
        rest.remove_prefix(second + 1);
    restore.query = std::u16string(rest);
    return restore;
}

}  // namespace mv::classic
