#include "platform/widgets/dialogs/modal_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripts/input_script.h"
#include "platform/widgets/controls/dialog_template.h"
#include "support/manual_clock.h"
#include "support/script_play.h"

namespace mv::platform {
namespace {

// A dialog that notes what reaches it, takes every key but an Escape it is told to leave and ends
// on Return.
class NotedDialog : public ModalDialog {
public:
    using ModalDialog::ModalDialog;
    bool OnInitDialog() override {
        heard.push_back("init");
        GetWindow()->SetTimer(7, 100);
        return true;
    }
    void OnActivate(u32 state) override { heard.push_back("activate " + std::to_string(state)); }
    void OnSize(i32 cx, i32 cy) override {
        heard.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void OnTimer(u32 id) override { heard.push_back("timer " + std::to_string(id)); }
    void OnLButtonUp(i32 x, i32 y) override {
        heard.push_back("up " + std::to_string(x) + " " + std::to_string(y));
    }
    bool PreTranslateMessage(const Message& message) override {
        if (message.kind != MessageKind::kKeyDown) return false;
        if (message.key == key::kEscape && leavesEscape) return false;
        heard.push_back("key " + std::to_string(message.key));
        if (message.key == key::kEnter) EndDialog(5);
        return true;
    }
    void OnInputEnded() override { heard.push_back("input ended"); }
    void OnDestroy() override { heard.push_back("destroy"); }

    std::vector<std::string> heard;
    bool leavesEscape = false;
};

struct DialogHost {
    DialogHost() {
        display.MainWindow().SetHandler([this](Window&, const Message& m) {
            if (m.kind == MessageKind::kPosted) result = dialog.DoModal();
        });
    }
    std::string Play(const std::string& script) { return test::PlayScript(display, clock, script); }

    test::ManualClock clock;
    Display display{MakeHeadlessBackend(), {240, 320}};
    NotedDialog dialog{display};
    i32 result = -1;
};

TEST(ModalDialog, RunsItsOwnLoopWithItsTimersAndIsToldOfItsActivationBothWays) {
    DialogHost host;
    EXPECT_EQ(
        host.Play("command 1\nwait 250\ndown 30 40\nup 30 40\nkey Back\nkey Action\nkey Left\n"),
        "");
    EXPECT_EQ(host.result, 5);
    EXPECT_EQ(host.dialog.heard,
              (std::vector<std::string>{"init", "activate 1", "timer 7", "timer 7", "up 30 14",
                                        "key 8", "key 13", "activate 0", "destroy"}));
    EXPECT_EQ(host.dialog.GetWindow(), nullptr);
}

TEST(ModalDialog, ALoopWithoutInputCancelsTheDialog) {
    DialogHost host;
    EXPECT_EQ(host.Play("command 1\n"), "");
    EXPECT_EQ(host.result, static_cast<i32>(kIdCancel));
    EXPECT_EQ(host.dialog.heard, (std::vector<std::string>{"init", "activate 1", "input ended",
                                                           "activate 0", "destroy"}));
}

TEST(ModalDialog, AnEscapeTheDialogLeavesCancelsIt) {
    for (const bool leaves : {true, false}) {
        DialogHost host;
        host.dialog.leavesEscape = leaves;
        EXPECT_EQ(host.Play("command 1\nkey Escape\nkey Action\n"), "");
        EXPECT_EQ(host.result, leaves ? static_cast<i32>(kIdCancel) : 5) << leaves;
        const std::vector<std::string> heard =
            leaves ? std::vector<std::string>{"init", "activate 1", "activate 0", "destroy"}
                   : std::vector<std::string>{"init",   "activate 1", "key 27",
                                              "key 13", "activate 0", "destroy"};
        EXPECT_EQ(host.dialog.heard, heard) << leaves;
    }
}

// A dialog that moves itself as it starts.
class MovingDialog : public NotedDialog {
public:
    using NotedDialog::NotedDialog;
    bool OnInitDialog() override {
        SetWindowPos(0, 0, 240, 320, kSwpNoZOrder);
        SetWindowPos(0, 0, 240, 320, kSwpNoZOrder);
        SetWindowPos(5, 5, 0, 0, kSwpNoSize);
        SetWindowPos(0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
        EndDialog(1);
        return true;
    }
};

TEST(ModalDialog, EveryMoveOrSizingBringsASizeMessage) {
    test::ManualClock clock;
    Display display{MakeHeadlessBackend(), {240, 320}};
    MovingDialog dialog(display);
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.heard, (std::vector<std::string>{"size 240x320", "size 240x320",
                                                      "size 240x320", "destroy"}));
}

TEST(ModalDialog, TheScriptNamesTheBackKey) {
    std::string error;
    const auto steps = ParseInputScript("key Back\n", error);
    ASSERT_TRUE(steps) << error;
    EXPECT_EQ(steps->front().key, key::kBack);
}

}  // namespace
}  // namespace mv::platform
