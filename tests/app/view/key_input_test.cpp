#include "app/view/key_input.h"

#include <gtest/gtest.h>

#include "recording_view_host.h"

namespace mv {
namespace {

constexpr u32 kAction = 13;
constexpr u32 kLeft = 37;
constexpr u32 kZoomInKey = 0xC1;

class Keys : public ::testing::Test {
protected:
    void Press(u32 code, u32 repeat = 1) {
        input.OnKeyDown(code, repeat);
        input.OnKeyUp(code);
    }
    // The cursor shown: the action key is the cursor operation's by default.
    void ShowCursor() {
        Press(kAction);
        ASSERT_TRUE(input.CursorMode());
        host.Clear();
    }

    test::RecordingViewHost host;
    KeyInput input{host};
};

TEST(CommandKeyCodesTable, TakesTheButtonsThenTheJoysticksDirectionsThenItsAction) {
    KeyCodes keys;
    for (u32 i = 0; i < keys.commands.size(); ++i)
        keys.commands[i] = 0x100 + i;
    keys.joystick = {0x200, 0x201, 0x202, 0x203, 0x204};
    const CommandKeyCodes table(keys);
    EXPECT_EQ(table.Code(KeyOperation::kZoomIn), 0x100u);
    EXPECT_EQ(table.Code(KeyOperation::kGps), 0x109u) << "position 11 of Buttons";
    EXPECT_EQ(table.Code(KeyOperation::kSwitchScreen), 0x10Fu);
    EXPECT_EQ(table.Code(KeyOperation::kLeft), 0x201u);
    EXPECT_EQ(table.Code(KeyOperation::kUp), 0x202u);
    EXPECT_EQ(table.Code(KeyOperation::kRight), 0x203u);
    EXPECT_EQ(table.Code(KeyOperation::kDown), 0x204u);
    EXPECT_EQ(table.Code(KeyOperation::kCursor), 0x200u);
}

TEST(CommandKeyCodesTable, CodeZeroNeverMatchesAndTheLowerIndexWins) {
    KeyCodes keys;
    keys.commands[3] = 0x70;
    keys.commands[1] = 0x70;
    const CommandKeyCodes table(keys);
    EXPECT_FALSE(table.Find(0).has_value());
    EXPECT_EQ(table.Find(0x70), KeyOperation::kZoomOut);
    EXPECT_FALSE(table.Find(0x71).has_value());
}

// Every operation's key-up, with the keys of the settings' defaults and 0x60 + index for the
// others.
TEST_F(Keys, EachAssignedKeyRunsItsOperationOnItsRelease) {
    for (u32 i = 4; i < 16; ++i)
        host.keys.commands[i] = 0x60 + i;
    const struct {
        u32 code;
        const char* calls;
    } cases[] = {
        {0xC1, "step 0 0 zoomin redraw"},
        {0xC2, "step 0 0 zoomout redraw"},
        {0xC3, "step 0 0 stepback redraw"},
        {0xC4, "step 0 0 command 32801"},
        {0x64, "step 0 0 command 32818"},
        {0x65, "step 0 0 command 32802"},
        {0x66, "step 0 0 command 32803"},
        {0x67, "step 0 0 command 32812"},
        {0x68, "step 0 0 command 32806"},
        {0x69, "step 0 0 command 32799"},
        {0x6A, "step 0 0 command 32860"},
        {0x6B, "step 0 0 command 32862"},
        {0x6C, "step 0 0 command 32868"},
        {0x6D, "step 0 0 command 32877"},
        {0x6E, "step 0 0 minimize"},
        {0x6F, "step 0 0 screenmode"},
        {37, "step -1 0 redraw end -1 0 redraw"},
        {38, "step 0 -1 redraw end 0 -1 redraw"},
        {39, "step 1 0 redraw end 1 0 redraw"},
        {40, "step 0 1 redraw end 0 1 redraw"},
    };
    for (const auto& c : cases) {
        host.Clear();
        host.scrolling = false;
        Press(c.code);
        EXPECT_EQ(host.Calls(), c.calls) << c.code;
    }
}

TEST_F(Keys, APositionKeyDoesNothingWhileTheVehicleIsFollowedWithASignal) {
    host.followedWithSignal = true;
    Press(0xC4);
    EXPECT_EQ(host.Calls(), "step 0 0");
}

TEST_F(Keys, AnUnassignedKeyIsLeftToTheFrameworkAndItsReleaseDoesNothing) {
    EXPECT_FALSE(input.OnKeyDown('Q', 1));
    EXPECT_TRUE(input.OnKeyUp('Q'));
    EXPECT_EQ(host.Calls(), "");
}

TEST_F(Keys, AHeldDirectionKeyStepsByItsRepeatsAndTheReleaseAppliesTheScrollOnce) {
    input.OnKeyDown(kLeft, 1);
    input.OnKeyDown(kLeft, 3);
    input.OnKeyUp(kLeft);
    input.OnKeyUp(kLeft);
    EXPECT_EQ(host.Calls(), "step -1 0 redraw step -3 0 redraw end -1 0 redraw");
}

// No redraw: its paint would end the offset the cross-hair lives in and draw over it.
TEST_F(Keys, TheCursorOperationShowsTheCrossHairAtTheCentre) {
    Press(kAction);
    EXPECT_EQ(host.Calls(),
              "step 0 0 menu- end 0 0 nofollow step -1 0 step -1 0 end -1 0 step 1 0 step 1 0 "
              "end 1 0 menu-");
    EXPECT_TRUE(input.CursorMode());
}

TEST_F(Keys, InCursorModeTheDirectionKeysMoveTheCrossHairInMenuMode) {
    ShowCursor();
    Press(kLeft);
    EXPECT_EQ(host.Calls(), "menu+ step -1 0 menu- menu+ end -1 0 menu-");
    EXPECT_TRUE(input.CursorMode());
}

TEST_F(Keys, ADirectionKeyWithoutAnOffsetEndsCursorMode) {
    ShowCursor();
    host.scrolling = false;
    input.OnKeyDown(kLeft, 1);
    EXPECT_FALSE(input.CursorMode());
    EXPECT_EQ(host.Calls(), "step -1 0 redraw");
}

TEST_F(Keys, TheZoomKeyInCursorModeZoomsOnTheCrossHair) {
    ShowCursor();
    host.scrollOffset = {10, -20};
    Press(kZoomInKey);
    EXPECT_EQ(host.Calls(), "menu+ step 0 0 menu- moveto 130 140 zoomin redraw");
    EXPECT_FALSE(input.CursorMode());
}

TEST_F(Keys, TheZoomKeyInCursorModeWithoutAnOffsetOnlyEndsCursorMode) {
    ShowCursor();
    host.scrolling = false;
    Press(kZoomInKey);
    EXPECT_EQ(host.Calls(), "step 0 0");
    EXPECT_FALSE(input.CursorMode());
}

TEST_F(Keys, TheActionKeyInCursorModeEndsTheStepAtTheCrossHair) {
    ShowCursor();
    Press(kAction);
    EXPECT_EQ(host.Calls(), "menu+ step 0 0 menu- menu+ end 0 0 menu- redraw");
    EXPECT_FALSE(input.CursorMode());
}

TEST_F(Keys, AnotherKeyInCursorModeEndsItAndThenActsNormally) {
    host.keys.commands[5] = 'F';
    ShowCursor();
    Press('F');
    EXPECT_EQ(host.Calls(), "menu+ step 0 0 menu- redraw command 32802");
    EXPECT_FALSE(input.CursorMode());
}

}  // namespace
}  // namespace mv
