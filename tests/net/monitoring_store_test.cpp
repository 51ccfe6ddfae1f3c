#include "net/monitoring_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

std::vector<MonitoringStoredTrack> FourTracks() {
    std::vector<MonitoringStoredTrack> tracks;
    for (u32 id = 1; id <= 4; ++id) {
        MonitoringStoredTrack track;
        track.id = id;
        track.name = u"Car " + std::u16string(id, u'+');
        track.points = {{9.5, 47.1, 100 * id}, {9.6, 47.2, 100 * id + 1}};
        track.shown = id == 2;
        tracks.push_back(track);
    }
    return tracks;
}

std::vector<u32> Ids(const std::vector<MonitoringStoredTrack>& tracks) {
    std::vector<u32> ids;
    for (const auto& track : tracks)
        ids.push_back(track.id);
    return ids;
}

TEST(MonitoringStore, LiesBesideTheProgramUnderItsName) {
    const test::TempDir home;
    const test::ScopedProgramHome programHome(home.path());
    EXPECT_EQ(MonitoringStorePath().parent_path(), home.path());
    EXPECT_EQ(MonitoringStorePath().extension(), ".mon");
}

TEST(MonitoringStore, KeepsItsTracksBetweenASaveAndALoad) {
    const test::TempDir folder;
    const auto path = folder.path() / "maravel.mon";
    ASSERT_TRUE(SaveMonitoringStore(path, FourTracks()));
    std::vector<MonitoringStoredTrack> loaded;
    LoadMonitoringStore(path, loaded);
    ASSERT_EQ(Ids(loaded), (std::vector<u32>{1, 2, 3, 4}));
    EXPECT_EQ(loaded[3].name, u"Car ++++");
    EXPECT_EQ(loaded[3].points, FourTracks()[3].points);
    EXPECT_TRUE(loaded[1].shown);
    EXPECT_FALSE(loaded[2].shown);
}

TEST(MonitoringStore, CutShortKeepsTheTracksBeforeTheCut) {
    const test::TempDir folder;
    const auto path = folder.path() / "maravel.mon";
    ASSERT_TRUE(SaveMonitoringStore(path, FourTracks()));
    std::string bytes = test::ReadFile(path);
    test::WriteFile(path, bytes.substr(0, bytes.size() - 10));
    std::vector<MonitoringStoredTrack> loaded;
    LoadMonitoringStore(path, loaded);
    EXPECT_EQ(Ids(loaded), (std::vector<u32>{1, 2, 3}));
}

TEST(MonitoringStore, MissingOrAFolderLoadsNothing) {
    const test::TempDir folder;
    std::vector<MonitoringStoredTrack> loaded;
    LoadMonitoringStore(folder.path() / "maravel.mon", loaded);
    LoadMonitoringStore(folder.path(), loaded);
    EXPECT_TRUE(loaded.empty());
}

// The merge and the trim rely on a stored track's order; a store written out of order, as a
// damaged or foreign file may be, is put in order on loading, whether its track is shown or not.
TEST(MonitoringStore, LoadsEachTracksPointsInTimeOrderTheFirstOfEqualTimesKept) {
    const test::TempDir folder;
    const auto path = folder.path() / "maravel.mon";
    std::vector<MonitoringStoredTrack> outOfOrder = FourTracks();
    outOfOrder.resize(2);
    for (MonitoringStoredTrack& track : outOfOrder)
        track.points = {{3.0, 3.0, 30}, {1.0, 1.0, 10}, {2.0, 2.0, 30}, {0.5, 0.5, 5}};
    ASSERT_TRUE(SaveMonitoringStore(path, outOfOrder));
    std::vector<MonitoringStoredTrack> loaded;
    LoadMonitoringStore(path, loaded);
    ASSERT_EQ(Ids(loaded), (std::vector<u32>{1, 2}));
    const std::vector<TrackPoint> inOrder{{0.5, 0.5, 5}, {1.0, 1.0, 10}, {3.0, 3.0, 30}};
    EXPECT_EQ(loaded[0].points, inOrder);
    EXPECT_EQ(loaded[1].points, inOrder);
}

struct StoreSizeCase {
    const char* name;
    std::size_t size;
    std::vector<u32> loadedIds;
};

class MonitoringStoreSize : public testing::TestWithParam<StoreSizeCase> {};

// Whole tracks padded out to the size: past 16 MiB the file is no store and nothing is read.
TEST_P(MonitoringStoreSize, LoadsOnlyUpToTheLargestStore) {
    const test::TempDir folder;
    const auto path = folder.path() / "maravel.mon";
    ASSERT_TRUE(SaveMonitoringStore(path, FourTracks()));
    std::string bytes = test::ReadFile(path);
    bytes.resize(GetParam().size, '\0');
    test::WriteFile(path, bytes);
    std::vector<MonitoringStoredTrack> loaded;
    LoadMonitoringStore(path, loaded);
    EXPECT_EQ(Ids(loaded), GetParam().loadedIds);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, MonitoringStoreSize,
    testing::Values(StoreSizeCase{"AtTheLimit", std::size_t{16} << 20, {1, 2, 3, 4}},
                    StoreSizeCase{"OneBytePast", (std::size_t{16} << 20) + 1, {}}),
    [](const testing::TestParamInfo<StoreSizeCase>& sizeCase) {
        return std::string(sizeCase.param.name);
    });

// What the reader would refuse is never written: the old store stays, and the error log says
// why.
TEST(MonitoringStore, AStoreLargerThanIsReadIsNotWritten) {
    const test::TempDir folder;
    const test::ScopedProgramHome programHome(folder.path());
    const auto path = folder.path() / "maravel.mon";
    ASSERT_TRUE(SaveMonitoringStore(path, FourTracks()));
    const std::string old = test::ReadFile(path);
    // Each point is 24 bytes: this many make the image pass the limit by a few.
    std::vector<MonitoringStoredTrack> large(1);
    large[0].points.resize(kLargestMonitoringStore / 24 + 1);
    EXPECT_FALSE(SaveMonitoringStore(path, large));
    EXPECT_EQ(test::ReadFile(path), old);
    EXPECT_NE(
        test::ReadFile(folder.path() / "net_tests.errors.txt").find("more than a store is read"),
        std::string::npos);
    large[0].points.resize((kLargestMonitoringStore - 20) / 24);
    EXPECT_TRUE(SaveMonitoringStore(path, large));
    std::vector<MonitoringStoredTrack> loaded;
    EXPECT_EQ(LoadMonitoringStore(path, loaded), MonitoringStoreLoad::kWhole);
    ASSERT_EQ(loaded.size(), 1u);
}

TEST(MonitoringStore, AFailedSaveLeavesTheOldStoreWhole) {
    const test::TempDir folder;
    // No temporary file can be made beside a path of the longest length.
    const auto path = test::NoRoomBeside(folder.path());
    std::vector<MonitoringStoredTrack> old = FourTracks();
    old.resize(1);
    CMemFileEx image;
    ImageWriter writer(image);
    SerializeList(old, writer);
    test::WriteFile(path, std::string(image.bytes.begin(), image.bytes.end()));
    EXPECT_FALSE(SaveMonitoringStore(path, FourTracks()));
    std::vector<MonitoringStoredTrack> loaded;
    LoadMonitoringStore(path, loaded);
    EXPECT_EQ(Ids(loaded), (std::vector<u32>{1}));
}

}  // namespace
}  // namespace mv
