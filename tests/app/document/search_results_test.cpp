// What the document does with the results of the search and bookmarks dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "app/dialogs/scripted_dialog_answers.h"
#include "app/headless_document.h"
#include "app/resources/command_ids.h"
#include "app/shell/ui_code_page.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/router.h"

namespace mv {
namespace {

GeoPoint Degrees(f64 latitude, f64 longitude) {
    return GeoPoint{latitude * kRadiansPerDegree, longitude * kRadiansPerDegree};
}

// Two places on roads of the sample map, and one far from any.
const GeoPoint kBalzers = Degrees(47.0660, 9.5030);
const GeoPoint kRuggell = Degrees(47.2380, 9.5270);
const GeoPoint kAtSea = Degrees(40.0, 5.0);

class SearchResults : public ::testing::Test {
protected:
    SearchResults() {
        SetUiCodePage(kEnglishCodePage);
        ClearScriptedDialogAnswers();
        s.doc.dialogs.fullSearch = [this](bool) { return result; };
        EXPECT_TRUE(s.OpenSampleMap());
    }
    ~SearchResults() override { ClearScriptedDialogAnswers(); }

    void Search(i32 kind, GeoPoint first, GeoPoint second, std::u16string name = {}) {
        result = FullSearchResult{kind, std::move(name), first, second};
        s.doc.RunFullSearch();
    }
    IntPoint OnScreen(GeoPoint point) {
        IntPoint screen;
        EXPECT_TRUE(s.doc.context.GeoToScreen(point.latitude, point.longitude, screen));
        return screen;
    }
    bool RouteShown() {
        return s.doc.context.LoadRoutingChart() != nullptr &&
               s.doc.context.LoadRoutingChart()->router->RouteStepCount() > 0;
    }

    test::HeadlessDocument s;
    FullSearchResult result;
};

TEST_F(SearchResults, APointIsCentredAtTheSameScaleAndAnExtentFittedWithAMargin) {
    ASSERT_TRUE(s.doc.context.SetScale(20000));
    Search(kSearchShow, kBalzers, kBalzers);
    EXPECT_EQ(s.doc.context.GetScale(), 20000);
    const IntPoint centre = ViewCentre(s.doc.context.GetViewRect());
    const IntPoint balzers = OnScreen(kBalzers);
    EXPECT_LE(std::abs(balzers.x - centre.x), 1);
    EXPECT_LE(std::abs(balzers.y - centre.y), 1);

    Search(kSearchShowAll, kBalzers, kRuggell);
    const ViewRect view = s.doc.context.GetViewRect();
    const IntPoint south = OnScreen(kBalzers);
    const IntPoint north = OnScreen(kRuggell);
    // North to south is the longer side on a portrait screen: it fills the height but a sixth.
    const f64 share = static_cast<f64>(south.y - north.y) / (view.bottom - view.top);
    EXPECT_NEAR(share, 1 / 1.2, 0.02);
    EXPECT_GT(north.y, view.top);
    EXPECT_LT(south.y, view.bottom);
}

TEST_F(SearchResults, AStartAndThenAFinishGiveTheRoute) {
    Search(kSearchSetStart, kBalzers, kBalzers);
    EXPECT_TRUE(s.doc.context.GetRouteStart(nullptr));
    EXPECT_FALSE(RouteShown());
    Search(kSearchSetFinish, kRuggell, kRuggell);
    EXPECT_TRUE(RouteShown());
    EXPECT_TRUE(s.boxes.empty());
}

// A route that cannot be found keeps both ends and says so.
TEST_F(SearchResults, AFinishWithNoRouteToItKeepsBothEnds) {
    Search(kSearchSetStart, kBalzers, kBalzers);
    Search(kSearchSetFinish, kAtSea, kAtSea);
    EXPECT_TRUE(s.doc.context.GetRouteStart(nullptr));
    EXPECT_TRUE(s.doc.context.GetRouteFinish(nullptr));
    EXPECT_EQ(s.boxes, (std::vector<std::u16string>{u"Cannot find route"}));
}

// Without a receiver to start from, the finish switches it on; one that cannot be opened leaves
// the finish without a route.
TEST_F(SearchResults, AFinishWithNeitherReceiverNorStartTriesTheReceiver) {
    Search(kSearchSetFinish, kRuggell, kRuggell);
    EXPECT_TRUE(s.doc.context.GetRouteFinish(nullptr));
    EXPECT_FALSE(s.doc.context.followGps);
    EXPECT_FALSE(RouteShown());
}

TEST_F(SearchResults, ABookmarkIsSavedNamedOrNot) {
    Search(kSearchAddToBookmark, kBalzers, kBalzers);
    Search(kSearchAddToBookmark, kRuggell, kRuggell, u"Ruggell");
    ASSERT_EQ(s.doc.context.bookmarks.size(), 2u);
    EXPECT_EQ(GetMarkName(s.doc.context.bookmarks.front()), u"Ruggell");
    EXPECT_EQ(GetMarkName(s.doc.context.bookmarks.back()), u"...");
    s.doc.context.bookmarks.clear();
    ASSERT_EQ(s.doc.context.LoadBookmarks(s.folder.path() / "bookmarks.dat"), 1);
    EXPECT_EQ(s.doc.context.bookmarks.size(), 2u);
}

TEST_F(SearchResults, ABookmarkThatCannotBeSavedIsKeptAndTheFileNamed) {
    std::filesystem::remove_all(s.folder.path());
    Search(kSearchAddToBookmark, kBalzers, kBalzers);
    EXPECT_EQ(s.doc.context.bookmarks.size(), 1u);
    EXPECT_EQ(s.boxes,
              (std::vector<std::u16string>{
                  u"Cannot save <" +
                  platform::Utf8ToUtf16((s.folder.path() / "bookmarks.dat").string()) + u">"}));
}

TEST_F(SearchResults, AQueuedAnswerTakesTheDialogsPlace) {
    QueueSearchAnswer(FullSearchResult{kSearchAddToBookmark, u"queued", kBalzers, kBalzers});
    Search(kSearchAddToBookmark, kRuggell, kRuggell, u"dialog");
    Search(kSearchAddToBookmark, kRuggell, kRuggell, u"dialog");
    ASSERT_EQ(s.doc.context.bookmarks.size(), 2u);
    EXPECT_EQ(GetMarkName(s.doc.context.bookmarks.back()), u"queued");
    EXPECT_EQ(GetMarkName(s.doc.context.bookmarks.front()), u"dialog");
}

TEST_F(SearchResults, ABookmarkMadeStartOrFinishGivesTheRoute) {
    s.doc.context.AddBookmark(kRuggell.latitude, kRuggell.longitude);
    s.doc.context.AddBookmark(kBalzers.latitude, kBalzers.longitude);
    using Choice = ScriptedBookmarksAnswer::Choice;
    QueueBookmarksAnswer({Choice::kStart, 0, false});
    s.doc.OnCommand(kCommandBookmarks);
    GeoPoint start;
    ASSERT_TRUE(s.doc.context.GetRouteStart(&start));
    EXPECT_EQ(start, kBalzers);
    EXPECT_FALSE(RouteShown());
    QueueBookmarksAnswer({Choice::kFinish, 1, true});
    s.doc.OnCommand(kCommandBookmarks);
    EXPECT_TRUE(RouteShown());
    EXPECT_TRUE(std::filesystem::exists(s.folder.path() / "bookmarks.dat"))
        << "a changed list is saved";
}

}  // namespace
}  // namespace mv
