#include "platform/widgets/dialogs/message_box_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/gdi_draw.h"
#include "platform/scripts/input_script.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "platform/widgets/dialogs/message_box.h"
#include "support/golden_image.h"
#include "support/manual_clock.h"
#include "support/scoped_env.h"
#include "support/script_play.h"

namespace mv::platform {
namespace {

using K = MessageKind;

// A headless display whose main window shows a box for every command it is sent, with the
// command as the box's flags, and notes the answers.
struct BoxHost {
    BoxHost(Size screen = {240, 320}) : display(MakeHeadlessBackend(), screen) {
        display.MainWindow().SetHandler([this](Window&, const Message& m) {
            if (m.kind == K::kPosted && m.id == kWmCommand) {
                answers.push_back(
                    MessageBoxW(u"Keep the route?", u"Maravel", static_cast<u32>(m.wParam)));
            }
        });
    }
    ~BoxHost() { ClearMessageBoxAnswers(); }
    // Plays `script`; the error, empty when it ran to its end.
    std::string Play(const std::string& script) { return test::PlayScript(display, clock, script); }

    test::ManualClock clock;
    Display display;
    std::vector<i32> answers;
};

TEST(MessageBoxDialog, AWaitingBoxIsAnsweredByKeysTapsAndPresses) {
    const struct {
        u32 flags;
        std::string input;
        i32 answer;
    } cases[] = {
        {kMessageBoxOk, "key Action", kIdOk},
        {kMessageBoxOk, "key Escape", kIdOk},
        {kMessageBoxOkCancel, "key Escape", kIdCancel},
        {kMessageBoxYesNo, "key Action", kIdYes},
        {kMessageBoxYesNo, "key Escape", kIdNo},
        {kMessageBoxYesNoCancel, "key Escape", kIdCancel},
        {kMessageBoxYesNoCancel, "press 7", kIdNo},
        {kMessageBoxOkCancel | kMessageBoxIconQuestion, "press 2", kIdCancel},
        // The Yes button of a 240-pixel screen's box, tapped.
        {kMessageBoxYesNo, "down 95 180\nup 95 180", kIdYes},
        // Up off the button: no tap; the script's end then cancels the box.
        {kMessageBoxYesNo, "down 95 180\nup 10 10", kIdNo},
        {kMessageBoxYesNoCancel, "", kIdCancel},
        {kMessageBoxOk, "", kIdOk},
    };
    for (const auto& c : cases) {
        BoxHost host;
        const std::string script =
            "answer wait\ncommand " + std::to_string(c.flags) + "\n" + c.input + "\n";
        EXPECT_EQ(host.Play(script), "") << script;
        EXPECT_EQ(host.answers, std::vector<i32>{c.answer}) << script;
        EXPECT_EQ(host.display.ModalWindow(), nullptr);
    }
}

TEST(MessageBoxDialog, QueuedAnswersAndWaitsAreTakenInTurnAndTheTraceHearsAfterTheAnswer) {
    BoxHost host;
    std::vector<i32> heard;
    SetMessageBoxObserver([&](std::u16string_view, u32, i32 answer) {
        heard.push_back(answer);
        EXPECT_EQ(host.display.ModalWindow(), nullptr);
    });
    EXPECT_EQ(host.Play("answer no\nanswer wait\ncommand 4\ncommand 4\npress 6\ncommand 4\n"), "");
    SetMessageBoxObserver(nullptr);
    EXPECT_EQ(host.answers, (std::vector<i32>{kIdNo, kIdYes, kIdYes}));
    EXPECT_EQ(heard, host.answers);
}

TEST(MessageBoxDialog, APressWithoutSuchAControlStopsTheScript) {
    const struct {
        std::string script;
        std::string error;
    } cases[] = {
        {"press 1\n", "line 1: no control 1"},
        {"answer wait\ncommand 4\n\npress 2\nkey Action\n", "line 4: no control 2"},
    };
    for (const auto& c : cases) {
        BoxHost host;
        EXPECT_EQ(host.Play(c.script), c.error);
        EXPECT_EQ(host.display.ModalWindow(), nullptr);
    }
    std::string error;
    for (const char* bad : {"press\n", "press 65536\n", "press OK\n", "activate 1\n",
                            "deactivate now\n", "answer wait 2\n"}) {
        EXPECT_FALSE(ParseInputScript(bad, error)) << bad;
        EXPECT_TRUE(error.starts_with("line 1:")) << error;
    }
}

TEST(MessageBoxDialog, AWaitThatABoxInterruptedEndsAtItsTimeOrWhenTheBoxReturnsLater) {
    const struct {
        std::string inBox;
        u32 endTick;
    } cases[] = {
        {"wait 100", 1000},   // the box returns at 400: the outer wait goes on to 1000
        {"wait 2000", 2300},  // the box returns at 2300: past it, and the clock stays there
    };
    for (const auto& c : cases) {
        BoxHost host;
        host.display.MainWindow().SetTimer(1, 300);
        const auto handler = [&](Window& w, const Message& m) {
            if (m.kind != K::kTimer) return;
            w.KillTimer(1);
            host.answers.push_back(MessageBoxW(u"Late?", u"", kMessageBoxYesNo));
        };
        host.display.MainWindow().SetHandler(handler);
        EXPECT_EQ(host.Play("answer wait\nwait 1000\n" + c.inBox + "\npress 7\n"), "");
        EXPECT_EQ(host.answers, std::vector<i32>{kIdNo});
        EXPECT_EQ(host.clock.TickCount(), c.endTick) << c.inBox;
    }
}

TEST(MessageBoxDialog, ActivateAndDeactivateReachTheMainWindow) {
    BoxHost host;
    std::vector<i64> states;
    host.display.MainWindow().SetHandler([&](Window&, const Message& m) {
        if (m.kind == K::kActivate) states.push_back(m.wParam);
    });
    EXPECT_EQ(host.Play("deactivate\nactivate\n"), "");
    EXPECT_EQ(states, (std::vector<i64>{0, 1}));
}

// The box as the screen shows it, over a grey main window.
void ExpectBoxLooksAsBefore(Size screen, const char* dpi, const std::string& golden) {
    const test::ScopedEnv resolution("MARAVEL_DPI", std::string(dpi));
    BoxHost host(screen);
    host.display.MainWindow().SetHandler([&](Window& w, const Message& m) {
        if (m.kind == K::kPaint)
            FillRect(w.GetDC().get(), w.ClientRect(), RgbColour(160, 160, 160));
        if (m.kind == K::kPosted)
            MessageBoxW(
                u"The route could not be found. Try another finish, or drive closer to a "
                u"road and ask again.",
                u"Maravel", kMessageBoxYesNoCancel | kMessageBoxIconExclamation);
    });
    host.display.MainWindow().Invalidate();
    bool compared = false;
    host.display.SetModalFeed([&] {
        if (compared) return false;
        EXPECT_TRUE(
            test::MatchesGolden(host.display.GetScreen().Pixels(), MARAVEL_GOLDEN_DIR, golden));
        compared = true;
        return true;
    });
    QueueMessageBoxAnswer(kMessageBoxWaitForInput);
    host.display.PostMessage(kWmCommand, 0);
    host.display.PumpMessages();
    EXPECT_TRUE(compared);
}

TEST(MessageBoxDialog, LooksAsBeforeOnBothScreens) {
    ExpectBoxLooksAsBefore({240, 320}, "96", "message_box_240x320");
    ExpectBoxLooksAsBefore({480, 640}, "192", "message_box_480x640_192dpi");
}

}  // namespace
}  // namespace mv::platform
