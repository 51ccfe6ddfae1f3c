#include "platform/widgets/controls/owner_drawn_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/manual_clock.h"

namespace mv::platform {
namespace {

// Records the state of each paint.
class RecordingButton : public OwnerDrawnButton {
public:
    std::vector<u32> states;

protected:
    void DrawItem(u32 state, const Rect&, HDC) override { states.push_back(state); }
};

struct ButtonRig {
    explicit ButtonRig(bool takesKeys)
        : display(MakeHeadlessBackend(), Size{240, 320}),
          window(display, &display.MainWindow(), Rect{10, 10, 60, 40}) {
        OwnerDrawnButtonEvents events{.tapped = [this] { heard.push_back("tap"); },
                                      .doubleTapped = [this] { heard.push_back("double"); },
                                      .key = {}};
        if (takesKeys)
            events.key = [this](const Message& m) {
                heard.push_back("key " + std::to_string(m.key));
            };
        button.Subclass(window, std::move(events));
        window.Show(true);
        display.PumpMessages();
    }
    void Down() {
        display.InjectInput(Message{.kind = MessageKind::kStylusDown, .x = 20, .y = 20});
        display.PumpMessages();
    }
    void Up() {
        display.InjectInput(Message{.kind = MessageKind::kStylusUp, .x = 20, .y = 20});
        display.PumpMessages();
    }
    Display display;
    Window window;
    RecordingButton button;
    std::vector<std::string> heard;
};

TEST(OwnerDrawnButton, ASecondTapSoonAfterTheFirstIsADoubleTap) {
    ManualClock clock;
    ButtonRig rig(false);
    for (const u32 gap : {0u, 300u, 200u, 501u}) {
        clock.ticks += gap;
        rig.Down();
        rig.Up();
    }
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"tap", "double", "tap", "tap"}));
}

TEST(OwnerDrawnButton, AButtonThatTakesKeysTakesThemWhenTappedAndIsDrawnWithTheFocus) {
    ButtonRig rig(true);
    rig.button.states.clear();
    rig.Down();
    EXPECT_EQ(rig.button.states.back(), kOdsSelected | kOdsFocus);
    rig.Up();
    EXPECT_EQ(rig.button.states.back(), kOdsFocus);
    rig.display.InjectInput(Message{.kind = MessageKind::kKeyDown, .key = key::kDown});
    rig.display.PumpMessages();
    rig.display.SetFocus(&rig.display.MainWindow());
    rig.display.PumpMessages();
    EXPECT_EQ(rig.button.states.back(), 0u);
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"tap", "key 40"}));
}

TEST(OwnerDrawnButton, AButtonWithoutKeysLeavesThemWhereTheyAre) {
    ButtonRig rig(false);
    rig.Down();
    rig.Up();
    EXPECT_EQ(rig.display.Focus(), &rig.display.MainWindow());
    EXPECT_EQ(rig.button.states.back(), 0u);
}

}  // namespace
}  // namespace mv::platform
