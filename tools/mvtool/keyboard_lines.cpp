#include "keyboard_lines.h"

#include <algorithm>
#include <cstdio>

#include "platform/text.h"

namespace mv::tool {

void PrintKeyboardGeometry(const VirtKeyboard& keyboard) {
    const platform::Rect& edit = keyboard.GetEditArea();
    const platform::Rect& list = keyboard.GetListArea();
    std::printf("keyboard\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n", keyboard.GetRowHeight(),
                edit.left, edit.top, edit.right, edit.bottom, list.left, list.top, list.right,
                list.bottom);
}

void PrintKeyboardState(const VirtKeyboard& keyboard, const ContentIndex* content) {
    const TextInputLine& line = keyboard.GetEditLine();
    std::printf("edit\t%s\t%d\t%d\n", platform::Utf16ToUtf8(line.GetText()).c_str(),
                line.GetCursor(), line.GetMode());
    const std::span<const u32> candidates = keyboard.GetCandidates();
    const auto count = static_cast<i32>(candidates.size());
    const i32 top = keyboard.GetTopRow();
    const i32 page = keyboard.GetRowsPerPage();
    std::printf("list\t%d\t%d\t%d\t%d\t%d\n", top, keyboard.GetSelectedRow(),
                keyboard.GetSelectedEntryNumber(), count, page);
    if (content == nullptr) return;
    for (i32 row = std::max(top, 0); row < count && row < top + std::max(page, 1); ++row) {
        const u32 entry = candidates[static_cast<std::size_t>(row)];
        const char* tick = !keyboard.HasTicks()                         ? "-"
                           : keyboard.GetCheck(static_cast<i32>(entry)) ? "1"
                                                                        : "0";
        std::printf("row\t%d\t%u\t%s\t%s\n", row, entry, tick,
                    platform::Utf16ToUtf8(content->Entry(entry).Name()).c_str());
    }
}

}  // namespace mv::tool
