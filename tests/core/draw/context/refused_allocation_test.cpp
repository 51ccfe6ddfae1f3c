// A frame whose memory runs out: every allocation site takes its failure path, and no refusal
// leaves a lock held, the view's rectangle narrowed or an exception loose.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <new>
#include <string>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/synthetic_cell.h"
#include "cellwriter/zip_writer.h"
#include "core/draw/test_contexts.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/support/alloc.h"
#include "platform/text/text.h"
#include "support/error_log_capture.h"
#include "support/refused_nothrow_new.h"
#include "support/scripted_heap.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

// The window context as the shell completes it, drawing with the presentations of its own.
class MapWindow : public jWinContext {
public:
    explicit MapWindow(platform::PowerNotifications& power) : jWinContext(power) {}
    u32 GetGpsState() override { return 0; }
    void OnNewRoute() override {}
    void RequestRedraw(i32) override { redraw = true; }
};

// A presentation whose drawing runs out of memory the way a standard container does.
class ThrowingPresentation final : public jPresentation {
public:
    explicit ThrowingPresentation(jCtxChart& chart) : jPresentation(chart) {}
    u32 Draw(platform::HDC, i32, i32, i32, i32) override { throw std::bad_alloc(); }
    bool Lock(bool) override { return true; }
};

class ThrowingWindow final : public MapWindow {
public:
    using MapWindow::MapWindow;
    jPresentation* CreateInformPresentation(jCtxChart& chart) override {
        return new ThrowingPresentation(chart);
    }
};

class RefusedAllocation : public ::testing::Test {
protected:
    RefusedAllocation() {
        const std::vector<u8> cell = cellwriter::WriteCell(cellwriter::MakeSyntheticCell(7, 12, 4));
        const std::string catalog = "1 47.3 9.4 47.0 9.7\ncell 90 -180 -90 180 0 0 1\n";
        EXPECT_TRUE(cellwriter::WriteZipArchive(
            path, {{"Catalog", {catalog.begin(), catalog.end()}, false}, {"cell", cell, true}}));
    }
    ~RefusedAllocation() override {
        test::nothrowNewsToRefusal = 0;
        SetOutOfMemory(false);
        GetPerspectiveTransform() = PerspectiveTransform();
    }

    void Open(jWinContext& window, bool perspective) {
        ASSERT_EQ(window.OpenDocument(platform::Utf8ToUtf16(path.string())), 0);
        window.SetScreenSize(240, 320);
        window.SetScale(100000);
        if (perspective) {
            window.autoZoom = false;
            window.TogglePerspective();
        }
    }

    static void Paint(jWinContext& window) {
        window.redraw = true;
        window.Paint(nullptr, platform::Rect{0, 0, 240, 320});
    }

    // After a frame: the charts lock is free for another thread, and the view has its own
    // rectangle again.
    static void ExpectWholeAfterTheFrame(jWinContext& window) {
        auto other = std::async(std::launch::async, [&window] {
            window.LockCharts(true);
            window.LockCharts(false);
        });
        EXPECT_EQ(other.wait_for(std::chrono::seconds(20)), std::future_status::ready)
            << "the charts lock is still held";
        EXPECT_EQ(window.keptFrame.left, -1);
        f64 minX, minY, maxX, maxY;
        window.Projection().GetPlaneBounds(minX, minY, maxX, maxY);
        EXPECT_EQ(maxX - minX, 239.0);
        EXPECT_EQ(maxY - minY, 319.0);
    }

    test::TempDir dir;
    std::filesystem::path path = dir.path() / "map.qmf";
    platform::PowerNotifications power;
};

TEST_F(RefusedAllocation, AFrameThatRunsOutOfMemoryEndsWithTheLockFreeAndTheViewWhole) {
    for (const bool perspective : {false, true}) {
        SCOPED_TRACE(perspective ? "perspective" : "plan");
        const test::ErrorLogCapture log;
        ThrowingWindow window(power);
        Open(window, perspective);
        Paint(window);
        ExpectWholeAfterTheFrame(window);
        EXPECT_NE(log.Contents().find("no memory to finish the frame"), std::string::npos);
    }
}

TEST_F(RefusedAllocation, EveryRefusedNothrowAllocationOfAFrameTakesItsFailurePath) {
    const int news = [&] {
        MapWindow window(power);
        Open(window, true);
        test::nothrowNews = 0;
        Paint(window);
        return test::nothrowNews;
    }();
    // The cell's chart, its transform and mapping, its presentation and its work area at least.
    ASSERT_GE(news, 5);
    for (const bool perspective : {false, true}) {
        for (int refused = 1; refused <= news; ++refused) {
            SCOPED_TRACE(testing::Message() << (perspective ? "perspective" : "plan")
                                            << ", allocation " << refused << " refused");
            const test::ErrorLogCapture log;
            MapWindow window(power);
            Open(window, perspective);
            test::nothrowNewsToRefusal = refused;
            Paint(window);
            test::nothrowNewsToRefusal = 0;
            ExpectWholeAfterTheFrame(window);
            // The next frame, with memory, draws the cell.
            Paint(window);
            EXPECT_NE(window.catalog.cells[0].chart, nullptr);
        }
    }
}

TEST_F(RefusedAllocation, EveryRefusedEngineAllocationOfAFrameTakesItsFailurePath) {
    const int attempts = [&] {
        MapWindow window(power);
        Open(window, true);
        const test::ScriptedHeap counting(0, false);
        Paint(window);
        return counting.attempts;
    }();
    ASSERT_GE(attempts, 3);
    for (const bool perspective : {false, true}) {
        for (int grants = 0; grants < attempts; ++grants) {
            SCOPED_TRACE(testing::Message()
                         << (perspective ? "perspective" : "plan") << ", " << grants << " granted");
            const test::ErrorLogCapture log;
            MapWindow window(power);
            Open(window, perspective);
            {
                const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false, grants);
                Paint(window);
            }
            SetOutOfMemory(false);
            ExpectWholeAfterTheFrame(window);
        }
    }
}

TEST_F(RefusedAllocation, NoPresentationWithoutMemoryForIt) {
    MapWindow window(power);
    Open(window, false);
    Paint(window);
    jCtxChart* chart = window.catalog.cells[0].chart;
    ASSERT_NE(chart, nullptr);
    test::nothrowNewsToRefusal = 1;
    EXPECT_EQ(window.CreateInformPresentation(*chart), nullptr);
}

TEST_F(RefusedAllocation, ACellWithoutMemoryForItsChartIsSkippedAndStaysUnloaded) {
    MapWindow window(power);
    Open(window, false);
    // The first of the cells' drawing is the scratch of the sort by drawing order, which does
    // without; the second is the cell's chart.
    test::nothrowNewsToRefusal = 2;
    window.Draw(nullptr, 0, 0, 240, 320);
    EXPECT_EQ(test::nothrowNewsToRefusal, 0);
    EXPECT_EQ(window.catalog.cells[0].chart, nullptr);
    EXPECT_EQ(window.attachedCharts, nullptr);
}

TEST_F(RefusedAllocation, ASingleCellThatRunsOutOfMemoryDoesNotOpen) {
    ASSERT_TRUE(cellwriter::WriteCellFile(dir.path() / "cell.dat",
                                          cellwriter::MakeSyntheticCell(7, 12, 4)));
    MapWindow window(power);
    Open(window, false);
    test::nothrowNewsToRefusal = 1;
    EXPECT_EQ(window.OpenDocument(platform::Utf8ToUtf16((dir.path() / "cell.dat").string())),
              static_cast<i32>(kChartNoMemory));
    EXPECT_EQ(test::nothrowNewsToRefusal, 0);
    EXPECT_TRUE(window.catalog.HasDocument()) << "the open document stays";
}

}  // namespace
}  // namespace mv
