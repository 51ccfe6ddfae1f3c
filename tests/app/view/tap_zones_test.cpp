#include "app/view/tap_zones.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

constexpr f64 kMillimetresPerInch = 25.4;

TEST(TapZones, TheSideIsFortyPointsRounded) {
    EXPECT_EQ(TapZoneSide(96 / kMillimetresPerInch), 53);
    EXPECT_EQ(TapZoneSide(192 / kMillimetresPerInch), 107);
}

// Each zone's strict borders at both densities: the first pixel inside and the border itself.
TEST(TapZones, EachZoneHoldsItsInsideAndNotItsBorders) {
    const struct {
        const char* what;
        platform::Rect client;
        i32 side;
        i32 x, y;
        u32 zone;
    } cases[] = {
        {"full screen", {0, 0, 240, 320}, 53, 1, 1, 32868},
        {"full screen, far corner", {0, 0, 240, 320}, 53, 52, 52, 32868},
        {"left border", {0, 0, 240, 320}, 53, 0, 1, 0},
        {"full screen's right border", {0, 0, 240, 320}, 53, 53, 1, 0},
        {"zoom in", {0, 0, 240, 320}, 53, 1, 268, 32777},
        {"zoom in's top border", {0, 0, 240, 320}, 53, 1, 267, 0},
        {"zoom out", {0, 0, 240, 320}, 53, 239, 319, 32778},
        {"zoom out's left border", {0, 0, 240, 320}, 53, 187, 319, 0},
        {"bookmarks", {0, 0, 240, 320}, 53, 1, 135, 32779},
        {"bookmarks' top border", {0, 0, 240, 320}, 53, 1, 134, 0},
        {"bookmarks' bottom border", {0, 0, 240, 320}, 53, 1, 186, 0},
        {"find", {0, 0, 240, 320}, 53, 200, 185, 32802},
        {"position", {0, 0, 240, 320}, 53, 95, 300, 32801},
        {"position's left border", {0, 0, 240, 320}, 53, 94, 300, 0},
        {"position's right border", {0, 0, 240, 320}, 53, 146, 300, 0},
        {"command menu", {0, 0, 240, 320}, 53, 200, 10, 1},
        {"the middle of the map", {0, 0, 240, 320}, 53, 120, 160, 0},
        {"192 dpi full screen", {0, 0, 480, 640}, 107, 106, 106, 32868},
        {"192 dpi full screen's border", {0, 0, 480, 640}, 107, 107, 50, 0},
        {"192 dpi zoom in", {0, 0, 480, 640}, 107, 1, 534, 32777},
        {"192 dpi zoom in's border", {0, 0, 480, 640}, 107, 1, 533, 0},
        {"192 dpi bookmarks", {0, 0, 480, 640}, 107, 1, 268, 32779},
        {"192 dpi bookmarks' border", {0, 0, 480, 640}, 107, 1, 267, 0},
        {"192 dpi position", {0, 0, 480, 640}, 107, 188, 600, 32801},
        {"192 dpi position's border", {0, 0, 480, 640}, 107, 187, 600, 0},
        {"192 dpi command menu", {0, 0, 480, 640}, 107, 479, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HitTestTapZone(c.client, c.side, 252, c.x, c.y), c.zone) << c.what;
    }
}

// Only the enabled zones answer; bit 1 changes nothing; where zones overlap the first in order
// wins.
TEST(TapZones, TheBitsEnableTheZones) {
    const platform::Rect screen{0, 0, 240, 320};
    const platform::Rect small{0, 0, 100, 100};
    const struct {
        const char* what;
        platform::Rect client;
        u32 bits;
        i32 x, y;
        u32 zone;
    } cases[] = {
        {"zoom alone: no full screen", screen, 4, 1, 1, 0},
        {"zoom alone: zoom in", screen, 4, 1, 300, 32777},
        {"no zoom bit", screen, 252 & ~4u, 1, 300, 0},
        {"no position bit", screen, 252 & ~8u, 95, 300, 0},
        {"no bookmarks bit", screen, 252 & ~32u, 1, 135, 0},
        {"no find bit", screen, 252 & ~64u, 200, 185, 0},
        {"no menu bit", screen, 124, 200, 10, 0},
        {"invisible buttons still answer", screen, 1 | 16, 1, 1, 32868},
        {"overlapping: full screen before bookmarks", small, 252, 30, 30, 32868},
        {"overlapping: bookmarks without full screen", small, 252 & ~16u, 30, 30, 32779},
        {"overlapping: zoom out before find", small, 252, 70, 70, 32778},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HitTestTapZone(c.client, 53, c.bits, c.x, c.y), c.zone) << c.what;
    }
}

}  // namespace
}  // namespace mv
