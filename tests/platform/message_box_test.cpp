#include "platform/widgets/dialogs/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mv::platform {
namespace {

struct Shown {
    std::u16string text;
    u32 flags;
    i32 answer;
    bool operator==(const Shown&) const = default;
};

// Notes every box shown for the life of the object, and forgets the answers left over.
struct ShownBoxes {
    ShownBoxes() {
        SetMessageBoxObserver([this](std::u16string_view text, u32 flags, i32 answer) {
            seen.push_back({std::u16string(text), flags, answer});
        });
    }
    ~ShownBoxes() {
        SetMessageBoxObserver(nullptr);
        ClearMessageBoxAnswers();
    }
    std::vector<Shown> seen;
};

TEST(MessageBox, WithoutAQueuedAnswerTheFirstButtonAnswers) {
    const struct {
        u32 flags;
        i32 answer;
    } cases[] = {
        {kMessageBoxOk | kMessageBoxIconInformation, kMessageBoxAnswerOk},
        {kMessageBoxOkCancel, kMessageBoxAnswerOk},
        {kMessageBoxYesNo | kMessageBoxIconQuestion, kMessageBoxAnswerYes},
        {kMessageBoxYesNoCancel | kMessageBoxIconQuestion, kMessageBoxAnswerYes},
        // Buttons this device does not draw show OK alone.
        {0x02 | kMessageBoxIconStop, kMessageBoxAnswerOk},
    };
    ShownBoxes boxes;
    for (const auto& c : cases) {
        EXPECT_EQ(MessageBoxW(u"text", u"", c.flags), c.answer) << c.flags;
    }
}

TEST(MessageBox, QueuedAnswersAreTakenOldestFirstAndThenTheFirstButtonAgain) {
    ShownBoxes boxes;
    QueueMessageBoxAnswer(kMessageBoxAnswerNo);
    QueueMessageBoxAnswer(kMessageBoxAnswerCancel);
    EXPECT_EQ(MessageBoxW(u"Save?", u"", kMessageBoxYesNoCancel), kMessageBoxAnswerNo);
    EXPECT_EQ(MessageBoxW(u"Reset?", u"", kMessageBoxYesNo), kMessageBoxAnswerCancel);
    EXPECT_EQ(MessageBoxW(u"Done", u"", kMessageBoxOk), kMessageBoxAnswerOk);
    EXPECT_EQ(boxes.seen, (std::vector<Shown>{{u"Save?", kMessageBoxYesNoCancel, 7},
                                              {u"Reset?", kMessageBoxYesNo, 2},
                                              {u"Done", kMessageBoxOk, 1}}));
    QueueMessageBoxAnswer(kMessageBoxAnswerYes);
    ClearMessageBoxAnswers();
    EXPECT_EQ(MessageBoxW(u"Fresh", u"", kMessageBoxOkCancel), kMessageBoxAnswerOk);
}

TEST(MessageBox, NamesItsIconButtonsAndAnswersAsTheTraceWritesThem) {
    const struct {
        u32 flags;
        std::string_view icon;
        std::string_view buttons;
    } boxes[] = {
        {kMessageBoxOk, "none", "ok"},
        {kMessageBoxOkCancel | kMessageBoxIconHand, "stop", "okcancel"},
        {kMessageBoxYesNo | kMessageBoxIconQuestion, "question", "yesno"},
        {kMessageBoxYesNoCancel | kMessageBoxIconExclamation, "exclamation", "yesnocancel"},
        {kMessageBoxOk | kMessageBoxIconAsterisk, "information", "ok"},
        {0x05 | 0x50, "none", "ok"},
    };
    for (const auto& box : boxes) {
        EXPECT_EQ(MessageBoxIconName(box.flags), box.icon) << box.flags;
        EXPECT_EQ(MessageBoxButtonsName(box.flags), box.buttons) << box.flags;
    }
    for (const i32 answer : {kMessageBoxAnswerOk, kMessageBoxAnswerCancel, kMessageBoxAnswerYes,
                             kMessageBoxAnswerNo}) {
        EXPECT_EQ(MessageBoxAnswerOfName(MessageBoxAnswerName(answer)), answer);
    }
    EXPECT_EQ(MessageBoxAnswerName(3), "");
    EXPECT_EQ(MessageBoxAnswerOfName("Yes"), std::nullopt);
    EXPECT_EQ(MessageBoxAnswerOfName(""), std::nullopt);
}

}  // namespace
}  // namespace mv::platform
