// The input panel: without a display its calls only say what was asked of them; on a headless
// display its captions read well on their keys at both screen sizes and in both alphabets, and
// its taps type into the edit that has the keys.
#include "platform/input/input_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/device/device_trace.h"
#include "platform/draw/bitmap_pixels.h"
#include "platform/widgets/controls/edit_box.h"
#include "support/contrast_ratio.h"
#include "support/notice_dialog.h"

namespace mv::platform {
namespace {

struct PanelOnScreen {
    explicit PanelOnScreen(Size screen)
        : display(MakeHeadlessBackend(), screen),
          editWindow(display, &display.MainWindow(), Rect{0, 0, screen.cx, 40}) {
        edit.Subclass(editWindow, false, {});
        editWindow.Show(true);
        test::TapWindowAt(display, editWindow, 5, 5);
        SHSipPreference(&editWindow, SipState::kUp);
        display.PumpMessages();
    }
    std::vector<PanelKey> Keys() {
        return InputPanelKeys(display.GetInputPanel().GetWindow().ScreenRect(), alphabet, shifted);
    }
    void Tap(const std::string& name) {
        const std::vector<PanelKey> keys = Keys();
        const auto key = std::find_if(keys.begin(), keys.end(),
                                      [&name](const PanelKey& k) { return k.name == name; });
        ASSERT_NE(key, keys.end()) << name;
        const Rect at = key->rect;
        for (const MessageKind kind : {MessageKind::kStylusDown, MessageKind::kStylusUp}) {
            display.InjectInput(Message{
                .kind = kind, .x = (at.left + at.right) / 2, .y = (at.top + at.bottom) / 2});
        }
        display.PumpMessages();
    }
    ColourRef ColourAt(i32 x, i32 y) {
        const Bitmap16& screen = display.GetScreen().Pixels();
        return BitmapChannels(screen).ToColour(
            screen.pixels[static_cast<std::size_t>(y) * screen.width + x]);
    }

    Display display;
    Window editWindow;
    EditBox edit;
    PanelAlphabet alphabet = PanelAlphabet::kLatin;
    bool shifted = false;
};

TEST(InputPanel, WithoutADisplayEachCallSucceedsAndSaysWhatWasAsked) {
    const struct {
        std::function<bool()> call;
        std::string line;
    } cases[] = {
        {[] { return SipShowIM(kSipfOn); }, "sip on"},
        {[] { return SipShowIM(kSipfOff); }, "sip off"},
        {[] { return SHSipPreference(nullptr, SipState::kUp); }, "sip up"},
        {[] { return SHSipPreference(nullptr, SipState::kForceDown); }, "sip forcedown"},
    };
    for (const auto& c : cases) {
        std::string said;
        SetDeviceTraceHook([&said](std::string_view line) { said = line; });
        EXPECT_TRUE(c.call()) << c.line;
        EXPECT_EQ(said, c.line);
    }
    SetDeviceTraceHook(nullptr);
}

TEST(InputPanel, EachKeysCaptionReadsWellOnItsKeyAndGrowsWithTheScreen) {
    for (const Size screen : {Size{240, 320}, Size{480, 640}}) {
        PanelOnScreen panel(screen);
        for (const bool cyrillic : {false, true}) {
            if (cyrillic) {
                panel.Tap("Alphabet");
                panel.alphabet = PanelAlphabet::kCyrillic;
            }
            i32 tallest = 0;
            for (const PanelKey& key : panel.Keys()) {
                if (key.name == "Space") continue;
                // The face's own outer pixels show the face alone: no caption is cut at its
                // sides. Within them the caption's most distinct pixel is measured against it.
                const ColourRef face = panel.ColourAt(key.rect.left + 1, key.rect.top + 1);
                const Rect inner{key.rect.left + 2, key.rect.top + 2, key.rect.right - 2,
                                 key.rect.bottom - 2};
                f64 best = 1.0;
                i32 top = inner.bottom, bottom = inner.top;
                for (i32 y = inner.top - 1; y <= inner.bottom; ++y) {
                    for (i32 x = inner.left - 1; x <= inner.right; ++x) {
                        const ColourRef colour = panel.ColourAt(x, y);
                        if (!PointInRect(inner, x, y)) {
                            EXPECT_EQ(colour, face) << key.name << " cut at " << x << "," << y;
                            continue;
                        }
                        if (colour == face) continue;
                        best = std::max(best, test::ContrastRatio(face, colour));
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
                EXPECT_GE(best, 4.5) << key.name << " at " << screen.cx << "x" << screen.cy;
                tallest = std::max(tallest, bottom - top + 1);
            }
            // A letter of a key stands at least half the key's height.
            const i32 rowHeight = InputPanelHeight(screen) / 5;
            EXPECT_GE(tallest * 2, rowHeight) << screen.cx << "x" << screen.cy;
        }
    }
}

TEST(InputPanel, ItsTapsTypeIntoTheEditShiftHoldingForOneLetter) {
    PanelOnScreen panel(Size{240, 320});
    for (const char* name : {"v", "a", "Shift"})
        panel.Tap(name);
    panel.shifted = true;
    panel.Tap("D");
    panel.shifted = false;
    for (const char* name : {"u", "z", "Back", "z", "Space", "1", "Alphabet"})
        panel.Tap(name);
    panel.alphabet = PanelAlphabet::kCyrillic;
    panel.Tap("д");
    EXPECT_EQ(panel.editWindow.Text(), u"vaDuz 1д");
    // It comes down as the edit loses the keys.
    SHSipPreference(&panel.editWindow, SipState::kDown);
    EXPECT_FALSE(panel.display.GetInputPanel().IsUp());
}

}  // namespace
}  // namespace mv::platform
