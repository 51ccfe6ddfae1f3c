#include "app/device_reports.h"

#include <gtest/gtest.h>

#include "platform/message_box.h"

namespace mv {
namespace {

TEST(DeviceReports, AMessageBoxLineNamesIconButtonsQuotedTextAndAnswer) {
    using namespace platform;
    const struct {
        std::u16string text;
        u32 flags;
        i32 answer;
        std::string line;
    } cases[] = {
        {u"Cannot open COM-port", kMessageBoxIconStop, kMessageBoxAnswerOk,
         R"(msgbox stop ok "Cannot open COM-port" -> ok)"},
        {u"Save Traffic Conditions?", kMessageBoxYesNoCancel | kMessageBoxIconQuestion,
         kMessageBoxAnswerCancel,
         R"(msgbox question yesnocancel "Save Traffic Conditions?" -> cancel)"},
        {u"Reset?", kMessageBoxYesNo | kMessageBoxIconQuestion, kMessageBoxAnswerNo,
         R"(msgbox question yesno "Reset?" -> no)"},
        {u"say \"x\"\n", kMessageBoxOkCancel | kMessageBoxIconExclamation, kMessageBoxAnswerYes,
         R"(msgbox exclamation okcancel "say \"x\"\n" -> yes)"},
        {u"Write Track On", kMessageBoxIconInformation, kMessageBoxAnswerOk,
         R"(msgbox information ok "Write Track On" -> ok)"},
        {u"", kMessageBoxOk, kMessageBoxAnswerOk, R"(msgbox none ok "" -> ok)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageBoxTraceLine(c.text, c.flags, c.answer), c.line);
}

}  // namespace
}  // namespace mv
