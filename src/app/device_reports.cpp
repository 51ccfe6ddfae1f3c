#include "app/device_reports.h"

#include "app/trace.h"
#include "platform/device_trace.h"
#include "platform/message_box.h"

namespace mv {

void TraceDeviceReports() {
    platform::SetDeviceTraceHook(Trace);
    platform::SetMessageBoxObserver([](std::u16string_view text, u32 flags, i32 answer) {
        Trace(MessageBoxTraceLine(text, flags, answer));
    });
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

}  // namespace mv
