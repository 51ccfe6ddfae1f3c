#include "app/view/maravel_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/map/geometry/angle_units.h"
#include "platform/files/program_folder.h"
#include "support/manual_clock.h"
#include "support/script_play.h"

namespace mv {
namespace {

// The program on the sample map, headless at 240 x 320, painted once.
class ViewScript : public ::testing::Test {
protected:
    ViewScript() : display(platform::MakeHeadlessBackend(), {240, 320}) {
        // The keys of the settings' defaults.
        ReadButtons(u"C1 C2 C3 C4", doc.settings.keys);
        ReadKeyList(u"D 25 26 27 28", doc.settings.keys.joystick);
        opened = doc.Open(platform::ProgramFolder() / "liechtenstein.qmf", 240, 320);
        view.emplace(doc, display.MainWindow(), false);
        display.MainWindow().SetHandler(
            [this](platform::Window&, const platform::Message& m) { view->Handle(m); });
        view->OnSize(240, 320);
        display.MainWindow().Invalidate();
        display.PumpMessages();
    }

    void Play(const std::string& script) {
        ASSERT_EQ(test::PlayScript(display, clock, script), "");
    }
    std::vector<u16> Screen() {
        const platform::Bitmap16& s = display.GetScreen().Pixels();
        return {s.pixels, s.pixels + s.width * s.height};
    }
    // The scale one zoom step in from `scale`, as the zoom-in command takes it.
    static f64 OneStepIn(f64 scale) {
        MaravelDoc twin;
        EXPECT_EQ(twin.Open(platform::ProgramFolder() / "liechtenstein.qmf", 240, 320), 0);
        twin.context.SetScale(scale);
        twin.context.ZoomIn();
        return twin.context.GetScale();
    }
    GeoPoint Under(i32 x, i32 y) {
        GeoPoint geo;
        doc.context.ScreenToGeo(x, y, geo);
        return geo;
    }

    test::ManualClock clock;
    platform::Display display;
    MaravelDoc doc;
    std::optional<MaravelView> view;
    i32 opened = -1;
};

TEST_F(ViewScript, TheWholeSampleMapIsShown) {
    ASSERT_EQ(opened, 0);
    const auto& [north, west, south, east] = doc.context.catalog.extent;
    IntPoint nw, se;
    doc.context.GeoToScreen(north, west, nw);
    doc.context.GeoToScreen(south, east, se);
    EXPECT_GE(nw.x, -1);
    EXPECT_GE(nw.y, -1);
    EXPECT_LE(se.x, 240);
    EXPECT_LE(se.y, 320);
}

// Liechtenstein, as its extract declares it, fills the screen's height.
TEST_F(ViewScript, TheWholeSampleMapFillsTheHeight) {
    ASSERT_EQ(opened, 0);
    IntPoint north, south;
    doc.context.GeoToScreen(47.27128 * kRadiansPerDegree, 9.55 * kRadiansPerDegree, north);
    doc.context.GeoToScreen(47.04774 * kRadiansPerDegree, 9.55 * kRadiansPerDegree, south);
    EXPECT_NEAR(north.y, 0, 2);
    EXPECT_NEAR(south.y, 320, 2);
}

// At the whole map's scale a pixel is about 5e-5 radians: the tests allow a fifth of one.
TEST_F(ViewScript, AStylusDragMovesTheMapWithIt) {
    const GeoPoint target = Under(120 - 40, 160 - 40);
    Play("down 70 70\nmove 90 90\nmove 110 110\nup 110 110\n");
    const GeoPoint centre = Under(120, 160);
    EXPECT_NEAR(centre.latitude, target.latitude, 1e-5);
    EXPECT_NEAR(centre.longitude, target.longitude, 1e-5);
}

TEST_F(ViewScript, AHeldArrowPaintsFromItsSecondStepAndTheReleaseMovesByTheOffset) {
    const std::vector<u16> before = Screen();
    // Held keys accelerate: steps of 1 and then 2 pixels.
    const GeoPoint target = Under(120 - 3, 160);
    Play("keydown Left\n");
    EXPECT_EQ(Screen(), before);  // the first step paints nothing
    Play("keydown Left\n");
    EXPECT_NE(Screen(), before);
    Play("keyup Left\n");
    const GeoPoint centre = Under(120, 160);
    EXPECT_NEAR(centre.latitude, target.latitude, 1e-5);
    EXPECT_NEAR(centre.longitude, target.longitude, 1e-5);
    EXPECT_FALSE(doc.context.scrolling);
}

TEST_F(ViewScript, AHeldZoomZoneZoomsByTheFourthPowerAndATapByOneStep) {
    const f64 scale = doc.context.GetScale();
    Play("hold 20 300 1050\n");  // ticks at 750, 850, 950, 1050
    EXPECT_NEAR(doc.context.GetScale(), scale * std::pow(0.9, 4), scale * 1e-9);
    EXPECT_FALSE(display.MainWindow().HasTimer(32777));

    const f64 held = doc.context.GetScale();
    Play("tap 20 300\n");
    EXPECT_EQ(doc.context.GetScale(), OneStepIn(held));
    EXPECT_FALSE(display.MainWindow().HasTimer(32777));
}

// The zoom key acts on its release, one step however long it was held; the stylus drags after.
TEST_F(ViewScript, TheZoomKeyZoomsOneStepOnItsRelease) {
    const f64 scale = doc.context.GetScale();
    Play("keydown App1\nwait 1000\nkeydown App1\nkeyup App1\n");
    EXPECT_EQ(doc.context.GetScale(), OneStepIn(scale));
    EXPECT_FALSE(display.MainWindow().HasTimer(32777));

    const GeoPoint target = Under(120 - 40, 160 - 40);
    Play("down 70 70\nmove 90 90\nmove 110 110\nup 110 110\n");
    EXPECT_NEAR(Under(120, 160).latitude, target.latitude, 1e-5);
    EXPECT_NEAR(Under(120, 160).longitude, target.longitude, 1e-5);
}

}  // namespace
}  // namespace mv
