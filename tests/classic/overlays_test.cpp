// What the older edition's window context writes over its map: the scale ratio, the north
// arrow, the message line and the marks.
#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <string>

#include "classic/draw/screen_context.h"
#include "classic/fonts/symbol_fonts.h"
#include "classic/window/compass_angle.h"
#include "classic/window/view_state.h"
#include "core/map/context/marks.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"
#include "core/window/scale_ratio_text.h"
#include "platform/device/power_notifications.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/bitmap_surface.h"
#include "support/drawn_box.h"
#include "support/golden_image.h"

namespace mv {
namespace {

constexpr i32 kOverlayWidth = 240;
constexpr i32 kOverlayHeight = 320;
constexpr GeoPoint kVaduz{47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree};

class ClassicOverlays : public ::testing::Test {
protected:
    ClassicOverlays() {
        fonts.CheckSymbolFonts(platform::Utf8ToUtf16(platform::ProgramFolder().string()));
        Place(25000.0);
    }
    void Place(f64 scale) {
        classic::PlaceView(context, {kOverlayWidth, kOverlayHeight, kVaduz, scale, 0.0});
    }
    void Paint() {
        context.redraw = true;
        context.Paint(window.dc(), platform::Rect{0, 0, kOverlayWidth, kOverlayHeight});
    }
    // The box of the window's pixels that are not the day background; none when all are.
    std::optional<platform::Rect> DrawnRows(i32 top, i32 bottom) const {
        const platform::ColourRef background = window.At(kOverlayWidth - 1, 0);
        return test::DrawnBoxOfRows(kOverlayWidth, top, bottom,
                                    [&](i32 x, i32 y) { return window.At(x, y) == background; });
    }

    classic::SymbolFonts fonts;
    platform::PowerNotifications power;
    classic::ScreenContext context{power};
    test::BitmapSurface window{kOverlayWidth, kOverlayHeight};
};

TEST_F(ClassicOverlays, ScaleRatioIsGroupedByThreesAtTheBottomLeft) {
    const struct {
        f64 scale;
        const char16_t* text;
    } cases[] = {{1234567.0, u"1 : 1 234 567"}, {25000.0, u"1 : 25 000"}};
    for (const auto& c : cases) {
        Place(c.scale);
        Paint();
        EXPECT_EQ(context.overlayTexts.scale, c.text) << c.scale;
    }
    // Below the view's least scale, as the text itself.
    EXPECT_EQ(NumericScaleText(500.0), u"1 : 500");
    // Bottom-aligned 5 pixels above the bottom edge, left-aligned 5 pixels from the left, with
    // its halo a pixel around.
    const std::optional<platform::Rect> box = DrawnRows(0, kOverlayHeight);
    ASSERT_TRUE(box);
    EXPECT_GE(box->left, 4);
    EXPECT_LE(box->left, 6);
    EXPECT_LE(box->bottom, kOverlayHeight - 5);
    EXPECT_GE(box->top, kOverlayHeight - 5 - RoundToInt(8 * context.PixelsPerPoint()) - 1);
}

TEST_F(ClassicOverlays, NorthArrowTurnsWithTheView) {
    const struct {
        f64 degrees;
        i32 tenths;
    } cases[] = {{0.0, 0}, {90.0, 900}, {-90.0, 2700}, {-450.0, 2700}, {359.95, 3600}};
    for (const auto& c : cases)
        EXPECT_EQ(classic::CompassAngle(c.degrees * kRadiansPerDegree), c.tenths) << c.degrees;
}

TEST_F(ClassicOverlays, MessageOfTwoLinesIsShownByOnePaint) {
    context.SetMessageLine(u"first\nsecond");
    Paint();
    EXPECT_EQ(context.overlayTexts.message, u"first | second");
    EXPECT_TRUE(context.MessageLine().empty());
    const i32 line = RoundToInt(7 * context.PixelsPerPoint());
    EXPECT_TRUE(DrawnRows(2, 3 + line)) << "first line";
    EXPECT_TRUE(DrawnRows(3 + line, 3 + 2 * line)) << "second line";
    Paint();
    EXPECT_EQ(context.overlayTexts.message, u"");
    EXPECT_FALSE(DrawnRows(0, 3 + 2 * line));
}

TEST_F(ClassicOverlays, MarksMatchTheirGoldenImages) {
    const auto at = [](f64 dx, f64 dy) {
        return GeoPoint{kVaduz.latitude + dy * 1e-6, kVaduz.longitude + dx * 1e-6};
    };
    // A flag, a symbol of S52-5 with its label, a name whose symbol part cannot be read (a flag
    // labelled with the whole name), a shown and a hidden bookmark.
    const struct {
        GeoPoint point;
        const char16_t* name;
    } marks[] = {{at(-40, 40), u"Home"},
                 {at(20, 20), u"S52-5:12:107|Church"},
                 {at(-30, -30), u"S52-5:0:107|Zero"}};
    for (const auto& mark : marks)
        context.AddMark(mark.point.latitude, mark.point.longitude, std::u16string_view(mark.name));
    const GeoPoint shown = at(30, -60), hidden = at(0, 0);
    if (BookmarkNode* bookmark = context.AddBookmark(shown.latitude, shown.longitude)) {
        SetMarkName(*bookmark, u"Planum01:14:80|Shown");
        bookmark->shown = true;
    }
    if (BookmarkNode* bookmark = context.AddBookmark(hidden.latitude, hidden.longitude))
        SetMarkName(*bookmark, u"Hidden");
    const char* golden = MARAVEL_GOLDEN_DIR;
    Paint();
    EXPECT_TRUE(test::MatchesGolden(window.bitmap(), golden, "classic_marks_plan"));
    context.SetPerspective(0.2f);
    Paint();
    EXPECT_TRUE(test::MatchesGolden(window.bitmap(), golden, "classic_marks_tilted"));
    context.SetNightPalette(true);
    Paint();
    EXPECT_TRUE(test::MatchesGolden(window.bitmap(), golden, "classic_marks_night"));
}

}  // namespace
}  // namespace mv
