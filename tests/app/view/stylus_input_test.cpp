#include "app/view/stylus_input.h"

#include <gtest/gtest.h>

#include <cmath>

#include "recording_view_host.h"

namespace mv {
namespace {

class Stylus : public ::testing::Test {
protected:
    // Ticks of the held zone's timer.
    void Ticks(u32 id, int n) {
        for (int i = 0; i < n; ++i)
            input.OnHoldTimer(id);
    }

    test::RecordingViewHost host;
    StylusInput input{host};
};

TEST_F(Stylus, ATapOnAZoomZoneZoomsOneStep) {
    input.OnLButtonDown(1, 300);
    input.OnLButtonUp(1, 300);
    EXPECT_EQ(host.Calls(), "timer 32777 750 down 1 300 kill 32777 up 1 300 zoomin redraw redraw");
}

TEST_F(Stylus, AHeldZoomZonePreviewsEachTickAndTheReleaseScalesByTheTicks) {
    input.OnLButtonDown(1, 300);
    host.Clear();
    Ticks(32777, 4);
    EXPECT_EQ(host.Calls(),
              "kill 32777 timer 32777 100 preview 1.111111 preview 1.234568 preview 1.371742 "
              "preview 1.524158");
    host.Clear();
    input.OnLButtonUp(1, 300);
    EXPECT_EQ(host.Calls(), "kill 32777 up 1 300 scale 6561.000000 busy 159 redraw");
    EXPECT_DOUBLE_EQ(host.scale, 10000.0 * std::pow(0.9, 4));
}

TEST_F(Stylus, TheZoomOutZoneScalesTheOtherWay) {
    input.OnLButtonDown(239, 319);
    Ticks(32778, 2);
    input.OnLButtonUp(239, 319);
    EXPECT_DOUBLE_EQ(host.scale, 10000.0 * std::pow(1.1111111111111112, 2));
    EXPECT_EQ(host.calls.at(host.calls.size() - 2), "busy 161");
}

// A refused preview takes its tick back: the count stays at the last accepted one.
TEST_F(Stylus, ARefusedPreviewIsNotCounted) {
    host.previewLimit = 2;
    input.OnLButtonDown(1, 300);
    Ticks(32777, 4);
    EXPECT_EQ(input.Hold().Count(), 2u);
    input.OnLButtonUp(1, 300);
    EXPECT_DOUBLE_EQ(host.scale, 10000.0 * 0.81);
}

TEST_F(Stylus, MovingOutOfAHeldZoneBeforeTheFirstTickCancelsTheHold) {
    input.OnLButtonDown(1, 300);
    input.OnMouseMove(120, 160);
    host.Clear();
    Ticks(32777, 1);
    EXPECT_EQ(host.Calls(), "kill 32777");
    EXPECT_FALSE(input.Hold().Held());
    host.Clear();
    input.OnLButtonUp(120, 160);
    EXPECT_EQ(host.Calls(), "up 120 160") << "no zoom, and a moved pen opens no menu";
}

TEST_F(Stylus, MovingWithinTheHeldZoneKeepsTheHold) {
    input.OnLButtonDown(1, 300);
    input.OnMouseMove(10, 310);
    Ticks(32777, 1);
    EXPECT_TRUE(input.Hold().Held());
    EXPECT_EQ(input.Hold().Count(), 1u);
}

TEST_F(Stylus, AReleaseOutsideThePressedZoneEndsTheStrokeAsAnyRelease) {
    host.stylusUpChanges = true;
    input.OnLButtonDown(1, 1);
    input.OnLButtonUp(120, 160);
    EXPECT_EQ(host.Calls(), "down 1 1 up 120 160 redraw");
}

TEST_F(Stylus, AFullScreenTapActsOnItsZoneOnce) {
    input.OnLButtonDown(1, 1);
    input.OnLButtonUp(2, 2);
    EXPECT_EQ(host.Calls(), "down 1 1 up 1 1 zone 32868");
}

TEST_F(Stylus, WithoutZonesOrWithANoTurnPendingEveryTapReachesTheContext) {
    for (const bool pending : {false, true}) {
        test::RecordingViewHost other;
        other.touchButtons = pending ? 252 : 0;
        other.noTurnPending = pending;
        StylusInput stylus(other);
        stylus.OnLButtonDown(1, 300);
        stylus.OnLButtonUp(1, 300);
        EXPECT_EQ(other.Calls(), "down 1 300 up 1 300 contextmenu 1 300") << pending;
    }
}

TEST_F(Stylus, ATapThatDoesNotMoveTheMapOpensTheContextMenu) {
    input.OnLButtonDown(120, 160);
    input.OnLButtonUp(120, 160);
    EXPECT_EQ(host.Calls(), "down 120 160 up 120 160 contextmenu 120 160");
}

TEST_F(Stylus, ATapAndHoldOpensTheContextMenuOnRelease) {
    input.OnRButtonDown(120, 160);
    EXPECT_EQ(host.Calls(), "");
    input.OnRButtonUp(120, 160);
    EXPECT_EQ(host.Calls(), "contextmenu 120 160");
    input.OnRButtonUp(120, 160);
    EXPECT_EQ(host.Calls(), "contextmenu 120 160") << "one release, one menu";
}

TEST(StrokeAngle, IsTheDirectionFromTheCurrentPointToThePressInWholeDegrees) {
    EXPECT_EQ(StrokeAngle(0, 10), 0);
    EXPECT_EQ(StrokeAngle(10, 0), 90);
    EXPECT_EQ(StrokeAngle(-20, -20), -135);
    EXPECT_EQ(StrokeAngle(0, -10), 180);
    // Half a degree rounds away from zero.
    EXPECT_EQ(StrokeAngle(-1, 0), -90);
}

// The first move beyond the threshold in the stylus-select mode picks the gesture by its angle,
// at the borders of each range.
TEST(StylusStrokes, TheFirstMoveBeyondTheThresholdPicksTheGesture) {
    const struct {
        const char* what;
        i32 dx, dy;
        StylusInput::Gesture gesture;
    } cases[] = {
        {"-159 starts a rectangle", -36, -93, StylusInput::Gesture::kZoomRectangle},
        {"-160 pans", -34, -94, StylusInput::Gesture::kPan},
        {"-111 starts a rectangle", -93, -36, StylusInput::Gesture::kZoomRectangle},
        {"-110 pans", -94, -34, StylusInput::Gesture::kPan},
        {"20 pans", 34, 94, StylusInput::Gesture::kPan},
        {"19 is near vertical", 33, 95, StylusInput::Gesture::kNone},
        {"160 pans", 34, -94, StylusInput::Gesture::kPan},
        {"161 is near vertical", 32, -95, StylusInput::Gesture::kNone},
        {"at the threshold", 15, 0, StylusInput::Gesture::kPan},
        {"below the threshold", 14, 14, StylusInput::Gesture::kNone},
    };
    for (const auto& c : cases) {
        test::RecordingViewHost host;
        host.stylusSelect = true;
        StylusInput input(host);
        input.OnLButtonDown(100, 100);
        EXPECT_EQ(host.Calls(), "") << c.what << ": the context is not told of the press";
        input.OnMouseMove(100 - c.dx, 100 - c.dy);
        EXPECT_EQ(input.GestureState(), c.gesture) << c.what;
    }
}

TEST(StylusStrokes, ARectangleStrokeTellsTheContextFromThePressPoint) {
    test::RecordingViewHost host;
    host.stylusSelect = true;
    StylusInput input(host);
    input.OnLButtonDown(100, 100);
    input.OnMouseMove(136, 193);
    EXPECT_EQ(host.Calls(), "pan 0 down 100 100 move 136 193 move 136 193");
    host.Clear();
    // Back within the threshold: no rectangle.
    input.OnMouseMove(105, 105);
    EXPECT_EQ(host.Calls(), "endband 105 105 move 105 105");
    EXPECT_EQ(input.GestureState(), StylusInput::Gesture::kNone);
}

TEST(StylusStrokes, AVerticalStrokeZoomsAtTheRelease) {
    const struct {
        const char* what;
        i32 toY;
        const char* calls;
    } cases[] = {
        {"upward zooms out", 100, "move 100 150 pan 1 zoomout redraw"},
        {"downward zooms in", 300, "move 100 250 pan 1 zoomin redraw"},
    };
    for (const auto& c : cases) {
        test::RecordingViewHost host;
        host.stylusSelect = true;
        StylusInput input(host);
        input.OnLButtonDown(100, 200);
        input.OnMouseMove(100, (200 + c.toY) / 2);
        input.OnLButtonUp(100, c.toY);
        EXPECT_EQ(host.Calls(), c.calls) << c.what;
    }
}

TEST(StylusStrokes, AShortStrokeInTheStylusSelectModeIsATap) {
    test::RecordingViewHost host;
    host.stylusSelect = true;
    StylusInput input(host);
    input.OnLButtonDown(100, 200);
    input.OnLButtonUp(100, 190);
    EXPECT_EQ(host.Calls(), "pan 1 up 100 190 pan 1 contextmenu 100 190");
}

}  // namespace
}  // namespace mv
