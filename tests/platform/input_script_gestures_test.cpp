// The script's stylus gestures, the right button and the choices it makes ahead of the menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/device_trace.h"
#include "platform/scripts/input_script.h"
#include "platform/scripts/scripted_choices.h"

namespace mv::platform {
namespace {

// What the display's main window is handed, as "kind x y" words; timers as "timer ID".
struct GestureRecorder {
    GestureRecorder() : display(MakeHeadlessBackend(), Size{240, 320}) {
        display.MainWindow().SetHandler([this](Window&, const Message& m) {
            switch (m.kind) {
                case MessageKind::kStylusDown:
                    return Say("down", m);
                case MessageKind::kStylusMove:
                    return Say("move", m);
                case MessageKind::kStylusUp:
                    return Say("up", m);
                case MessageKind::kRightDown:
                    return Say("rdown", m);
                case MessageKind::kRightUp:
                    return Say("rup", m);
                case MessageKind::kTimer:
                    seen += "timer ";
                    return;
                default:
                    return;
            }
        });
    }
    void Say(const char* kind, const Message& m) {
        seen += std::string(kind) + ' ' + std::to_string(m.x) + ' ' + std::to_string(m.y) + ' ';
    }
    bool Play(const std::string& script) {
        std::string error;
        const auto steps = ParseInputScript(script, error);
        EXPECT_TRUE(steps) << error;
        return steps && RunInputScript(display, clock, *steps, error);
    }

    ManualClock clock;
    Display display;
    std::string seen;
};

TEST(InputScriptGestures, TapHoldStrokeAndTheRightButtonReachTheWindow) {
    const struct {
        const char* line;
        const char* seen;
    } cases[] = {
        {"tap 5 6", "down 5 6 up 5 6 "},
        {"rdown 7 8\nrup 9 10", "rdown 7 8 rup 9 10 "},
        // Ten even steps, halves rounded away from zero.
        {"stroke 10 30 25 15",
         "down 10 30 move 12 28 move 13 27 move 15 25 move 16 24 move 18 22 move 19 21 "
         "move 21 19 move 22 18 move 24 16 move 25 15 up 25 15 "},
        {"hold 3 4 1000", "down 3 4 timer timer timer up 3 4 "},
    };
    for (const auto& c : cases) {
        GestureRecorder r;
        r.display.MainWindow().SetTimer(1, 300);
        ASSERT_TRUE(r.Play(c.line)) << c.line;
        EXPECT_EQ(r.seen, c.seen) << c.line;
    }
}

TEST(InputScriptGestures, BadGestureLinesAreRefused) {
    for (const char* text : {"tap 1\n", "tap 1 2 3\n", "hold 1 2\n", "hold 1 2 86400001\n",
                             "stroke 1 2 3\n", "stroke 1 2 3 1000001\n", "rdown 1\n", "pick\n",
                             "pick -1\n", "pick 65536\n", "cmdmenu\n", "cmdmenu a b\n"}) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(text, error)) << text;
        EXPECT_TRUE(error.starts_with("line 1:")) << error;
    }
}

TEST(InputScriptGestures, PicksAndCommandMenuChoicesWaitInTurnAndMarksAreTraced) {
    ClearScriptedChoices();
    std::vector<std::string> traced;
    SetDeviceTraceHook([&traced](std::string_view line) { traced.emplace_back(line); });
    GestureRecorder r;
    ASSERT_TRUE(r.Play("pick 32859\npick none\ncmdmenu Exit\ncmdmenu -\nmark the edit  lands\n"));
    SetDeviceTraceHook(nullptr);
    EXPECT_EQ(traced, std::vector<std::string>{"mark the edit  lands"});
    EXPECT_EQ(TakeMenuPick(), std::optional<std::optional<u32>>(32859u));
    EXPECT_EQ(TakeMenuPick(), std::optional<std::optional<u32>>(std::in_place, std::nullopt));
    EXPECT_FALSE(TakeMenuPick().has_value());
    EXPECT_EQ(TakeCommandMenuChoice(), std::optional<std::optional<std::string>>("Exit"));
    EXPECT_EQ(TakeCommandMenuChoice(),
              std::optional<std::optional<std::string>>(std::in_place, std::nullopt));
    EXPECT_FALSE(TakeCommandMenuChoice().has_value());
}

}  // namespace
}  // namespace mv::platform
