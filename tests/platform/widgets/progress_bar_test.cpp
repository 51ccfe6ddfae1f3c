#include "platform/widgets/controls/progress_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/device_trace_lines.h"

namespace mv::platform {
namespace {

TEST(ProgressBar, KeepsItsPositionInItsRangeAndTracesEachChangeOnItsControl) {
    Display display(MakeHeadlessBackend(), Size{240, 320});
    Window control(display, &display.MainWindow(), Rect{10, 10, 110, 24});
    control.SetControlId(1085);
    test::DeviceTraceLines trace;
    ProgressBar bar;
    EXPECT_EQ(bar.SetPos(5), 0) << "not yet shown: untraced";
    bar.Subclass(control);
    const struct {
        const char* what;
        i32 low, high, position;
        i32 kept;
        i32 before;
    } cases[] = {
        {"within", 0, 20, 7, 7, 5},
        {"the same again", 0, 20, 7, 7, 7},
        {"above the range", 0, 20, 25, 20, 7},
        {"below it", 0, 20, -3, 0, 20},
        {"ends out of order", 30, 10, 12, 12, 10},
    };
    for (const auto& c : cases) {
        bar.SetRange(c.low, c.high);
        EXPECT_EQ(bar.SetPos(c.position), c.before) << c.what;
        EXPECT_EQ(bar.Pos(), c.kept) << c.what;
    }
    EXPECT_EQ(bar.Low(), 10);
    EXPECT_EQ(bar.High(), 30);
    // The reversed range moved the position from 0 up to its new low end.
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"progress 1085 7", "progress 1085 20", "progress 1085 0",
                                        "progress 1085 10", "progress 1085 12"}));
}

}  // namespace
}  // namespace mv::platform
