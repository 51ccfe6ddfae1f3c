// The names of the sample map over Vaduz, as a frame leaves them: plenty of labels, none of
// their boxes crossing another, none upside down.
#include <gtest/gtest.h>

#include <numbers>

#include "core/draw/label_box_buffer.h"
#include "core/draw/win_context.h"
#include "core/map/plane_geometry.h"
#include "platform/power_notifications.h"
#include "platform/program_folder.h"
#include "platform/text.h"

namespace mv {
namespace {

constexpr f64 kDegree = std::numbers::pi / 180;

// The window context as the program's shell completes it, without a receiver.
class MapWindow final : public jWinContext {
public:
    explicit MapWindow(platform::PowerNotifications& power) : jWinContext(power) {}
    u32 GetGpsState() override { return 0; }
    void OnNewRoute() override {}
    void RequestRedraw(i32) override { redraw = true; }
};

bool Crosses(std::span<const IntPoint> a, std::span<const IntPoint> b) {
    for (std::size_t i = 0; i < 4; i += 2) {
        for (std::size_t j = 0; j < 4; j += 2) {
            if (SegmentsIntersect(a[i], a[i + 1], b[j], b[j + 1]) != 0) return true;
        }
    }
    return false;
}

TEST(SampleMapLabels, NamesOverVaduzNeitherCollideNorStandOnTheirHeads) {
    struct View {
        f64 scale;
        bool perspective;
        std::size_t fewestLabels;
    };
    for (const View& view : {View{5000, false, 20}, View{5000, true, 8}, View{25000, false, 6},
                             View{25000, true, 4}}) {
        SCOPED_TRACE(::testing::Message()
                     << "1:" << view.scale << " perspective " << view.perspective);
        platform::PowerNotifications power;
        MapWindow window(power);
        const std::string path = (platform::ProgramFolder() / "liechtenstein.qmf").string();
        ASSERT_EQ(window.OpenDocument(platform::Utf8ToUtf16(path)), 0);
        window.SetScreenSize(480, 640);
        window.SetScale(view.scale);
        window.MoveToGeoPoint(47.14 * kDegree, 9.52 * kDegree);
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
                EXPECT_FALSE(Crosses(box, boxes.subspan(j, 4))) << i / 4 << " " << j / 4;
            }
        }
    }
}

}  // namespace
}  // namespace mv
