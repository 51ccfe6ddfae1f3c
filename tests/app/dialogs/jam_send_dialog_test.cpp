// The jam report dialog on a headless screen with the manual clock, and its skinned buttons.
#include "app/dialogs/jam_send_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/dialog_skin_button.h"
#include "app/headless_document.h"
#include "app/resources/jam_send_templates.h"
#include "platform/widgets/controls/dialog_controls.h"
#include "support/bitmap_surface.h"
#include "support/device_trace_lines.h"
#include "support/golden_image.h"
#include "support/manual_clock.h"

namespace mv {
namespace {

using Piece = std::function<void()>;

// A screen of its own on which the dialog runs, its loop fed one piece of input at a time.
struct JamDialogScreen {
    explicit JamDialogScreen(platform::Size size = {240, 320})
        : display(platform::MakeHeadlessBackend(), size) {}

    // Runs `dialog` with `pieces` as its loop's input, each followed by the messages it brings.
    i32 Run(JamSendDialog& dialog, std::vector<Piece> pieces) {
        std::size_t next = 0;
        display.SetModalFeed([&] {
            if (next == pieces.size()) return false;
            pieces[next++]();
            display.PumpMessages();
            return true;
        });
        const i32 result = dialog.DoModal(&display.MainWindow());
        display.SetModalFeed({});
        return result;
    }
    // A second of the clock, with the timers it brings.
    Piece Second() {
        return [this] { clock.Advance(1000); };
    }

    test::ManualClock clock;
    platform::Display display;
    test::DeviceTraceLines trace;
};

TEST(JamSendDialog, BeepsAtTheFirstTickFillsItsBarInTwentyAndEndsWithCancelAtTheTwentyFirst) {
    JamDialogScreen screen;
    JamSendDialog dialog(kEnglishJamSendTemplate);
    // What each second brought: the bar's position and the trace.
    struct Tick {
        i32 position;
        std::vector<std::string> trace;
    };
    std::vector<Tick> ticks;
    std::vector<Piece> seconds;
    for (int i = 0; i < 22; ++i) {
        seconds.push_back([&] {
            if (screen.clock.ticks > 0)
                ticks.push_back({dialog.Progress().Pos(), screen.trace.lines});
            EXPECT_FALSE(screen.display.TaskBar().IsVisible());
            screen.trace.lines.clear();
            screen.clock.Advance(kJamCountdownTickMs);
        });
    }
    EXPECT_EQ(screen.Run(dialog, seconds), platform::kIdCancel);
    EXPECT_EQ(screen.clock.ticks, 21000u) << "ended by the 21st tick";
    ASSERT_EQ(ticks.size(), 20u);
    for (int tick = 1; tick <= 20; ++tick) {
        std::vector<std::string> expected;
        if (tick == 1) expected.emplace_back("beep 32");
        expected.push_back("progress 1085 " + std::to_string(tick));
        EXPECT_EQ(ticks[tick - 1].position, tick);
        EXPECT_EQ(ticks[tick - 1].trace, expected) << "tick " << tick;
    }
    EXPECT_EQ(screen.trace.lines, std::vector<std::string>{}) << "the ending tick";
    EXPECT_EQ(dialog.Progress().Low(), 0);
    EXPECT_EQ(dialog.Progress().High(), 20);
    EXPECT_TRUE(screen.display.TaskBar().IsVisible());
}

TEST(JamSendDialog, YesAndNoEndItWithTheirAnswersAndShowTheShellsBarsAgain) {
    const struct {
        const char* way;
        Piece answer;
        i32 result;
    } cases[] = {
        {"press Yes", [] { EXPECT_TRUE(platform::PressDialogControl(kJamSendYes)); }, 6},
        {"press No", [] { EXPECT_TRUE(platform::PressDialogControl(kJamSendNo)); }, 7},
        {"the script's end", [] {}, 2},
    };
    for (const auto& c : cases) {
        JamDialogScreen screen;
        JamSendDialog dialog(kEnglishJamSendTemplate);
        bool hidden = false;
        const i32 result = screen.Run(
            dialog,
            {screen.Second(), [&] { hidden = !screen.display.TaskBar().IsVisible(); }, c.answer});
        EXPECT_EQ(result, c.result) << c.way;
        EXPECT_TRUE(hidden) << c.way;
        EXPECT_TRUE(screen.display.TaskBar().IsVisible()) << c.way;
    }
}

TEST(JamSendDialog, ATapOnAnAnswerButtonAnswers) {
    JamDialogScreen screen;
    JamSendDialog dialog(kRussianJamSendTemplate);
    const i32 result =
        screen.Run(dialog, {[&] {
                       for (platform::Window* control : screen.display.ModalWindow()->Children()) {
                           if (control->ControlId() != kJamSendYes) continue;
                           const platform::Rect r = control->ScreenRect();
                           const i32 x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
                           screen.display.InjectInput(
                               {.kind = platform::MessageKind::kStylusDown, .x = x, .y = y});
                           screen.display.InjectInput(
                               {.kind = platform::MessageKind::kStylusUp, .x = x, .y = y});
                       }
                   }});
    EXPECT_EQ(result, platform::kIdYes);
}

TEST(JamSendDialog, CoversTheScreenAndSharesItsWidthBetweenItsControls) {
    struct Placements {
        platform::Rect dialog, question, progress, yes, no;
    };
    const auto placed = [](platform::Size size, std::optional<platform::Size> resized) {
        JamDialogScreen screen(size);
        JamSendDialog dialog(kEnglishJamSendTemplate);
        Placements p;
        screen.Run(dialog, {[&] {
                       platform::Window& window = *screen.display.ModalWindow();
                       if (resized) window.SetWindowPos(0, 0, resized->cx, resized->cy, 0);
                       const auto at = [&](u32 id) {
                           for (platform::Window* control : window.Children()) {
                               if (control->ControlId() == id) return control->Placement();
                           }
                           return platform::Rect{};
                       };
                       p = {window.Placement(), at(kJamSendQuestion), at(kJamSendProgress),
                            at(kJamSendYes), at(kJamSendNo)};
                   }});
        return p;
    };
    for (const platform::Size size : {platform::Size{240, 320}, platform::Size{480, 640}}) {
        const Placements p = placed(size, std::nullopt);
        const i32 r = size.cx;
        EXPECT_EQ(p.dialog, (platform::Rect{0, 0, size.cx, size.cy}));
        for (const platform::Rect& wide : {p.question, p.progress}) {
            EXPECT_EQ(wide.right, r - wide.left) << size.cx;
        }
        const i32 l = p.yes.left;
        EXPECT_EQ(p.yes.right, (r - l) / 2) << size.cx;
        EXPECT_EQ(p.no.left, (l + r) / 2) << size.cx;
        EXPECT_EQ(p.no.right, r - l) << size.cx;
        EXPECT_EQ(p.yes.top, p.no.top);
    }
    // Narrower than the margins: nothing is left of the widths.
    const Placements narrow = placed({240, 320}, platform::Size{10, 320});
    for (const platform::Rect& none : {narrow.question, narrow.progress, narrow.yes, narrow.no}) {
        EXPECT_EQ(none.right, none.left);
    }
}

TEST(DialogSkinColours, NightGreysAreTwoThirdsOfTheDaysRed) {
    EXPECT_EQ(NightGrey(platform::RgbColour(224, 0, 255)), platform::RgbColour(149, 149, 149));
    EXPECT_EQ(NightGrey(platform::RgbColour(1, 200, 200)), platform::RgbColour(0, 0, 0));
    EXPECT_EQ(NightSkinColours().skin, NightGrey(DaySkinColours().skin));
    EXPECT_EQ(NightSkinColours().frame, NightGrey(DaySkinColours().frame));
    EXPECT_EQ(DaySkinColours().text, platform::RgbColour(255, 255, 255));
    EXPECT_EQ(NightSkinColours().text, platform::RgbColour(0xAA, 0xAA, 0xAA));
}

TEST(DialogSkinColours, FollowTheActiveMapsPaletteWhileAnOpenDialogKeepsItsBrush) {
    EXPECT_EQ(GetDialogSkinColour(), DaySkinColours().skin) << "without a document";
    test::HeadlessDocument s;
    const JamSendDialog byDay(kEnglishJamSendTemplate);
    s.doc.context.SetNightPalette(true);
    EXPECT_EQ(GetDialogSkinColour(), NightSkinColours().skin);
    const JamSendDialog byNight(kEnglishJamSendTemplate);
    EXPECT_EQ(byDay.Brush(), DaySkinColours().skin);
    EXPECT_EQ(byNight.Brush(), NightSkinColours().skin);
    platform::ColourRef brush = 0;
    test::BitmapSurface surface(4, 4);
    EXPECT_TRUE(byDay.OnCtlColor(surface.dc(), brush));
    EXPECT_EQ(brush, DaySkinColours().skin);
    EXPECT_EQ(surface.dc()->BackgroundColour(), NightSkinColours().skin);
}

TEST(DialogSkinButton, IsDrawnAsItsGoldenImagesShow) {
    const struct {
        const char* name;
        u32 state;
        bool night;
    } cases[] = {
        {"skin_button_day", 0, false},
        {"skin_button_night", 0, true},
        {"skin_button_focused", platform::kOdsFocus, false},
        {"skin_button_pressed", platform::kOdsSelected | platform::kOdsFocus, false},
    };
    for (const auto& c : cases) {
        test::BitmapSurface surface(96, 36, platform::RgbColour(255, 0, 255));
        const platform::Font font = surface.dc()->SelectedFont();
        DialogSkinButton::PaintButton(c.state, {0, 0, 96, 36}, surface.dc(), u"Yes",
                                      c.night ? NightSkinColours() : DaySkinColours());
        EXPECT_TRUE(test::MatchesGolden(surface.bitmap(), MARAVEL_GOLDEN_DIR, c.name)) << c.name;
        EXPECT_EQ(surface.dc()->SelectedFont().weight, font.weight) << "put back";
    }
}

}  // namespace
}  // namespace mv
