// The touch buttons as the map shows them, compared with their golden images at both screen
// densities: by day and at night, thin while the receiver runs, hidden by bit 1, and the
// position button's three states.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/document/maravel_doc.h"
#include "core/graphics/raster_canvas.h"
#include "platform/draw/gdi_draw.h"
#include "support/contact_sheet.h"
#include "support/golden_image.h"
#include "support/held_context_lock.h"

namespace mv {
namespace {

struct ButtonsTile {
    const char* what;
    u32 bits;
    bool night;
    i32 comPort;
    bool receiverRunning;
    bool following;
    bool finish;
};

// One tile: the buttons alone on white.
void DrawTile(const ButtonsTile& tile, i32 width, i32 height, test::ContactSheet& sheet, i32 column,
              i32 row) {
    MaravelDoc doc;
    AppContext& context = doc.context;
    ASSERT_TRUE(context.PrepareBuffers(nullptr, width, height));
    context.touchButtons = tile.bits;
    context.SetNightMode(tile.night);
    context.comPort = tile.comPort;
    context.navigation.receiverRunning = tile.receiverRunning;
    context.followGps = tile.following;
    {
        const test::HeldContextLock position(context.PositionLock());
        context.navigation.position.quality = 3.0;
        context.navigation.vehiclePositionTaken = 1;
    }
    if (tile.finish) {
        const test::HeldContextLock view(context.ViewLock());
        context.navigation.routeFinish = {0.8, 0.17};
    }
    HDC dc = context.OverlayDC();
    platform::FillRect(dc, platform::Rect{0, 0, width, height}, platform::RgbColour(255, 255, 255));
    context.DrawTouchButtons(dc, 0, 0, width, height);
    context.navigation.receiverRunning = false;
    sheet.Put(column, row, context.overlaySurface);
}

TEST(TouchButtonsGolden, DayNightThinHiddenAndThePositionButtonsStates) {
    const ButtonsTile tiles[] = {
        {"day, receiver off", 252, false, 1, false, false, false},
        {"night, receiver off", 252, true, 1, false, false, false},
        {"thin: receiver on, not following", 252, false, 1, true, false, false},
        {"following to a finish", 252, false, 1, true, true, true},
        {"no port: no position button", 252, false, 0, false, false, false},
        {"bit 1: nothing", 129, false, 1, false, false, false},
    };
    const struct {
        const char* dpi;
        i32 width, height;
        const char* name;
    } screens[] = {{"96", 240, 320, "touch_buttons_240x320"},
                   {"192", 480, 640, "touch_buttons_480x640_192dpi"}};
    for (const auto& screen : screens) {
        setenv("MARAVEL_DPI", screen.dpi, 1);
        test::ContactSheet sheet(screen.width, screen.height, 3, 2);
        for (i32 i = 0; i < 6; ++i) {
            SCOPED_TRACE(tiles[i].what);
            DrawTile(tiles[i], screen.width, screen.height, sheet, i % 3, i / 3);
        }
        EXPECT_TRUE(test::MatchesGolden(sheet.Bitmap(), MARAVEL_GOLDEN_DIR, screen.name));
    }
    unsetenv("MARAVEL_DPI");
}

}  // namespace
}  // namespace mv
