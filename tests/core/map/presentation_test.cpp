#include "core/map/context/presentation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "cellwriter/cell_writer.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/list_only_presentation.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/support/alloc.h"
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

// A cell stays attached across many frames; the room of its largest list must not stay with it.
TEST_F(DisplayList, FreeingKeepsNoRoomOfTheFrame) {
    CellContents cell = PixelCell();
    const u32 ring = AddLine(cell, {{10, 10}, {190, 10}, {190, 190}, {10, 190}, {10, 10}});
    AddFeature(cell, GeoRef(AddLine(cell, {{10, 20}, {50, 60}, {90, 20}}), kRefLine));
    cell.areas->push_back({GeoRef(ring, kRefLine)});
    AddFeature(cell, GeoRef(static_cast<u32>(cell.areas->size()), kRefArea));
    jPresentation& p = Build(cell);
    EXPECT_GT(p.BufferBytes(), 0u);
    p.FreeBuffers();
    EXPECT_EQ(p.BufferBytes(), 0u);
    EXPECT_TRUE(p.VertexBuffers().empty());
    EXPECT_TRUE(p.IntScratch().empty());
    // The next frame builds its list again as before.
    p.BuildDisplayList(0, 0, 199, 199);
    EXPECT_GT(p.BufferBytes(), 0u);
    EXPECT_EQ(p.VertexBuffers().size(), 3u);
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
        // A positive limit is the denominator itself, and the view at it is at most it.
        EXPECT_EQ(p.ScaleAtMost(50000), c.viewScale <= 50000) << c.viewScale;
        EXPECT_EQ(p.ScaleAbove(50000), c.viewScale > 50000) << c.viewScale;
        delete context.attachedCharts;
    }
}

TEST_F(DisplayList, TinyLinesAreLeftOut) {
    CellContents cell = PixelCell();
    const u32 thin = AddFeature(cell, GeoRef(AddLine(cell, {{10, 10}, {11, 13}}), kRefLine));
    const u32 dot = AddFeature(cell, GeoRef(AddLine(cell, {{20, 20}, {21, 21}}), kRefLine));
    const u32 twoByTwo = AddFeature(cell, GeoRef(AddLine(cell, {{30, 30}, {32, 32}}), kRefLine));
    const u32 away =
        AddFeature(cell, GeoRef(AddLine(cell, {{5000, 5000}, {5100, 5100}}), kRefLine));
    const jPresentation& p = Build(cell);
    EXPECT_TRUE(p.VertexBuffers()[thin].HasPoints());
    EXPECT_FALSE(p.VertexBuffers()[dot].HasPoints());
    EXPECT_TRUE(p.VertexBuffers()[twoByTwo].HasPoints());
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
    // Wide enough, but less than 2 pixels high: too small to show at all.
    const u32 flat = AddLine(cell, {{130, 130}, {145, 131}, {160, 130}});
    cell.refLists->push_back({GeoRef(small, kRefLine), GeoRef(other, kRefLine)});
    cell.refLists->push_back({GeoRef(big, kRefLine), GeoRef(other, kRefLine | kRefFlagged)});
    cell.refLists->push_back({GeoRef(pair, kRefLine)});
    cell.refLists->push_back({GeoRef(flat, kRefLine), GeoRef(other, kRefLine)});
    const u32 firstOnly = AddFeature(cell, GeoRef(1, kRefList));
    const u32 both = AddFeature(cell, GeoRef(2, kRefList));
    const u32 twoPoints = AddFeature(cell, GeoRef(3, kRefList));
    const u32 tooFlat = AddFeature(cell, GeoRef(4, kRefList));
    jPresentation& p = Build(cell);
    // Line and area features come first in the base list, composites after.
    EXPECT_EQ(p.GetAt(-1), 4);
    EXPECT_FALSE(p.VertexBuffers()[tooFlat].HasPoints());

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

TEST_F(DisplayList, LinesOfWidePointsOrOfNoPointsAreNotDrawn) {
    CellContents cell = PixelCell();
    struct Case {
        const char* what;
        cellwriter::CellLine line;
    };
    const Case cases[] = {
        {"12-byte points", {{}, std::vector<cellwriter::WidePoint>{{10, 20, 0}, {90, 60, 0}}}},
        {"no points", {}},
    };
    std::vector<std::pair<u32, u32>> lineAndFeature;
    for (const Case& c : cases) {
        cell.lines->push_back(c.line);
        const u32 line = static_cast<u32>(cell.lines->size());
        lineAndFeature.emplace_back(line, AddFeature(cell, GeoRef(line, kRefLine)));
    }
    const jPresentation& p = Build(cell);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto [line, feature] = lineAndFeature[i];
        EXPECT_EQ(p.CachedLine(line).count, 0u) << cases[i].what;
        EXPECT_FALSE(p.VertexBuffers()[feature].HasPoints()) << cases[i].what;
    }
}

TEST_F(DisplayList, BoxesWiderThan32BitsAreMeasuredWhole) {
    constexpr i32 kFar = 2'000'000'000;
    CellContents cell = PixelCell();
    const u32 across = AddFeature(cell, GeoRef(AddLine(cell, {{-kFar, 50}, {kFar, 50}}), kRefLine));
    const u32 ring =
        AddLine(cell, {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}, {-kFar, -kFar}});
    cell.refLists->push_back({GeoRef(ring, kRefLine)});
    const u32 around = AddFeature(cell, GeoRef(1, kRefList));
    const jPresentation& p = Build(cell);
    EXPECT_EQ(PointsOf(p, across),
              (std::vector<DoublePoint>{{-25, 50}, {-25, 50}, {224, 50}, {224, 50}}));
    EXPECT_EQ(
        PointsOf(p, around),
        (std::vector<DoublePoint>{{-25, -25}, {224, -25}, {224, 224}, {-25, 224}, {-25, -25}}));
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

TEST_F(DisplayList, AFeatureListWithoutMemoryListsNothingUntilTheNextRebuild) {
    CellContents cell = PixelCell();
    AddFeature(cell, GeoRef(AddLine(cell, {{20, 150}, {90, 120}, {250, 190}}), kRefLine));
    jPresentation& p = Build(cell);
    ASSERT_EQ(p.GetAt(-1), 1);

    const test::ErrorLogCapture log;
    {
        const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
        EXPECT_EQ(p.Rebuild(), 1);
    }
    EXPECT_EQ(p.GetAt(-1), 0);
    EXPECT_EQ(log.Lines().size(), 1u);
    SetOutOfMemory(false);
    p.Rebuild();
    EXPECT_EQ(p.GetAt(-1), 1);
}

// Whether a ray from q towards +x crosses the segment a-b.
bool RayCrosses(const DoublePoint& a, const DoublePoint& b, const DoublePoint& q) {
    return (a.y > q.y) != (b.y > q.y) && a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y) > q.x;
}

// The parts of a vertex buffer, each as its points.
std::vector<std::span<const DoublePoint>> Parts(const jPresentation& p,
                                                const jVertexBuffer& buffer) {
    const std::span<const DoublePoint> points = p.Points(buffer);
    if (!buffer.hasParts) return {points};
    std::vector<std::span<const DoublePoint>> parts;
    std::size_t at = 0;
    for (const u32 size : p.PartSizes(buffer)) {
        parts.push_back(points.subspan(at, size & kPartPointsMask));
        at += size & kPartPointsMask;
    }
    return parts;
}

// Random cells of lines and of areas of several lines and rings, against random views (centre,
// scale, rotation): every point of the display list lies in the view enlarged by the margins,
// the parts of the lines inside the view are all drawn, and every point of the view lies inside
// an area exactly when it did before clipping.
TEST(DisplayListProperty, RandomCellsAgainstRandomViews) {
    std::mt19937 random(20261212);
    const auto uniform = [&random](f64 low, f64 high) {
        return std::uniform_real_distribution<f64>(low, high)(random);
    };
    const auto coordinate = [&](i32 range) { return static_cast<i32>(uniform(-range, range)); };
    const test::TempDir dir;
    u64 linesSeen = 0, areaPointsSeen = 0;
    for (int round = 0; round < 12; ++round) {
        CellContents cell = PixelCell();
        cell.bounds = {-4000, -4000, 4000, 4000};
        std::vector<u32> lineFeatures;  // with their line in `lineOf`
        std::vector<u32> lineOf(1, 0);
        for (int i = 0; i < 30; ++i) {
            std::vector<IntPoint> points(2 + random() % 7);
            for (IntPoint& point : points)
                point = {coordinate(1500), coordinate(1500)};
            const u32 line = AddLine(cell, std::move(points));
            lineFeatures.push_back(AddFeature(cell, GeoRef(line, kRefLine)));
            lineOf.resize(lineFeatures.back() + 1);
            lineOf[lineFeatures.back()] = line;
        }
        // Star-shaped rings cut into one to three lines; an area has one or two rings.
        std::vector<u32> areaFeatures;
        std::vector<u32> areaOf;  // by feature
        for (int i = 0; i < 12; ++i) {
            std::vector<u32>& area = cell.areas->emplace_back();
            for (u32 rings = 1 + random() % 2; rings > 0; --rings) {
                const IntPoint centre{coordinate(2500), coordinate(2500)};
                const f64 radius = uniform(50, 2500);
                std::vector<IntPoint> ring(3 + random() % 10);
                f64 angle = uniform(0, 1);
                for (IntPoint& point : ring) {
                    angle += uniform(0.1, 2 * std::numbers::pi / static_cast<f64>(ring.size()));
                    const f64 r = radius * uniform(0.3, 1.0);
                    point = {centre.x + static_cast<i32>(r * std::cos(angle)),
                             centre.y + static_cast<i32>(r * std::sin(angle))};
                }
                ring.push_back(ring.front());
                const std::size_t lines = 1 + random() % 3;
                for (std::size_t l = 0; l < lines; ++l) {
                    const std::size_t from = l * (ring.size() - 1) / lines;
                    const std::size_t to = (l + 1) * (ring.size() - 1) / lines;
                    area.push_back(
                        GeoRef(AddLine(cell, {ring.begin() + static_cast<std::ptrdiff_t>(from),
                                              ring.begin() + static_cast<std::ptrdiff_t>(to) + 1}),
                               kRefLine));
                }
            }
            const u32 index = static_cast<u32>(cell.areas->size());
            areaFeatures.push_back(AddFeature(cell, GeoRef(index, kRefArea)));
            areaOf.resize(areaFeatures.back() + 1);
            areaOf[areaFeatures.back()] = index;
        }
        const auto path = dir.path() / ("cell" + std::to_string(round));
        ASSERT_TRUE(cellwriter::WriteCellFile(path, cell));
        jContext context(4.0);
        auto* chart = new jCtxChart;
        ASSERT_EQ(chart->LoadFile(path), kChartLoaded);
        ASSERT_TRUE(chart->Attach(context));
        chart->presentation = std::make_unique<ListOnlyPresentation>(*chart);
        jPresentation& p = *chart->presentation;
        p.Rebuild();
        f64 north, west, south, east;
        chart->Geo()->GetBounds(north, west, south, east);
        // Every view change makes the chart a new transform.
        const auto mapped = [&](u32 line) {
            const jTransform& transform = *chart->Transform()->transform;
            std::vector<DoublePoint> points;
            for (const IntPoint& point : (*cell.lines)[line - 1].points) {
                DoublePoint out;
                transform.Forward(point.x, point.y, out);
                points.push_back(out);
            }
            return points;
        };

        for (int view = 0; view < 10; ++view) {
            const i32 width = 40 + static_cast<i32>(random() % 400);
            const i32 height = 40 + static_cast<i32>(random() % 400);
            context.SetScreenSize(width, height);
            context.SetScale(uniform(3000, 40000));
            context.MoveToGeoPoint(uniform(south, north), uniform(west, east));
            context.SetRotation(width / 2, height / 2,
                                uniform(-std::numbers::pi, std::numbers::pi));
            const ViewRect v = context.GetViewRect();
            p.BuildDisplayList(v.left, v.top, v.right, v.bottom);
            const std::string where =
                "round " + std::to_string(round) + " view " + std::to_string(view);

            const ViewRect e{v.left - 25, v.top - 25, v.right + 25,
                             v.bottom + context.GetViewMargin()};
            for (const jVertexBuffer& buffer : p.VertexBuffers()) {
                for (const DoublePoint& point : p.Points(buffer)) {
                    ASSERT_TRUE(point.x >= e.left && point.x <= e.right && point.y >= e.top &&
                                point.y <= e.bottom)
                        << where << " " << point.x << "," << point.y;
                }
            }
            const auto inView = [&v](const DoublePoint& q) {
                return q.x >= v.left && q.x <= v.right && q.y >= v.top && q.y <= v.bottom;
            };

            for (const u32 feature : lineFeatures) {
                const std::vector<DoublePoint> line = mapped(lineOf[feature]);
                const std::span<const DoublePoint> out = p.Points(p.VertexBuffers()[feature]);
                for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                    for (f64 t = 0.03125; t < 1; t += 0.0625) {
                        const DoublePoint q{line[i].x + t * (line[i + 1].x - line[i].x),
                                            line[i].y + t * (line[i + 1].y - line[i].y)};
                        if (!inView(q)) continue;
                        ++linesSeen;
                        f64 nearest = out.size() == 1 ? DistanceSquared(out[0], q) : 1e300;
                        for (std::size_t k = 0; k + 1 < out.size(); ++k) {
                            nearest = std::min(
                                nearest, ProjectOnSegment(out[k], out[k + 1], q).distanceSquared);
                        }
                        ASSERT_LT(nearest, 1.0) << where << " feature " << feature;
                    }
                }
            }

            for (const u32 feature : areaFeatures) {
                std::vector<std::vector<DoublePoint>> lines;
                for (const u32 reference : (*cell.areas)[areaOf[feature] - 1])
                    lines.push_back(mapped(reference >> 8));
                const auto parts = Parts(p, p.VertexBuffers()[feature]);
                for (int i = 0; i < 16; ++i) {
                    for (int j = 0; j < 16; ++j) {
                        const DoublePoint q{v.left + (i + 0.37) * (v.right - v.left) / 16.0,
                                            v.top + (j + 0.61) * (v.bottom - v.top) / 16.0};
                        u32 before = 0, after = 0;
                        // The lines of a ring run one after the other: their segments together
                        // are the ring's, crossed as often as the ring itself.
                        for (const std::vector<DoublePoint>& line : lines) {
                            for (std::size_t k = 0; k + 1 < line.size(); ++k)
                                before += RayCrosses(line[k], line[k + 1], q);
                        }
                        // A part is drawn closed.
                        for (const std::span<const DoublePoint> part : parts) {
                            for (std::size_t k = 0; k < part.size(); ++k)
                                after += RayCrosses(part[k], part[(k + 1) % part.size()], q);
                        }
                        areaPointsSeen += before % 2;
                        ASSERT_EQ(before % 2, after % 2)
                            << where << " feature " << feature << " at " << q.x << "," << q.y;
                    }
                }
            }
            p.FreeBuffers();
        }
    }
    // The views did meet the cells.
    EXPECT_GT(linesSeen, 500u);
    EXPECT_GT(areaPointsSeen, 1000u);
}

}  // namespace
}  // namespace mv
