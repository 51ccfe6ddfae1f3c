#include "search/keyboard_trace_lines.h"

#include <algorithm>
#include <cstdio>

#include "platform/text/text.h"

namespace mv {

std::string KeyboardGeometryLine(const VirtKeyboard& keyboard) {
    const platform::Rect& edit = keyboard.GetEditArea();
    const platform::Rect& list = keyboard.GetListArea();
    char line[160];
    std::snprintf(line, sizeof line, "keyboard\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d",
                  keyboard.GetRowHeight(), edit.left, edit.top, edit.right, edit.bottom, list.left,
                  list.top, list.right, list.bottom);
    return line;
}

std::vector<std::string> KeyboardStateLines(const VirtKeyboard& keyboard,
                                            const ContentIndex* content) {
    std::vector<std::string> lines;
    const TextInputLine& edit = keyboard.GetEditLine();
    lines.push_back("edit\t" + platform::Utf16ToUtf8(edit.GetText()) + "\t" +
                    std::to_string(edit.GetCursor()) + "\t" + std::to_string(edit.GetMode()));
    const std::span<const u32> candidates = keyboard.GetCandidates();
    const auto count = static_cast<i32>(candidates.size());
    const i32 top = keyboard.GetTopRow();
    const i32 page = keyboard.GetRowsPerPage();
    lines.push_back("list\t" + std::to_string(top) + "\t" +
                    std::to_string(keyboard.GetSelectedRow()) + "\t" +
                    std::to_string(keyboard.GetSelectedEntryNumber()) + "\t" +
                    std::to_string(count) + "\t" + std::to_string(page));
    if (content == nullptr) return lines;
    for (i32 row = std::max(top, 0); row < count && row < top + std::max(page, 1); ++row) {
        const u32 entry = candidates[static_cast<std::size_t>(row)];
        const char* tick = !keyboard.HasTicks()                         ? "-"
                           : keyboard.GetCheck(static_cast<i32>(entry)) ? "1"
                                                                        : "0";
        lines.push_back("row\t" + std::to_string(row) + "\t" + std::to_string(entry) + "\t" + tick +
                        "\t" + platform::Utf16ToUtf8(content->Entry(entry).Name()));
    }
    return lines;
}

}  // namespace mv
