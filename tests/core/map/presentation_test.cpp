#include "core/map/presentation.h"

#include <gtest/gtest.h>

#include "cellwriter/cell_writer.h"
#include "core/map/alloc.h"
#include "core/map/ctx_chart.h"
#include "core/map/list_only_presentation.h"
#include "support/error_log_capture.h"
#include "support/scripted_heap.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using cellwriter::CellContents;
using cellwriter::GeoRef;
using cellwriter::kRefArea;
using cellwriter::kRefFlagged;
using cellwriter::kRefLine;
using cellwriter::kRefList;
using cellwriter::kRefPoint;
using cellwriter::kRefReversed;

// A cell whose units are the view's pixels: same scale, same units per millimetre, true scale at
// the equator and its origin at the view's top-left pixel.
CellContents PixelCell() {
    CellContents cell;
    cell.scale = 10000.0;
    cell.unitFactor = 4.0;
    cell.originLatitude = 0.8;
    cell.secondParameter = 0.16;
    cell.bounds = {-1000, -1000, 1000, 1000};
    cell.points.emplace();
    cell.lines.emplace();
    cell.areas.emplace();
    cell.refLists.emplace();
    cell.features.emplace();
    return cell;
}

u32 AddLine(CellContents& cell, std::vector<IntPoint> points) {
    cell.lines->push_back({std::move(points), std::nullopt});
    return static_cast<u32>(cell.lines->size());
}

// A feature of a new object of class 1652 with the given attributes.
u32 AddFeature(CellContents& cell, u32 reference,
               std::vector<cellwriter::CellAttribute> attributes = {}) {
    cell.objects.push_back({1652, 0, std::move(attributes)});
    cell.features->push_back({static_cast<u32>(cell.objects.size()), reference});
    return static_cast<u32>(cell.features->size());
}

class DisplayList : public ::testing::Test {
protected:
    DisplayList() {
        context.SetScreenSize(200, 200);
        context.SetView(10000.0, GeoPoint{0.8, 0.16}, std::nullopt);
    }

    template <typename Presentation = ListOnlyPresentation>
    jPresentation& Build(const CellContents& cell, f64 viewScale = 10000.0) {
        EXPECT_TRUE(cellwriter::WriteCellFile(dir.path() / "cell", cell));
        auto* chart = new jCtxChart;
        EXPECT_EQ(chart->LoadFile(dir.path() / "cell"), kChartLoaded);
        EXPECT_TRUE(chart->Attach(context));
        context.SetView(viewScale, GeoPoint{0.8, 0.16}, std::nullopt);
        chart->presentation = std::make_unique<Presentation>(*chart);
        chart->presentation->Rebuild();
        chart->presentation->BuildDisplayList(0, 0, 199, 199);
        return *chart->presentation;
    }

    static std::vector<DoublePoint> PointsOf(const jPresentation& p, u32 feature) {
        const auto points = p.Points(p.VertexBuffers()[feature]);
        return {points.begin(), points.end()};
    }

    test::TempDir dir;
    jContext context{4.0};
};

TEST_F(DisplayList, CellUnitsArePixels) {
    CellContents cell = PixelCell();
    const u32 f = AddFeature(cell, GeoRef(AddLine(cell, {{10, 20}, {50, 60}, {90, 20}}), kRefLine));
    jPresentation& p = Build(cell);
    const std::vector<DoublePoint> points = PointsOf(p, f);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[1].x, 50, 1e-6);
    EXPECT_NEAR(points[1].y, 60, 1e-6);
    EXPECT_EQ(p.BuildRect(), (ViewRect{-25, -25, 224, 224}));
    EXPECT_EQ(p.LargestLine(), 3u);
    EXPECT_FALSE(p.VertexBuffers()[f].hasParts);
    EXPECT_GE(p.IntScratch().size(), 18u);
}

TEST_F(DisplayList, ScratchGrowsForLargerFeaturesAndKeepsItsRoomWhenItCannot) {
    CellContents cell = PixelCell();
    AddFeature(cell, GeoRef(AddLine(cell, {{10, 20}, {50, 60}}), kRefLine));
    jPresentation& p = Build(cell);
    EXPECT_EQ(p.IntScratch().size(), 12u);
    EXPECT_TRUE(p.GrowScratch(1));
    EXPECT_EQ(p.IntScratch().size(), 12u);
    EXPECT_TRUE(p.GrowScratch(100));
    EXPECT_EQ(p.IntScratch().size(), 600u);
    EXPECT_EQ(p.DoubleScratch().size(), 600u);
    // Beyond what one block of the engine may hold.
    EXPECT_FALSE(p.GrowScratch(std::size_t{1} << 28));
    // A count whose scratch would wrap 64 bits.
    EXPECT_FALSE(p.GrowScratch(std::size_t{1} << 63));
    EXPECT_EQ(p.IntScratch().size(), 600u);
    EXPECT_EQ(p.DoubleScratch().size(), 600u);
}

TEST_F(DisplayList, ScaleLimits) {
    CellContents cell = PixelCell();
    cell.scale = 100000.0;
    cell.unitFactor = 40.0;  // the same pixels at a tenth of the scale
    const u32 line = AddLine(cell, {{10, 10}, {100, 100}});
    const u32 hiddenAbove =
        AddFeature(cell, GeoRef(line, kRefLine), {{133, 4, static_cast<u32>(-50)}});
    const u32 hiddenAtMost =
        AddFeature(cell, GeoRef(line, kRefLine), {{132, 4, static_cast<u32>(-50)}});
    const u32 never = AddFeature(cell, GeoRef(line, kRefLine), {{132, 4, 0}, {133, 4, 0}});
    struct Case {
        f64 viewScale;
        bool aboveShown, atMostShown;
    };
    for (const Case& c : {Case{50001, false, true}, Case{50000, true, false}}) {
        const jPresentation& p = Build(cell, c.viewScale);
        EXPECT_EQ(p.VertexBuffers()[hiddenAbove].HasPoints(), c.aboveShown) << c.viewScale;
        EXPECT_EQ(p.VertexBuffers()[hiddenAtMost].HasPoints(), c.atMostShown) << c.viewScale;
        EXPECT_TRUE(p.VertexBuffers()[never].HasPoints()) << c.viewScale;
        EXPECT_TRUE(p.ScaleAbove(-50) != p.ScaleAtMost(-50));
        EXPECT_FALSE(p.ScaleAbove(0) || p.ScaleAtMost(0));
        delete context.attachedCharts;
    }
}

TEST_F(DisplayList, TinyLinesAreLeftOut) {
    CellContents cell = PixelCell();
    const u32 thin = AddFeature(cell, GeoRef(AddLine(cell, {{10, 10}, {11, 13}}), kRefLine));
    const u32 dot = AddFeature(cell, GeoRef(AddLine(cell, {{20, 20}, {21, 21}}), kRefLine));
    const u32 away =
        AddFeature(cell, GeoRef(AddLine(cell, {{5000, 5000}, {5100, 5100}}), kRefLine));
    const jPresentation& p = Build(cell);
    EXPECT_TRUE(p.VertexBuffers()[thin].HasPoints());
    EXPECT_FALSE(p.VertexBuffers()[dot].HasPoints());
    EXPECT_FALSE(p.VertexBuffers()[away].HasPoints());
}

TEST_F(DisplayList, PointsAreMappedOnceAndOnlyInView) {
    CellContents cell = PixelCell();
    cell.points->push_back({30, 40});
    cell.points->push_back({9000, 40});
    AddFeature(cell, GeoRef(1, kRefPoint));
    AddFeature(cell, GeoRef(1, kRefPoint));
    AddFeature(cell, GeoRef(2, kRefPoint));
    EXPECT_EQ(Build(cell).GetAt(-1), 0);  // the base list holds no point features
    delete context.attachedCharts;

    // A portrayal that lists every feature, as the map's own does.
    struct EveryFeature : ListOnlyPresentation {
        using ListOnlyPresentation::ListOnlyPresentation;
        void Build() override {
            featureList_.clear();
            for (u32 i = 1; i < Chart().FeatureCount(); ++i)
                featureList_.push_back(i);
        }
    };
    jPresentation& p = Build<EveryFeature>(cell);
    EXPECT_EQ(p.TransformedPoint(1), (DoublePoint{30, 40}));
    EXPECT_EQ(p.TransformedPoint(2).x, jPresentation::kNotShown);
}

TEST_F(DisplayList, RingsShareTheirEndPointsOnceAndSeparateRingsMakeParts) {
    CellContents cell = PixelCell();
    const u32 a = AddLine(cell, {{10, 10}, {60, 10}, {60, 60}});
    const u32 b = AddLine(cell, {{10, 10}, {10, 60}, {60, 60}});  // runs against the ring
    const u32 c = AddLine(cell, {{100, 100}, {150, 100}, {150, 150}, {100, 100}});
    cell.areas->push_back({GeoRef(a, kRefLine), GeoRef(b, kRefLine | kRefReversed)});
    cell.areas->push_back(
        {GeoRef(a, kRefLine), GeoRef(b, kRefLine | kRefReversed), GeoRef(c, kRefLine)});
    const u32 oneRing = AddFeature(cell, GeoRef(1, kRefArea));
    const u32 twoRings = AddFeature(cell, GeoRef(2, kRefArea));
    const jPresentation& p = Build(cell);

    const jVertexBuffer& ring = p.VertexBuffers()[oneRing];
    EXPECT_FALSE(ring.hasParts);
    EXPECT_EQ(PointsOf(p, oneRing),
              (std::vector<DoublePoint>{{10, 10}, {60, 10}, {60, 60}, {10, 60}, {10, 10}}));
    const jVertexBuffer& two = p.VertexBuffers()[twoRings];
    ASSERT_TRUE(two.hasParts);
    const auto parts = p.PartSizes(two);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], 5u);
    EXPECT_EQ(parts[1], 4u);
}

TEST_F(DisplayList, CompositesBySize) {
    CellContents cell = PixelCell();
    const u32 small = AddLine(cell, {{10, 10}, {11, 15}, {13, 20}});  // 3 by 10 pixels
    const u32 other = AddLine(cell, {{30, 30}, {40, 40}, {50, 30}});
    const u32 big = AddLine(cell, {{60, 60}, {70, 70}, {80, 60}});
    const u32 pair = AddLine(cell, {{90, 90}, {120, 120}});
    cell.refLists->push_back({GeoRef(small, kRefLine), GeoRef(other, kRefLine)});
    cell.refLists->push_back({GeoRef(big, kRefLine), GeoRef(other, kRefLine | kRefFlagged)});
    cell.refLists->push_back({GeoRef(pair, kRefLine)});
    const u32 firstOnly = AddFeature(cell, GeoRef(1, kRefList));
    const u32 both = AddFeature(cell, GeoRef(2, kRefList));
    const u32 twoPoints = AddFeature(cell, GeoRef(3, kRefList));
    jPresentation& p = Build(cell);
    // Line and area features come first in the base list, composites after.
    EXPECT_EQ(p.GetAt(-1), 3);

    EXPECT_EQ(PointsOf(p, firstOnly).size(), 3u);
    EXPECT_FALSE(p.VertexBuffers()[firstOnly].hasParts);
    const jVertexBuffer& whole = p.VertexBuffers()[both];
    ASSERT_TRUE(whole.hasParts);
    const auto parts = p.PartSizes(whole);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], 3u);
    EXPECT_EQ(parts[1], 3u | kPartFlag);
    EXPECT_FALSE(p.VertexBuffers()[twoPoints].HasPoints());
}

TEST_F(DisplayList, AFeaturelessCellListsNothing) {
    CellContents cell = PixelCell();
    cell.features.reset();
    jPresentation& p = Build(cell);
    EXPECT_EQ(p.GetAt(-1), 0);
    EXPECT_TRUE(p.VertexBuffers().empty());
    p.FreeBuffers();
    EXPECT_TRUE(p.VertexBuffers().empty());
}

TEST_F(DisplayList, RingLinesPastTheViewKeepOnlyTheirEnds) {
    CellContents cell = PixelCell();
    // A ring around the whole view; its first line runs far left of it.
    const u32 far = AddLine(cell, {{-500, -500}, {-600, 100}, {-550, 300}, {-500, 700}});
    const u32 around = AddLine(cell, {{-500, 700}, {700, 700}, {700, -500}, {-500, -500}});
    cell.areas->push_back({GeoRef(far, kRefLine), GeoRef(around, kRefLine)});
    const u32 f = AddFeature(cell, GeoRef(1, kRefArea));
    const jPresentation& p = Build(cell);
    EXPECT_EQ(std::vector<DoublePoint>(p.CachedPoints(p.CachedLine(far)).begin(),
                                       p.CachedPoints(p.CachedLine(far)).end()),
              (std::vector<DoublePoint>{{-25, -25}, {-25, 224}}));
    // The view is covered: the ring runs along the enlarged view's border.
    const std::vector<DoublePoint> ring = PointsOf(p, f);
    for (const DoublePoint& point : ring) {
        EXPECT_TRUE(point.x == -25 || point.x == 224 || point.y == -25 || point.y == 224);
    }
}

TEST_F(DisplayList, RunningOutOfMemoryEndsTheBuildWithNothing) {
    CellContents cell = PixelCell();
    const u32 a = AddLine(cell, {{10, 10}, {300, 10}, {300, 60}});
    const u32 b = AddLine(cell, {{10, 10}, {10, 60}, {300, 60}});
    cell.areas->push_back({GeoRef(a, kRefLine), GeoRef(b, kRefLine | kRefReversed)});
    AddFeature(cell, GeoRef(1, kRefArea));
    AddFeature(cell, GeoRef(AddLine(cell, {{20, 150}, {90, 120}, {250, 190}}), kRefLine));
    cell.refLists->push_back({GeoRef(a, kRefLine), GeoRef(b, kRefLine)});
    AddFeature(cell, GeoRef(1, kRefList));
    jPresentation& whole = Build(cell);
    std::vector<std::vector<DoublePoint>> expected;
    for (u32 f = 0; f < whole.VertexBuffers().size(); ++f)
        expected.push_back(PointsOf(whole, f));

    const test::ErrorLogCapture log;
    // The heap gives out after a growing number of blocks, until the build no longer runs out.
    int grants = 0;
    for (;; ++grants) {
        SetOutOfMemory(false);
        ListOnlyPresentation p(whole.Chart());
        p.Rebuild();
        {
            const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false, grants);
            p.BuildDisplayList(0, 0, 199, 199);
        }
        if (!IsOutOfMemory()) {
            ASSERT_EQ(p.VertexBuffers().size(), expected.size());
            for (u32 f = 0; f < expected.size(); ++f)
                EXPECT_EQ(PointsOf(p, f), expected[f]) << f;
            break;
        }
        EXPECT_TRUE(p.VertexBuffers().empty()) << grants;
        EXPECT_TRUE(p.IntScratch().empty() && p.DoubleScratch().empty()) << grants;
        ASSERT_LT(grants, 100);
    }
    SetOutOfMemory(false);
    // One line per build that ran out, naming where the buffer is declared.
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(grants));
    for (const std::string& line : lines)
        EXPECT_NE(line.find("presentation.h at "), std::string::npos) << line;

    // A heap that gives in once the system released memory loses nothing.
    ListOnlyPresentation p(whole.Chart());
    p.Rebuild();
    const test::ScriptedHeap heap(1, true);
    p.BuildDisplayList(0, 0, 199, 199);
    EXPECT_EQ(heap.releaseRequests.size(), 1u);
    EXPECT_EQ(PointsOf(p, 1), expected[1]);
    EXPECT_FALSE(IsOutOfMemory());
}

}  // namespace
}  // namespace mv
