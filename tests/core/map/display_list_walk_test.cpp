// Views all over and around a map, at every scale of the table, rotated: every display list
// builds without touching memory it should not (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include "cellwriter/cell_writer.h"
#include "cellwriter/synthetic_cell.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/list_only_presentation.h"
#include "core/map/context/presentation.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/zoom_scales.h"
#include "platform/files/program_folder.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

TEST(DisplayListWalk, PansPastEveryEdgeAndZoomsOverTheScaleTable) {
    test::TempDir dir;
    ASSERT_TRUE(
        cellwriter::WriteCellFile(dir.path() / "cell", cellwriter::MakeSyntheticCell(11, 300, 12)));
    jContext context(96 / 25.4);
    auto* chart = new jCtxChart;
    ASSERT_EQ(chart->LoadFile(dir.path() / "cell"), kChartLoaded);
    ASSERT_TRUE(chart->Attach(context));
    chart->presentation = std::make_unique<ListOnlyPresentation>(*chart);
    jPresentation& presentation = *chart->presentation;
    presentation.Rebuild();
    context.SetScreenSize(240, 320);

    f64 north, west, south, east;
    chart->Geo()->GetBounds(north, west, south, east);
    const f64 latitudes[] = {north + 0.1, north, (north + south) / 2, south, south - 0.1};
    const f64 longitudes[] = {west - 0.1, west, (west + east) / 2, east, east + 0.1};
    u64 points = 0;
    for (f64 scale : kZoomScales) {
        for (i32 rotation : {0, 45, 271}) {
            for (f64 latitude : latitudes) {
                for (f64 longitude : longitudes) {
                    context.SetScale(scale);
                    context.MoveToGeoPoint(latitude, longitude);
                    context.SetRotation(120, 160, rotation * kRadiansPerDegree);
                    const ViewRect view = context.GetViewRect();
                    presentation.BuildDisplayList(view.left, view.top, view.right, view.bottom);
                    for (const jVertexBuffer& buffer : presentation.VertexBuffers()) {
                        for (const DoublePoint& p : presentation.Points(buffer)) {
                            ASSERT_GE(p.x, presentation.BuildRect().left);
                            ASSERT_LE(p.y, presentation.BuildRect().bottom);
                        }
                        points += buffer.pointCount;
                    }
                    presentation.FreeBuffers();
                }
            }
        }
    }
    EXPECT_GT(points, 0u);
}

TEST(DisplayListWalk, TheSampleMapFromEveryEdgeAtEveryScale) {
    jContext context(96 / 25.4);
    ASSERT_EQ(context.catalog.ParseCatalog(platform::ProgramRelativePath("liechtenstein.qmf")),
              kCatalogParsed);
    std::vector<jPresentation*> presentations;
    for (CatalogCell& cell : context.catalog.cells) {
        auto chart = std::make_unique<jCtxChart>();
        ASSERT_EQ(chart->LoadFromArchive(context.catalog.Archive(), cell.GetMemberName()),
                  kChartLoaded);
        ASSERT_TRUE(chart->Attach(context));
        chart->presentation = std::make_unique<ListOnlyPresentation>(*chart);
        chart->presentation->Rebuild();
        presentations.push_back(chart->presentation.get());
        cell.chart = chart.release();
    }
    context.SetScreenSize(240, 320);
    const auto [north, west, south, east] = context.catalog.extent;
    u64 points = 0;
    for (f64 scale : kZoomScales) {
        for (f64 latitude : {north + 0.02, north, (north + south) / 2, south, south - 0.02}) {
            for (f64 longitude : {west - 0.02, west, (west + east) / 2, east, east + 0.02}) {
                context.SetScale(scale);
                context.MoveToGeoPoint(latitude, longitude);
                const ViewRect view = context.GetViewRect();
                for (jPresentation* presentation : presentations) {
                    presentation->BuildDisplayList(view.left, view.top, view.right, view.bottom);
                    for (const jVertexBuffer& buffer : presentation->VertexBuffers()) {
                        points += buffer.pointCount;
                    }
                    presentation->FreeBuffers();
                }
            }
        }
    }
    EXPECT_GT(points, 0u);
}

}  // namespace
}  // namespace mv
