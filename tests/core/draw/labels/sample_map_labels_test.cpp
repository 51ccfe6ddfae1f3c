// The names of the sample map over Vaduz, as a frame leaves them: plenty of labels, no two of
// their boxes sharing any area, none upside down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/draw/context/win_context.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/points.h"
#include "core/window/portrayal/label_box_buffer.h"
#include "platform/device/power_notifications.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"

namespace mv {
namespace {

// The window context as the program's shell completes it, without a receiver.
class SampleMapWindow final : public jWinContext {
public:
    explicit SampleMapWindow(platform::PowerNotifications& power) : jWinContext(power) {}
    u32 GetGpsState() override { return 0; }
    void OnNewRoute() override {}
    void RequestRedraw(i32) override { redraw = true; }
};

using Outline = std::vector<DoublePoint>;

// A stored box (P0, P1 + V, P1, P0 + V) as its outline, counter-clockwise on the screen.
Outline OutlineOf(std::span<const IntPoint> box) {
    Outline outline;
    for (const std::size_t i : {0, 2, 1, 3})
        outline.push_back({static_cast<f64>(box[i].x), static_cast<f64>(box[i].y)});
    return outline;
}

f64 SignedArea(const Outline& outline) {
    f64 twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const DoublePoint& a = outline[i];
        const DoublePoint& b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// The area two boxes share: one outline clipped by each side of the other in turn.
f64 SharedArea(std::span<const IntPoint> a, std::span<const IntPoint> b) {
    Outline clip = OutlineOf(b);
    if (std::fabs(SignedArea(clip)) == 0) return 0;
    if (SignedArea(clip) < 0) std::reverse(clip.begin(), clip.end());
    Outline shape = OutlineOf(a);
    for (std::size_t i = 0; i < clip.size() && !shape.empty(); ++i) {
        const DoublePoint p = clip[i];
        const DoublePoint q = clip[(i + 1) % clip.size()];
        const auto side = [&](DoublePoint r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        Outline kept;
        for (std::size_t j = 0; j < shape.size(); ++j) {
            const DoublePoint from = shape[j];
            const DoublePoint to = shape[(j + 1) % shape.size()];
            const f64 sf = side(from);
            const f64 st = side(to);
            if (sf >= 0) kept.push_back(from);
            if ((sf >= 0) != (st >= 0)) {
                const f64 t = sf / (sf - st);
                kept.push_back({from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)});
            }
        }
        shape = std::move(kept);
    }
    return shape.size() < 3 ? 0 : std::fabs(SignedArea(shape));
}

TEST(SampleMapLabels, NamesOverVaduzNeitherCollideNorStandOnTheirHeads) {
    struct View {
        f64 scale;
        bool perspective;
        bool horizontalText;
        std::size_t fewestLabels;
    };
    for (const View& view : {
             View{5000, false, false, 20},  // the README's picture
             View{10000, false, false, 30},
             View{10000, true, false, 10},
             View{10000, false, true, 30},
             View{10000, true, true, 10},
             View{25000, false, false, 5},
             View{25000, true, false, 4},
             View{25000, false, true, 5},
             View{50000, false, false, 8},
             View{50000, true, false, 5},
             View{50000, false, true, 8},
         }) {
        SCOPED_TRACE(::testing::Message() << "1:" << view.scale << " perspective "
                                          << view.perspective << " level " << view.horizontalText);
        platform::PowerNotifications power;
        SampleMapWindow window(power);
        const std::string path = (platform::ProgramFolder() / "liechtenstein.qmf").string();
        ASSERT_EQ(window.OpenDocument(platform::Utf8ToUtf16(path)), 0);
        window.SetScreenSize(480, 640);
        window.SetScale(view.scale);
        window.MoveToGeoPoint(47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree);
        window.horizontalText = view.horizontalText;
        if (view.perspective) {
            window.autoZoom = false;
            window.TogglePerspective();
        }
        window.redraw = true;
        window.Paint(nullptr, platform::Rect{0, 0, 480, 640});

        const std::span<const IntPoint> boxes = GetLabelBoxBuffer().Points();
        EXPECT_GE(boxes.size() / 4, view.fewestLabels);
        for (std::size_t i = 0; i < boxes.size(); i += 4) {
            const std::span<const IntPoint> box = boxes.subspan(i, 4);
            // The map centres its labels: the base line runs from P0 to P1 in reading order.
            EXPECT_GE(box[2].x, box[0].x) << "label " << i / 4;
            for (std::size_t j = 0; j < i; j += 4) {
                EXPECT_LT(SharedArea(box, boxes.subspan(j, 4)), 0.01) << i / 4 << " " << j / 4;
            }
        }
    }
}

}  // namespace
}  // namespace mv
