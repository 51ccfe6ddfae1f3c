#include "app/dialogs/dialog_script_lines.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <utility>

#include "app/shell/trace.h"
#include "platform/scripts/script_program_lines.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/file_open_dialog.h"
#include "platform/widgets/dialogs/property_sheet.h"

namespace mv {
namespace {

using Kind = platform::DialogControl::Kind;

// Control ids are the low word of a command.
constexpr u32 kLargestControlId = 0xFFFF;
constexpr u32 kMostPages = 64;

std::optional<u32> ReadWholeNumber(std::string_view word, u32 largest) {
    u32 value = 0;
    const auto [rest, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || rest != word.data() + word.size() || value > largest)
        return std::nullopt;
    return value;
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::kGroup:
            return "group";
        case Kind::kEdit:
            return "edit";
        case Kind::kButton:
        case Kind::kTab:
            return "button";
        case Kind::kCheck:
            return "check";
        case Kind::kRadio:
            return "radio";
        case Kind::kCombo:
            return "combo";
        case Kind::kList:
            return "list";
        default:
            return "static";
    }
}

std::optional<platform::ScriptLineAction> ReadPageLine(std::string_view rest) {
    const std::optional<u32> page = ReadWholeNumber(rest, kMostPages);
    if (!page) return std::nullopt;
    return
        [page = *page] { platform::PressDialogControl(platform::kFirstPropertySheetTab + page); };
}

void FailNoControl(u32 id) {
    platform::FailScriptLine("no control " + std::to_string(id));
}

std::optional<platform::ScriptLineAction> ReadSetLine(std::string_view rest) {
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::optional<u32> id = ReadWholeNumber(rest.substr(0, blank), kLargestControlId);
    if (!id) return std::nullopt;
    const std::size_t value = rest.find_first_not_of(' ', blank);
    std::u16string text = platform::Utf8ToUtf16(
        value == std::string_view::npos ? std::string_view() : rest.substr(value));
    return [id = *id, text = std::move(text)] {
        platform::Dialog* dialog = platform::InnermostDialog();
        if (dialog == nullptr || !dialog->SetControl(id, text)) FailNoControl(id);
    };
}

// The control id that begins `rest`, and the words after it.
std::optional<std::pair<u32, std::string_view>> ReadControlAndRest(std::string_view rest) {
    const std::size_t blank = std::min(rest.find(' '), rest.size());
    const std::optional<u32> id = ReadWholeNumber(rest.substr(0, blank), kLargestControlId);
    if (!id) return std::nullopt;
    const std::size_t value = std::min(rest.find_first_not_of(' ', blank), rest.size());
    return std::pair{*id, rest.substr(value)};
}

std::optional<platform::ScriptLineAction> ReadChooseLine(std::string_view rest) {
    const auto control = ReadControlAndRest(rest);
    if (!control || control->second.empty()) return std::nullopt;
    return [id = control->first, text = std::string(control->second)] {
        platform::Dialog* dialog = platform::InnermostDialog();
        if (dialog == nullptr) return FailNoControl(id);
        platform::Dialog& shown = dialog->Shown();
        if (shown.GetDlgItem(id) == nullptr) return FailNoControl(id);
        const i32 row = shown.FindItemExact(id, -1, platform::Utf8ToUtf16(text));
        if (row < 0) return platform::FailScriptLine("no item " + TraceQuoted(text));
        shown.SetControl(id, platform::Utf8ToUtf16(std::to_string(row)));
    };
}

std::optional<platform::ScriptLineAction> ReadDropLine(std::string_view rest) {
    const std::optional<u32> id = ReadWholeNumber(rest, kLargestControlId);
    if (!id) return std::nullopt;
    return [id = *id] {
        platform::Dialog* dialog = platform::InnermostDialog();
        if (dialog == nullptr || !dialog->DropList(id)) FailNoControl(id);
    };
}

std::optional<platform::ScriptLineAction> ReadDoubleClickLine(std::string_view rest) {
    const auto control = ReadControlAndRest(rest);
    if (!control) return std::nullopt;
    std::optional<u32> row = 0;
    if (!control->second.empty()) row = ReadWholeNumber(control->second, kLargestControlId);
    if (!row) return std::nullopt;
    return [id = control->first, row = static_cast<i32>(*row)] {
        platform::Dialog* dialog = platform::InnermostDialog();
        if (dialog == nullptr || !dialog->DoubleTap(id, row)) FailNoControl(id);
    };
}

std::optional<platform::ScriptLineAction> ReadFileLine(std::string_view rest) {
    if (rest.empty()) return std::nullopt;
    std::optional<std::filesystem::path> answer;
    if (rest != "cancel") answer = std::filesystem::path(platform::Utf8ToUtf16(rest));
    return [answer = std::move(answer)] { platform::QueueOpenFileAnswer(answer); };
}

std::optional<platform::ScriptLineAction> ReadDumpLine(std::string_view rest) {
    if (!rest.empty()) return std::nullopt;
    return [] {
        platform::Dialog* dialog = platform::InnermostDialog();
        if (dialog == nullptr) return;
        for (const std::string& line : DumpLines(dialog->Shown()))
            Trace(line);
    };
}

}  // namespace

void AddDialogScriptLines() {
    platform::AddScriptLine("page", ReadPageLine);
    platform::AddScriptLine("set", ReadSetLine);
    platform::AddScriptLine("dump", ReadDumpLine);
    platform::AddScriptLine("choose", ReadChooseLine);
    platform::AddScriptLine("drop", ReadDropLine);
    platform::AddScriptLine("dblclick", ReadDoubleClickLine);
    platform::AddScriptLine("file", ReadFileLine);
}

std::vector<std::string> DumpLines(platform::Dialog& dialog) {
    std::vector<std::string> lines{"dump " + std::to_string(dialog.Template().id)};
    for (const platform::DialogControlReport& control : dialog.Report()) {
        const std::string id = std::to_string(control.id);
        std::string line = "control " + id + " " + KindName(control.kind) +
                           (control.enabled ? " enabled" : " disabled");
        if (control.kind == Kind::kCheck || control.kind == Kind::kRadio)
            line += control.checked ? " checked 1" : " checked 0";
        if (control.kind == Kind::kCombo || control.kind == Kind::kList)
            line += " sel " + std::to_string(control.selection);
        lines.push_back(line + " " + TraceQuoted(control.text));
        for (std::size_t i = 0; i < control.items.size(); ++i) {
            lines.push_back("item " + id + " " + std::to_string(i) + " " +
                            std::to_string(control.items[i].data) + " " +
                            TraceQuoted(control.items[i].text));
        }
    }
    return lines;
}

}  // namespace mv
