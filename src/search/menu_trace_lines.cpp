#include "search/menu_trace_lines.h"

#include <algorithm>

#include "platform/text.h"

namespace mv {
namespace {

std::string Utf8(std::u16string_view text) {
    return platform::Utf16ToUtf8(text);
}

std::string Joined(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty()) line += '\t';
        line += field;
    }
    return line;
}

std::string Number(i64 value) {
    return std::to_string(value);
}

}  // namespace

std::vector<std::string> MenuLayoutLines(const AdvancedMenu& menu) {
    std::vector<std::string> lines;
    lines.push_back(Joined({"layout", Utf8(menu.GetMenuName()), Number(menu.GetPageOffset()),
                            Number(menu.GetPageSize()), Number(menu.GetControls().size())}));
    for (std::size_t i = 0; i < menu.GetControls().size(); ++i) {
        const MenuControl& control = *menu.GetControls()[i];
        const platform::Rect& r = control.GetRect();
        lines.push_back(
            Joined({"control", Number(static_cast<i64>(i)), Utf8(control.GetName()),
                    Number(static_cast<i32>(control.GetKind())), Number(r.left), Number(r.top),
                    Number(r.right), Number(r.bottom), Utf8(control.GetText())}));
    }
    return lines;
}

std::string KeyboardGeometryLine(const VirtKeyboard& keyboard) {
    const platform::Rect& edit = keyboard.GetEditArea();
    const platform::Rect& list = keyboard.GetListArea();
    return Joined({"keyboard", Number(keyboard.GetRowHeight()), Number(edit.left), Number(edit.top),
                   Number(edit.right), Number(edit.bottom), Number(list.left), Number(list.top),
                   Number(list.right), Number(list.bottom)});
}

std::string MenuStepLine(std::size_t line, AdvancedMenu& menu) {
    const MenuControl* current = menu.GetCurrentControl();
    return Joined({"step", Number(static_cast<i64>(line)), Utf8(menu.GetMenuName()),
                   Number(menu.GetPageOffset()),
                   current != nullptr ? Utf8(current->GetName()) : "-",
                   Number(static_cast<i64>(menu.GetHistory().size()))});
}

std::vector<std::string> KeyboardStateLines(const VirtKeyboard& keyboard,
                                            const ContentIndex* content) {
    std::vector<std::string> lines;
    const TextInputLine& edit = keyboard.GetEditLine();
    lines.push_back(Joined({"edit", Utf8(edit.GetText()), Number(edit.GetCursor()),
                            Number(static_cast<i64>(edit.GetMode()))}));
    const std::span<const u32> candidates = keyboard.GetCandidates();
    const auto count = static_cast<i32>(candidates.size());
    const i32 top = keyboard.GetTopRow();
    const i32 page = keyboard.GetRowsPerPage();
    lines.push_back(
        Joined({"list", Number(top), Number(keyboard.GetSelectedRow()),
                Number(keyboard.GetSelectedEntryNumber()), Number(count), Number(page)}));
    if (content == nullptr) return lines;
    for (i32 row = std::max(top, 0); row < count && row < top + std::max(page, 1); ++row) {
        const u32 entry = candidates[static_cast<std::size_t>(row)];
        const char* tick = !keyboard.HasTicks()                         ? "-"
                           : keyboard.GetCheck(static_cast<i32>(entry)) ? "1"
                                                                        : "0";
        lines.push_back(
            Joined({"row", Number(row), Number(entry), tick, Utf8(content->Entry(entry).Name())}));
    }
    return lines;
}

}  // namespace mv
