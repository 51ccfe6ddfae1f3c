#include "app/shell/device_reports.h"

#include <gtest/gtest.h>

#include "platform/widgets/dialogs/message_box.h"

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

TEST(DeviceReports, ADialogLineNamesItsOpeningEachTextAndItsEnd) {
    using platform::DialogReport;
    const struct {
        DialogReport report;
        std::string line;
    } cases[] = {
        {{DialogReport::Kind::kOpen, 100, 0, u"Information", 0},
         R"(dialog 100 open "Information")"},
        {{DialogReport::Kind::kText, 224, 1030, u"Карта: \"A\"", 0},
         R"(dialog 224 text 1030 "Карта: \"A\"")"},
        {{DialogReport::Kind::kText, 100, 65535, u"", 0}, R"(dialog 100 text 65535 "")"},
        {{DialogReport::Kind::kEnd, 100, 0, u"", 2}, "dialog 100 end 2"},
        {{DialogReport::Kind::kEnd, 0, 0, u"", -1}, "dialog 0 end -1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogTraceLine(c.report), c.line);
}

}  // namespace
}  // namespace mv
