// The message line is written where it can be read: below the navigation panel wherever the
// panel covers the top of the view.
#include <gtest/gtest.h>

#include "core/draw/overlays/overlay_fixture.h"
#include "support/drawn_pixels.h"
#include "support/held_context_lock.h"

namespace mv {
namespace {

// A colour that neither the panel nor the message uses, so that every pixel they draw shows.
constexpr ColourRef kLineBackground = platform::RgbColour(255, 0, 255);

TEST(MessageLinePlacement, NoPixelOfThePanelLiesWhereTheMessageIsWritten) {
    const struct {
        i32 width, height;
        i8 style;
        bool showSpeed;
    } cases[] = {
        {240, 320, 1, false},  // the top band, portrait
        {240, 240, 1, false},  // a square view takes the portrait form
        {320, 240, 1, true},   // the top band, landscape
        {240, 320, 2, false},  // the column
        {240, 320, 2, true},   // the column with the speed at its left
        {480, 640, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " style " << int{c.style}
                                        << " speed " << c.showSpeed);
        test::OverlayScene scene(c.width, c.height);
        test::OverlayContext& context = scene.context;
        context.showScale = 0;
        context.panelStyle = c.style;
        context.showSpeed = c.showSpeed;
        const test::HeldContextLock view(context.ViewLock());
        context.navigation.routeStart = scene.CellPoint(100, 0);
        context.navigation.routeFinish = scene.CellPoint(3900, 0);
        const test::HeldContextLock position(context.PositionLock());
        context.navigation.position.quality = 1.0;
        context.navigation.position.speed = 10.0;
        RasterCanvas* canvas = scene.PaintMap();
        ASSERT_NE(canvas, nullptr);

        const std::optional<platform::Rect> message = test::MessageLineBox(
            context, scene.Overlay(), *canvas, kLineBackground, u"<< CANNOT READ FILE >>");
        ASSERT_TRUE(message);

        CanvasClear(canvas, kLineBackground);
        context.DrawNavigationStatus(scene.Overlay());
        ASSERT_TRUE(test::DrawnBox(*canvas, kLineBackground));
        EXPECT_FALSE(test::DrawnWithin(*canvas, kLineBackground, *message));
    }
}

TEST(MessageLinePlacement, WithoutAPanelTheMessageStandsInTheTopLeftCorner) {
    test::OverlayScene scene(240, 320);
    RasterCanvas* canvas = scene.PaintMap();
    ASSERT_NE(canvas, nullptr);
    const std::optional<platform::Rect> message = test::MessageLineBox(
        scene.context, scene.Overlay(), *canvas, kLineBackground, u"<< NO MEMORY >>");
    ASSERT_TRUE(message);
    EXPECT_LE(message->left, 4);
    EXPECT_LE(message->top, 4);
}

}  // namespace
}  // namespace mv
