// The device's notification bubbles: the text a body shows, and bubbles kept by number.
#include "platform/widgets/dialogs/toasts.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scripts/input_script.h"
#include "platform/time/manual_clock.h"
#include "platform/widgets/dialogs/toast_drawing.h"
#include "platform/window/window.h"

namespace mv::platform {
namespace {

TEST(Toasts, ABodyShowsItsTextWithItsBreaksAndEntities) {
    struct Case {
        std::u16string html;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        {u"<p>one<br>two<BR/>three<br />four</p>", {u"one", u"two", u"three", u"four"}},
        {u"a &amp; b &lt;c&gt; &quot;d&quot; &#39;e&apos;", {u"a & b <c> \"d\" 'e'"}},
        {u"&unknown; &amp", {u"&unknown; &amp"}},
        {u"<p align=right><input type=button value='Close'></p><p>x</p>", {u"x"}},
        {u"cut <b", {u"cut "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToastBodyLines(c.html), c.lines);
}

TEST(Toasts, ABubbleOfANumberShownReplacesIt) {
    const auto toast = [](u32 number, std::u16string title) {
        Toast made;
        made.number = number;
        made.title = std::move(title);
        return made;
    };
    Toasts toasts;
    toasts.Add(toast(1, u"a"));
    toasts.Add(toast(2, u"b"));
    toasts.Add(toast(1, u"c"));
    ASSERT_EQ(toasts.Shown().size(), 2u);
    EXPECT_EQ(toasts.Shown()[0].title, u"c");
    toasts.Remove(1);
    toasts.Remove(7);
    ASSERT_EQ(toasts.Shown().size(), 1u);
    EXPECT_EQ(toasts.Shown()[0].number, 2u);
}

// The newest bubble lies over the windows: a tap on its Close takes it away and reaches no window;
// a tap beside it goes on to the window under it.
TEST(Toasts, ATapOnTheNewestBubblesCloseTakesItAway) {
    ManualClock clock;
    Display display(MakeHeadlessBackend(), Size{240, 320});
    int downs = 0;
    display.MainWindow().SetHandler([&downs](Window&, const Message& m) {
        if (m.kind == MessageKind::kStylusDown) ++downs;
    });
    Toast toast;
    toast.number = 41;
    toast.title = u"News";
    DeviceToasts().Add(toast);
    const Rect close = ToastCloseRect(Rect{0, 0, 240, 320}, toast);
    const auto tap = [&](i32 x, i32 y) {
        std::string error;
        const auto steps =
            ParseInputScript("tap " + std::to_string(x) + " " + std::to_string(y), error);
        ASSERT_TRUE(steps) << error;
        ASSERT_TRUE(RunInputScript(display, clock, *steps, error)) << error;
    };
    tap(close.left - 1, close.top);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(DeviceToasts().Shown().size(), 1u);
    tap(close.left, close.top);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(DeviceToasts().Shown().empty());
}

// The bubbles belong to the device, not to a display: one made after bubbles came and went
// paints its window once, as one made before any would.
TEST(Toasts, ADisplayMadeAfterBubblesCameAndWentPaintsItsWindowOnce) {
    Toast toast;
    toast.number = 42;
    DeviceToasts().Add(toast);
    DeviceToasts().Remove(toast.number);
    Display display(MakeHeadlessBackend(), Size{240, 320});
    display.MainWindow().SetWindowPos(0, 0, 240, 320, kSwpShowWindow);
    int paints = 0;
    display.MainWindow().SetHandler([&paints](Window&, const Message& m) {
        if (m.kind == MessageKind::kPaint) ++paints;
    });
    display.PumpMessages();
    display.PumpMessages();
    EXPECT_EQ(paints, 1);
    EXPECT_FALSE(display.MainWindow().IsInvalid());
}

}  // namespace
}  // namespace mv::platform
