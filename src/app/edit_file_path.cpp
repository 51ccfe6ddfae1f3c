#include "app/edit_file_path.h"

namespace mv {

std::u16string EditFilePath(std::u16string_view path, std::u16string_view name) {
    const std::size_t nameStart = path.find_last_of(u"/\\") + 1;  // 0 without a folder
    const std::size_t dot = path.find_last_of(u'.');
    std::u16string edit(path);
    if (dot == std::u16string_view::npos || dot < nameStart) {
        edit += u'.';
    } else {
        edit.resize(dot + 1);
    }
    return edit + std::u16string(name);
}

}  // namespace mv
