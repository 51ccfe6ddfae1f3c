#include "platform/widgets/dialogs/dialog_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/draw/bitmap_pixels.h"
#include "platform/draw/gdi_draw.h"
#include "platform/text/text.h"
#include "platform/time/manual_clock.h"
#include "platform/widgets/controls/dialog_controls.h"
#include "platform/widgets/controls/dialog_notifications.h"
#include "support/keyboard_keys.h"

namespace mv::platform {
namespace {

// The reports of the dialogs as text, for the life of the object.
struct DialogReports {
    DialogReports() {
        SetDialogObserver([this](const DialogReport& r) {
            const std::string id = std::to_string(r.dialogId);
            switch (r.kind) {
                case DialogReport::Kind::kOpen:
                    lines.push_back(id + " open " + Utf16ToUtf8(r.text));
                    return;
                case DialogReport::Kind::kText:
                    lines.push_back(id + " text " + std::to_string(r.controlId) + " " +
                                    Utf16ToUtf8(r.text));
                    return;
                case DialogReport::Kind::kEnd:
                    lines.push_back(id + " end " + std::to_string(r.result));
                    return;
            }
        });
    }
    ~DialogReports() { SetDialogObserver(nullptr); }
    std::vector<std::string> lines;
};

const DialogTemplate kAbout{
    .id = 100,
    .caption = u"Information",
    .size = {200, 120},
    .controls =
        {
            {DialogControl::Kind::kIcon, 301, {8, 8, 40, 40}, u"", DialogIcon::kApplication},
            {DialogControl::Kind::kText,
             1030,
             {48, 8, 192, 24},
             u"Map: <no data>",
             DialogIcon::kApplication},
            {DialogControl::Kind::kText,
             kIdStatic,
             {48, 28, 192, 44},
             u"Program: Maravel",
             DialogIcon::kApplication},
            {DialogControl::Kind::kButton,
             1040,
             {8, 90, 60, 112},
             u"More",
             DialogIcon::kApplication},
            {DialogControl::Kind::kButton,
             kIdOk,
             {140, 90, 192, 112},
             u"OK",
             DialogIcon::kApplication},
        },
};

// A headless display on which a dialog runs, fed by `feed` (each call one piece of input).
struct DialogRun {
    DialogRun() : display(MakeHeadlessBackend(), Size{240, 320}) {}
    i32 Run(DialogHandler handler, std::vector<std::function<void(Display&)>> pieces,
            DialogHooks hooks = {}, const DialogTemplate& dialog = kAbout) {
        std::size_t next = 0;
        display.SetModalFeed([&] {
            if (next == pieces.size()) return false;
            pieces[next++](display);
            display.PumpMessages();
            return true;
        });
        const i32 result =
            DialogBox(dialog, &display.MainWindow(), std::move(handler), std::move(hooks));
        display.SetModalFeed({});
        return result;
    }
    Display display;
};

void Key(Display& display, u32 code) {
    display.InjectInput(Message{.kind = MessageKind::kKeyDown, .key = code});
}

// Taps the middle of the innermost dialog's control `id`.
void TapControl(Display& display, u32 id) {
    for (Window* control : display.ModalWindow()->Children()) {
        if (control->ControlId() != id) continue;
        const Rect r = control->ScreenRect();
        const i32 x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        display.InjectInput(Message{.kind = MessageKind::kStylusDown, .x = x, .y = y});
        display.InjectInput(Message{.kind = MessageKind::kStylusUp, .x = x, .y = y});
    }
}

TEST(DialogBox, OpensWithItsTextsAndEndsAsItsHandlerOrItsOkAndCancelSay) {
    using Piece = std::function<void(Display&)>;
    const struct {
        const char* what;
        std::vector<Piece> input;
        i32 result;
    } cases[] = {
        {"tap on OK", {[](Display& d) { TapControl(d, kIdOk); }}, 1},
        {"Enter", {[](Display& d) { Key(d, key::kEnter); }}, 1},
        {"Escape", {[](Display& d) { Key(d, key::kEscape); }}, 2},
        {"press of the handler's button",
         {[](Display&) { EXPECT_TRUE(PressDialogControl(1040)); }},
         77},
        {"press of a text: nothing, then the script's end cancels",
         {[](Display&) { EXPECT_TRUE(PressDialogControl(1030)); }},
         2},
        {"press of no control", {[](Display&) { EXPECT_FALSE(PressDialogControl(5)); }}, 2},
        {"tap outside the dialog",
         {[](Display& d) {
             d.InjectInput(Message{.kind = MessageKind::kStylusDown, .x = 2, .y = 2});
         }},
         2},
    };
    for (const auto& c : cases) {
        DialogReports reports;
        DialogRun run;
        const i32 result = run.Run(
            [](Dialog& dialog, const DialogEvent& event) {
                if (event.kind == DialogEvent::Kind::kInit) {
                    EXPECT_EQ(dialog.GetDlgItemText(1030), u"Map: <no data>");
                    EXPECT_TRUE(dialog.SetDlgItemText(1030, u"Map: Liechtenstein"));
                    EXPECT_FALSE(dialog.SetDlgItemText(9, u"none"));
                    return true;
                }
                if (event.command != 1040) return false;
                dialog.EndDialog(77);
                return true;
            },
            c.input);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(reports.lines,
                  (std::vector<std::string>{
                      "100 open Information", "100 text 1030 Map: Liechtenstein",
                      "100 text 65535 Program: Maravel", "100 end " + std::to_string(c.result)}))
            << c.what;
        EXPECT_EQ(run.display.ModalWindow(), nullptr);
    }
}

TEST(DialogBox, ADisabledButtonTakesNoTapAndNoPress) {
    DialogRun run;
    std::vector<u32> commands;
    const i32 result = run.Run(
        [&](Dialog& dialog, const DialogEvent& event) {
            if (event.kind == DialogEvent::Kind::kInit) return dialog.EnableDlgItem(1040, false);
            commands.push_back(event.command);
            return false;
        },
        {[](Display& d) { TapControl(d, 1040); },
         [](Display&) { EXPECT_TRUE(PressDialogControl(1040)); },
         [](Display& d) { TapControl(d, kIdOk); }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(commands, std::vector<u32>{kIdOk});
}

TEST(DialogBox, AStylusLiftedOffTheButtonIsNoTap) {
    DialogRun run;
    std::vector<u32> commands;
    run.Run(
        [&](Dialog&, const DialogEvent& event) {
            if (event.kind == DialogEvent::Kind::kCommand) commands.push_back(event.command);
            return false;
        },
        {[](Display& d) {
            const Window* ok = nullptr;
            for (const Window* control : d.ModalWindow()->Children())
                if (control->ControlId() == kIdOk) ok = control;
            const Rect r = ok->ScreenRect();
            d.InjectInput(
                Message{.kind = MessageKind::kStylusDown, .x = r.left + 2, .y = r.top + 2});
            d.InjectInput(Message{.kind = MessageKind::kStylusMove, .x = r.left - 20, .y = r.top});
            d.InjectInput(Message{.kind = MessageKind::kStylusUp, .x = r.left - 20, .y = r.top});
        }});
    // Cancelled at the end of the input, never tapped.
    EXPECT_EQ(commands, std::vector<u32>{kIdCancel});
}

TEST(DialogBox, IsCentredOnTheScreenAndShowsItsCaptionOnTheTaskBar) {
    DialogRun run;
    run.Run(
        [](Dialog& dialog, const DialogEvent& event) {
            if (event.kind != DialogEvent::Kind::kInit) return false;
            const Rect r = dialog.GetWindow().ScreenRect();
            EXPECT_EQ(r.left + r.right, 240);
            EXPECT_EQ(r.top + r.bottom, 320);
            return true;
        },
        {[](Display& d) { EXPECT_EQ(d.ActiveWindow().Text(), u"Information"); }});
    EXPECT_EQ(&run.display.ActiveWindow(), &run.display.MainWindow());
}

TEST(DialogBox, ItsHooksTakeItsTimersSizesFaceAndTextColoursAndTheHandlerHearsNoneOfThem) {
    ManualClock clock;
    DialogRun run;
    constexpr ColourRef kFace = RgbColour(0, 128, 0);
    constexpr ColourRef kMapTextFill = RgbColour(255, 255, 0);
    std::vector<std::string> heard;
    DialogHooks hooks{
        .timer = [&](Dialog&, u32 id) { heard.push_back("timer " + std::to_string(id)); },
        .size =
            [&](Dialog& dialog) {
                heard.push_back("size " + std::to_string(dialog.GetWindow().ClientRect().right));
            },
        .eraseBackground =
            [&](Dialog& dialog, HDC dc) {
                return FillRect(dc, dialog.GetWindow().ClientRect(), kFace);
            },
        .controlColour =
            [&](Dialog&, HDC dc, u32 id, ColourRef& brush) {
                if (id != 1030) return false;
                dc->SetBackgroundColour(kMapTextFill);
                brush = kMapTextFill;
                return true;
            },
    };
    // Whether the window shows `colour` near its bottom right corner, where no text reaches.
    const auto shows = [&run](const Window& window, ColourRef colour) {
        const Rect r = window.ScreenRect();
        const Bitmap16& screen = run.display.GetScreen().Pixels();
        return screen.pixels[static_cast<std::size_t>(r.bottom - 2) * screen.width + r.right - 2] ==
               BitmapChannels(screen).ToPixel(colour);
    };
    run.Run(
        [&](Dialog& dialog, const DialogEvent& event) {
            heard.push_back("event " + std::to_string(event.command));
            if (event.kind != DialogEvent::Kind::kInit) return false;
            dialog.GetWindow().SetTimer(9, 100);
            dialog.GetWindow().SetWindowPos(0, 0, 220, 200, kSwpNoZOrder);
            return true;
        },
        {[&](Display&) { clock.Advance(100); },
         [&](Display& d) {
             const Window& frame = *d.ModalWindow();
             EXPECT_TRUE(shows(frame, kFace));
             for (const Window* control : frame.Children()) {
                 if (control->ControlId() == 1030) {
                     EXPECT_TRUE(shows(*control, kMapTextFill));
                 } else if (control->ControlId() == kIdStatic) {
                     EXPECT_TRUE(shows(*control, kDialogFace));
                 }
             }
         }},
        std::move(hooks));
    EXPECT_EQ(heard, (std::vector<std::string>{"event 0", "size 220", "timer 9", "event 2"}));
}

// The dialog's handler hears each key going down once, before its edit uses it; the edit tells
// each change of its text; Escape, which the edit leaves, cancels the dialog.
TEST(DialogBox, AnEditTypesTellsItsChangesAndItsDialogHearsEachKeyOnce) {
    const DialogTemplate withEdit{
        .id = 101,
        .caption = u"Login",
        .size = {200, 80},
        .controls = {{DialogControl::Kind::kEdit, 1038, {8, 8, 192, 28}, u""},
                     {DialogControl::Kind::kButton, kIdOk, {140, 50, 192, 72}, u"OK"}},
    };
    std::vector<std::string> heard;
    std::u16string typed;
    DialogRun run;
    const i32 result = run.Run(
        [&](Dialog& dialog, const DialogEvent& event) {
            if (event.kind == DialogEvent::Kind::kKeyDown)
                heard.push_back("key " + std::to_string(event.key));
            if (event.kind == DialogEvent::Kind::kCommand && event.notification == kEnChange)
                heard.push_back("changed " + Utf16ToUtf8(dialog.GetDlgItemText(1038)));
            if (event.kind == DialogEvent::Kind::kCommand && event.command == kIdCancel)
                typed = dialog.GetDlgItemText(1038);
            return false;
        },
        {[](Display& d) { TapControl(d, 1038); },
         [](Display& d) { test::PressKeyOfKeyboard(d, 'A'); },
         [](Display& d) { test::PressKeyOfKeyboard(d, 'B'); },
         [](Display& d) { test::PressKeyOfKeyboard(d, key::kBack); },
         [](Display& d) { test::PressKeyOfKeyboard(d, key::kEscape); }},
        {}, withEdit);
    EXPECT_EQ(result, static_cast<i32>(kIdCancel));
    EXPECT_EQ(typed, u"a");
    EXPECT_EQ(heard, (std::vector<std::string>{"key 65", "changed a", "key 66", "changed ab",
                                               "key 8", "changed a", "key 27"}));
}

TEST(DialogBox, WithoutADisplayNoneOpens) {
    EXPECT_EQ(DialogBox(kAbout, nullptr, {}), -1);
}

}  // namespace
}  // namespace mv::platform
