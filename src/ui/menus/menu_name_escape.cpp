#include "ui/menus/menu_name_escape.h"

namespace mv {

std::u16string EscapeMenuName(std::u16string_view name) {
    std::u16string escaped;
    escaped.reserve(name.size());
    for (const char16_t c : name) {
        if (c == u'\\') escaped.push_back(u'\\');
        escaped.push_back(c);
    }
    return escaped;
}

}  // namespace mv
