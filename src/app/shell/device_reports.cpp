#include "app/shell/device_reports.h"

#include "app/shell/trace.h"
#include "platform/device/device_trace.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "platform/widgets/dialogs/message_box.h"
#include "platform/widgets/dialogs/property_sheet.h"

namespace mv {

void TraceDeviceReports() {
    platform::SetDeviceTraceHook(Trace);
    platform::SetMessageBoxObserver([](std::u16string_view text, u32 flags, i32 answer) {
        Trace(MessageBoxTraceLine(text, flags, answer));
    });
    platform::SetDialogObserver(
        [](const platform::DialogReport& report) { Trace(DialogTraceLine(report)); });
    platform::SetPropertySheetObserver(
        [](const platform::PropertySheetReport& report) { Trace(SheetTraceLine(report)); });
}

std::string MessageBoxTraceLine(std::u16string_view text, u32 flags, i32 answer) {
    std::string line = "msgbox ";
    line.append(platform::MessageBoxIconName(flags))
        .append(" ")
        .append(platform::MessageBoxButtonsName(flags))
        .append(" ")
        .append(TraceQuoted(text))
        .append(" -> ")
        .append(platform::MessageBoxAnswerName(answer));
    return line;
}

std::string DialogTraceLine(const platform::DialogReport& report) {
    std::string line = "dialog " + std::to_string(report.dialogId);
    switch (report.kind) {
        case platform::DialogReport::Kind::kOpen:
            return line + " open " + TraceQuoted(report.text);
        case platform::DialogReport::Kind::kText:
            return line + " text " + std::to_string(report.controlId) + " " +
                   TraceQuoted(report.text);
        case platform::DialogReport::Kind::kEnd:
            break;
    }
    return line + " end " + std::to_string(report.result);
}

std::string SheetTraceLine(const platform::PropertySheetReport& report) {
    if (report.kind == platform::PropertySheetReport::Kind::kEnd)
        return report.ok ? "sheet end ok" : "sheet end cancel";
    return "sheet " + TraceQuoted(report.caption) + " page " + std::to_string(report.page);
}

}  // namespace mv
