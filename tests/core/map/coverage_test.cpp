#include "core/map/context/coverage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cellwriter/zip_writer.h"
#include "core/map/geometry/angle_units.h"
#include "support/coverage_map.h"
#include "support/error_log_capture.h"
#include "support/scripted_heap.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::Box;

class Atlas : public ::testing::Test {
protected:
    std::filesystem::path MakeMap(const std::string& name, const Box& box, i32 scale,
                                  bool asArea = true, bool widePoints = false,
                                  const std::string& coverageName = "cover") {
        const std::filesystem::path path = dir.path() / (name + ".qmf");
        EXPECT_TRUE(test::WriteCoverageMap(path, box, scale, asArea, widePoints, coverageName));
        return path;
    }

    void AddToAtlas(const std::filesystem::path& path) {
        CoverageEntry entry;
        ASSERT_EQ(ReadMapCoverage(entry, path), kCoverageRead);
        atlas.entries.push_back(std::move(entry));
    }

    bool Choose(f64 latitude, f64 longitude) {
        atlas.chosen = -1;
        return ChooseAtlasMap(atlas, latitude * kRadiansPerDegree, longitude * kRadiansPerDegree);
    }

    test::TempDir dir;
    CoverageArray atlas;
};

TEST_F(Atlas, ReadsTheRingInArcseconds) {
    CoverageEntry entry;
    const std::filesystem::path path = MakeMap("region", {47.3, 9.4, 47.0, 9.7}, 200000);
    ASSERT_EQ(ReadMapCoverage(entry, path), kCoverageRead);
    EXPECT_EQ(entry.scale, 200000);
    EXPECT_EQ(entry.path, path);
    ASSERT_EQ(entry.points.size(), 6u);
    // The reversed line continues the ring from where the first one ended.
    EXPECT_NEAR(entry.points[3].x, ToArcseconds(47.0 * kRadiansPerDegree), 2);
    EXPECT_NEAR(entry.points[3].y, ToArcseconds(9.7 * kRadiansPerDegree), 2);
    EXPECT_NEAR(entry.points[4].y, ToArcseconds(9.4 * kRadiansPerDegree), 2);
    EXPECT_NEAR(entry.maxLatitude, 47.3 * 3600, 2);
    EXPECT_NEAR(entry.minLongitude, 9.4 * 3600, 2);

    // The Catalog may name the cell in other letters than the archive does.
    CoverageEntry line;
    ASSERT_EQ(
        ReadMapCoverage(line, MakeMap("line", {47.3, 9.4, 47.0, 9.7}, 5000, false, false, "COVER")),
        kCoverageRead);
    EXPECT_EQ(line.points.size(), 5u);
}

TEST_F(Atlas, UnusableMapsAreRefused) {
    CoverageEntry entry;
    EXPECT_EQ(ReadMapCoverage(entry, dir.path() / "none.qmf"), kCoverageNotArchive);
    // A FIFO would hold the program until someone wrote to it.
    ASSERT_EQ(mkfifo((dir.path() / "fifo.qmf").c_str(), 0600), 0);
    EXPECT_EQ(ReadMapCoverage(entry, dir.path() / "fifo.qmf"), kCoverageNotArchive);
    const std::string noCoverage = "#scale:1000\n";
    ASSERT_TRUE(cellwriter::WriteZipArchive(
        dir.path() / "plain.qmf", {{"Catalog", {noCoverage.begin(), noCoverage.end()}, false}}));
    EXPECT_EQ(ReadMapCoverage(entry, dir.path() / "plain.qmf"), kCoverageMissing);
    EXPECT_EQ(ReadMapCoverage(entry, MakeMap("wide", {47.3, 9.4, 47.0, 9.7}, 5000, false, true)),
              kCoverageMissing);
}

TEST_F(Atlas, MemoryThatRunsOutReadsNoRing) {
    const std::filesystem::path path = MakeMap("region", {47.3, 9.4, 47.0, 9.7}, 200000);
    CoverageEntry entry;
    const int allocations = [&] {
        const test::ScriptedHeap counting(0, false);
        EXPECT_EQ(ReadMapCoverage(entry, path), kCoverageRead);
        return counting.attempts;
    }();
    ASSERT_GT(allocations, 1);
    for (int grants = 0; grants < allocations; ++grants) {
        const test::ErrorLogCapture log;
        CoverageEntry refused;
        {
            const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false, grants);
            EXPECT_EQ(ReadMapCoverage(refused, path), kCoverageNoMemory) << grants;
        }
        SetOutOfMemory(false);
        EXPECT_TRUE(refused.points.empty()) << grants;
        EXPECT_TRUE(refused.path.empty()) << grants;
    }
}

TEST_F(Atlas, OneMapIsNeverSwitched) {
    AddToAtlas(MakeMap("only", {47.3, 9.4, 47.0, 9.7}, 200000));
    atlas.current = 0;
    EXPECT_FALSE(Choose(47.1, 9.5));
    EXPECT_FALSE(Choose(40.0, 9.5));
    atlas.current = -1;
    EXPECT_FALSE(Choose(47.1, 9.5));
}

TEST_F(Atlas, DetailWhereItCoversAndTheRegionElsewhere) {
    AddToAtlas(MakeMap("region", {47.3, 9.4, 47.0, 9.7}, 200000));
    AddToAtlas(MakeMap("town", {47.2, 9.5, 47.1, 9.6}, 10000));
    atlas.current = 0;
    ASSERT_TRUE(Choose(47.15, 9.55));
    EXPECT_EQ(atlas.chosen, 1);
    EXPECT_FALSE(Choose(47.25, 9.45));  // the region is already the best there

    atlas.current = 1;
    EXPECT_FALSE(Choose(47.15, 9.55));
    ASSERT_TRUE(Choose(47.25, 9.45));
    EXPECT_EQ(atlas.chosen, 0);
    // The open map's own boundary counts as outside it.
    const CoverageEntry& town = atlas.entries[1];
    atlas.chosen = -1;
    ASSERT_TRUE(ChooseAtlasMap(atlas, town.points[0].x / 206264.80624709636,
                               town.points[0].y / 206264.80624709636));
    EXPECT_EQ(atlas.chosen, 0);
}

TEST_F(Atlas, EqualScalesChooseTheEarlierMap) {
    AddToAtlas(MakeMap("region", {47.3, 9.4, 47.0, 9.7}, 200000));
    AddToAtlas(MakeMap("a", {47.2, 9.5, 47.1, 9.6}, 10000));
    AddToAtlas(MakeMap("b", {47.25, 9.45, 47.05, 9.65}, 10000));
    atlas.current = 0;
    ASSERT_TRUE(Choose(47.15, 9.55));
    EXPECT_EQ(atlas.chosen, 1);
    atlas.Free();
    EXPECT_TRUE(atlas.entries.empty());
    EXPECT_EQ(atlas.current, -1);
}

}  // namespace
}  // namespace mv
