// Labels of class 1655 on line features: placed on the flat line and shown where the line is seen.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/draw/portrayal/pres_inform.h"
#include "core/draw/portrayal_fixture.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

// The portrayal that notes where each label goes instead of drawing it.
class LabelRecorder final : public jPres1650 {
public:
    struct Label {
        i32 x = 0;
        i32 y = 0;
        i32 angle = 0;
        bool operator==(const Label&) const = default;
        friend void PrintTo(const Label& label, std::ostream* out) {
            *out << "(" << label.x << ", " << label.y << ") at " << label.angle;
        }
    };

    using jPres1650::jPres1650;
    void DrawLabel(platform::HDC, f64, i32 angle, i32 x, i32 y, const ChartObject&) override {
        labels.push_back({x, y, angle});
    }
    void BeginDraw(platform::HDC, i32, i32, i32, i32) override {}
    void EndDraw(platform::HDC, i32, i32, i32, i32) override {}
    bool Lock(bool) override { return true; }

    std::vector<Label> labels;
};

class LabelsOnLines : public test::PortrayalFixture {
protected:
    // The labels of one frame, plan or perspective.
    std::vector<LabelRecorder::Label> Frame(LabelRecorder& recorder, bool perspective) {
        recorder.labels.clear();
        context.perspective = perspective ? 1.0 : 0.0;
        context.Draw(context.MapDC(), 0, 0, kWidth - 1, kHeight - 1);
        return recorder.labels;
    }
};

TEST_F(LabelsOnLines, StandWhereTheirLineIsSeen) {
    test::PixelCell cell = NewCell();
    cell.AddLineObject(kClassLabel, {{40, 200}, {200, 200}},
                       {test::IntAttribute(kAttributeLabelValue, 1234)});
    // Far up the tilted ground, in the sixth of the frame under the horizon where labels are
    // left out; in plan it stands in the view like the first.
    cell.AddLineObject(kClassLabel, {{40, 100}, {200, 100}},
                       {test::IntAttribute(kAttributeLabelValue, 5678)});
    auto& recorder = static_cast<LabelRecorder&>(Attach<LabelRecorder>(cell));
    ASSERT_TRUE(context.PrepareBuffers(nullptr, kWidth, kHeight));

    EXPECT_EQ(Frame(recorder, false),
              (std::vector<LabelRecorder::Label>{{120, 200, 0}, {120, 100, 0}}));
    const std::vector<LabelRecorder::Label> tilted = Frame(recorder, true);
    DoublePoint seen;
    ASSERT_TRUE(GetPerspectiveTransform().Project(120.0, 200.0, seen.x, seen.y));
    const LabelRecorder::Label expected{RoundToInt(seen.x), RoundToInt(seen.y), 0};
    ASSERT_NE(expected, (LabelRecorder::Label{120, 200, 0})) << "the projection moves the point";
    EXPECT_EQ(tilted, std::vector<LabelRecorder::Label>{expected});
}

}  // namespace
}  // namespace mv
