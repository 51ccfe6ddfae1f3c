// The host the menus, the search and the bookmarks reach the document through.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "app/document/document_search_host.h"
#include "app/document/host_script_lines.h"
#include "app/headless_document.h"
#include "app/shell/ui_code_page.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/geometry/angle_units.h"
#include "support/held_context_lock.h"

namespace mv {
namespace {

GeoPoint Degrees(f64 latitude, f64 longitude) {
    return GeoPoint{latitude * kRadiansPerDegree, longitude * kRadiansPerDegree};
}

const GeoPoint kVaduz = Degrees(47.1410, 9.5215);
const GeoPoint kSchaan = Degrees(47.1650, 9.5090);

TEST(HostWithoutDocument, AnswersNothingAndDoesNothing) {
    ASSERT_EQ(SearchHost::Instance().Context(), nullptr);
    EXPECT_FALSE(IsGpsOn());
    EXPECT_FALSE(IsPerspectiveScreen());
    EXPECT_FALSE(IsNightPaletteOn());
    EXPECT_FALSE(AreJamsShown());
    EXPECT_EQ(GetBookmarkList(), nullptr);
    EXPECT_EQ(GetFirstCell(), nullptr);
    EXPECT_EQ(GetMapCatalog(), nullptr);
    EXPECT_FALSE(LoadDocumentCells());
    ReferencePoint point;
    EXPECT_FALSE(GetReferencePoint(point));
    RedrawMap(1);
    SetRouteStartPoint(kVaduz.latitude, kVaduz.longitude, 0.0);
    SetRouteFinishPoint(kVaduz.latitude, kVaduz.longitude);
    EXPECT_EQ(ReferenceTraceLine(std::nullopt), "reference none");
    EXPECT_EQ(HostStateTraceLine(), "host gps 0 perspective 0 night 0 jams 0");
}

TEST(HostWithoutDocument, ADocumentInstallsItsHostUntilItGoes) {
    {
        test::HeadlessDocument s;
        EXPECT_EQ(SearchHost::Instance().Context(), &s.doc.context);
        EXPECT_NE(dynamic_cast<DocumentSearchHost*>(&SearchHost::Instance()), nullptr);
        // A document without a map has no place to measure from.
        ReferencePoint point;
        EXPECT_FALSE(GetReferencePoint(point));
    }
    EXPECT_EQ(SearchHost::Instance().Context(), nullptr);
    EXPECT_EQ(dynamic_cast<DocumentSearchHost*>(&SearchHost::Instance()), nullptr);
}

TEST(HostTexts, FollowTheUserInterfacesCodePage) {
    struct Case {
        i32 codePage;
        std::u16string_view ambiguous;
        std::u16string_view deleteConfirm;
    };
    const Case cases[] = {
        {kEnglishCodePage, u"Ambiguous results...  Highlight?", u"Delete <%s>?"},
        {kRussianCodePage, u"Неоднозначный результат...  Показать?", u"Удалить <%s>?"},
    };
    for (const Case& c : cases) {
        SetUiCodePage(c.codePage);
        test::HeadlessDocument s;
        EXPECT_EQ(GetAmbiguousResultText(), c.ambiguous) << c.codePage;
        EXPECT_EQ(GetDeleteConfirmText(), c.deleteConfirm) << c.codePage;
    }
    SetUiCodePage(kEnglishCodePage);
}

class DocumentHost : public ::testing::Test {
protected:
    DocumentHost() {
        SetUiCodePage(kEnglishCodePage);
        EXPECT_TRUE(s.OpenSampleMap());
        s.doc.context.MoveToGeoPoint(kVaduz.latitude, kVaduz.longitude);
    }
    ~DocumentHost() override { s.doc.context.navigation.receiverRunning = false; }

    // A running receiver whose last processed fix had `quality` (negative: none).
    void Receiver(GeoPoint fix, f64 quality) {
        AppContext& context = s.doc.context;
        context.navigation.receiverRunning = true;
        const test::HeldContextLock position(context.PositionLock());
        context.navigation.position.fix = fix;
        context.navigation.position.course = 135.0;
        context.navigation.position.speed = 12.5;
        context.navigation.position.quality = quality;
        context.navigation.vehiclePositionTaken = 1;
    }
    GeoPoint Reference() {
        ReferencePoint point;
        EXPECT_TRUE(GetReferencePoint(point));
        return point.position;
    }

    test::HeadlessDocument s;
};

TEST_F(DocumentHost, ReferenceInPlanIsTheMiddleOfTheViewsBounds) {
    f64 north = 0, west = 0, south = 0, east = 0;
    s.doc.context.GetProjectionBounds(north, west, south, east);
    const GeoPoint reference = Reference();
    EXPECT_DOUBLE_EQ(reference.latitude, (north + south) * 0.5);
    EXPECT_DOUBLE_EQ(reference.longitude, (west + east) * 0.5);
    EXPECT_NEAR(reference.latitude, kVaduz.latitude, 1e-5);
    EXPECT_EQ(ReferenceTraceLine(ReferencePoint{reference}).substr(0, 10), "reference ");
}

TEST_F(DocumentHost, ReferenceInPerspectiveIsTheGroundUnderTheBottomCentre) {
    const GeoPoint plan = Reference();
    s.doc.context.SetScreenMode(1);
    ASSERT_TRUE(s.doc.context.IsPerspective());
    const ViewRect view = s.doc.context.GetViewRect();
    IntPoint ground;
    ASSERT_TRUE(
        PerspectiveUnprojectInt((view.left + view.right) / 2, view.bottom, ground.x, ground.y));
    GeoPoint expected;
    ASSERT_TRUE(s.doc.context.ScreenToGeo(ground.x, ground.y, expected));
    const GeoPoint reference = Reference();
    EXPECT_EQ(reference, expected);
    // North up, the viewer stands south of the middle of the view.
    EXPECT_LT(reference.latitude, plan.latitude);
    EXPECT_TRUE(IsPerspectiveScreen());
}

TEST_F(DocumentHost, ReferenceWithAVehicleIsTheVehicle) {
    Receiver(kSchaan, 1.0);
    ReferencePoint point;
    ASSERT_TRUE(GetReferencePoint(point));
    EXPECT_EQ(point.position, kSchaan);
    EXPECT_EQ(point.course, 135.0);
    EXPECT_EQ(point.speed, 12.5);
    EXPECT_TRUE(IsGpsOn());
    // A position whose quality is lost is no vehicle: the view decides again.
    Receiver(kSchaan, -1.0);
    EXPECT_NEAR(Reference().latitude, kVaduz.latitude, 1e-5);
}

TEST_F(DocumentHost, RouteStartIsKeptWhileTheReceiverHasAFix) {
    struct Case {
        const char* what;
        bool running;
        f64 quality;
        bool startSet;
    };
    const Case cases[] = {
        {"receiver off", false, 1.0, true},
        {"running without a fix", true, -1.0, true},
        {"running with a fix", true, 1.0, false},
    };
    for (const Case& c : cases) {
        s.doc.context.ClearRoute();
        Receiver(kSchaan, c.quality);
        s.doc.context.navigation.receiverRunning = c.running;
        SetRouteStartPoint(kVaduz.latitude, kVaduz.longitude, 0.0);
        GeoPoint start;
        EXPECT_EQ(s.doc.context.GetRouteStart(&start), c.startSet) << c.what;
        if (c.startSet) {
            EXPECT_EQ(start, kVaduz) << c.what;
        }
    }
}

TEST_F(DocumentHost, FinishIsSetAndTheStateQueriesFollowTheContext) {
    SetRouteFinishPoint(kSchaan.latitude, kSchaan.longitude);
    GeoPoint finish;
    ASSERT_TRUE(s.doc.context.GetRouteFinish(&finish));
    EXPECT_EQ(finish, kSchaan);
    s.doc.context.SetNightPalette(true);
    s.doc.context.jamsShown = true;
    EXPECT_EQ(HostStateTraceLine(), "host gps 0 perspective 0 night 1 jams 1");
    EXPECT_EQ(GetMapCatalog(), &s.doc.context.catalog);
    EXPECT_EQ(GetBookmarkList(), &s.doc.context.bookmarks);
    EXPECT_TRUE(LoadDocumentCells());
    EXPECT_NE(GetFirstCell(), nullptr);
}

}  // namespace
}  // namespace mv
