#include "net/monitoring_records.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "support/byte_values.h"
#include "support/monitoring_tracks.h"

namespace mv {
namespace {

using test::Bytes;

std::vector<u8> Joined(std::initializer_list<std::vector<u8>> parts) {
    std::vector<u8> bytes;
    for (const auto& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

std::vector<u8> DoubleBytes(double value) {
    std::vector<u8> bytes;
    CMemFileEx file;
    ImageWriter(file).WriteQword(std::bit_cast<u64>(value));
    return file.bytes;
}

template <typename Record>
std::vector<u8> Written(const Record& record) {
    CMemFileEx file;
    ImageWriter image(file);
    record.Serialize(image);
    return file.bytes;
}

const std::vector<u8> kCarTarget = Bytes({7, 0, 0, 0, 3, 0, 0, 0, 'C', 0, 'a', 0, 'r', 0});

using test::StoredTrack;

TEST(MonitoringRecords, AreWrittenInTheByteFormsOfTheExamples) {
    EXPECT_EQ(Written(TrackPoint{30.0, 60.0, 0x0000000100000002ull}),
              Joined({DoubleBytes(30.0), DoubleBytes(60.0), Bytes({1, 0, 0, 0, 2, 0, 0, 0})}));
    MonitoringTarget car;
    car.id = 7;
    car.name = u"Car";
    EXPECT_EQ(Written(car), kCarTarget);
    CMemFileEx empty;
    ImageWriter emptyImage(empty);
    SerializeList(std::vector<MonitoringTarget>{}, emptyImage);
    EXPECT_EQ(empty.bytes, Bytes({0, 0, 0, 0}));
    EXPECT_EQ(Written(StoredTrack(7, u"Car", {}, true)),
              Joined({kCarTarget, Bytes({0, 0, 0, 0, 1, 0, 0, 0})}));
    MonitoringTrackRequest request;
    request.id = 9;
    request.from = 0x0102030405060708ull;
    request.to = 1;
    request.oldest = 0x100000000ull;
    request.newest = 0;
    EXPECT_EQ(Written(request), Bytes({9, 0, 0, 0, 4, 3, 2, 1, 8, 7, 6, 5, 0, 0, 0, 0, 1, 0,
                                       0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(MonitoringRecords, ReadBackWhatTheyWrite) {
    const MonitoringStoredTrack track = StoredTrack(
        0xFFFFFFFF, u"Грузовик", {{9.5, 47.1, 1}, {-0.5, -33.25, 0xFFFFFFFFFFFFFFFFull}}, false);
    const std::vector<u8> bytes = Written(track);
    ImageReader reader(bytes);
    MonitoringStoredTrack read = StoredTrack(1, u"old", {{1, 1, 1}}, true);
    ASSERT_TRUE(read.Serialize(reader));
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(read.id, track.id);
    EXPECT_EQ(read.name, track.name);
    EXPECT_EQ(read.points, track.points);
    EXPECT_FALSE(read.shown);
}

TEST(MonitoringRecords, ANameEndsAtItsFirstZeroUnitAndTheRecordGoesOnAfterAllItsUnits) {
    const std::vector<u8> bytes =
        Bytes({7, 0, 0, 0, 4, 0, 0, 0, 'C', 0, 0, 0, 'a', 0, 'r', 0, 0, 0, 0, 0, 5, 0, 0, 0});
    ImageReader reader(bytes);
    MonitoringStoredTrack track;
    ASSERT_TRUE(track.Serialize(reader));
    EXPECT_EQ(track.name, u"C");
    EXPECT_TRUE(track.points.empty());
    EXPECT_TRUE(track.shown);
    EXPECT_EQ(reader.Remaining(), 0u);
    // Any flag but 0 is shown, and shown is written back as 1.
    EXPECT_EQ(Written(track), Bytes({7, 0, 0, 0, 1, 0, 0, 0, 'C', 0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

struct CutCase {
    const char* name;
    std::vector<u8> bytes;
};

class MonitoringRecordCut : public testing::TestWithParam<CutCase> {};

TEST_P(MonitoringRecordCut, FailsWithoutTakingMoreThanTheBytesThere) {
    ImageReader reader(GetParam().bytes);
    MonitoringStoredTrack track;
    EXPECT_FALSE(track.Serialize(reader));
    EXPECT_TRUE(reader.Failed());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MonitoringRecordCut,
    testing::Values(
        CutCase{"NoId", Bytes({7, 0})},
        CutCase{"NameLongerThanTheImage", Bytes({7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'C', 0})},
        CutCase{"PointCountAboveThePoints", Joined({kCarTarget, Bytes({0xFF, 0xFF, 0xFF, 0xFF})})},
        CutCase{"HalfAPoint",
                Joined({kCarTarget, Bytes({1, 0, 0, 0}), DoubleBytes(1.0), DoubleBytes(2.0)})},
        CutCase{"NoFlag", Joined({kCarTarget, Bytes({0, 0, 0, 0})})}),
    [](const testing::TestParamInfo<CutCase>& param) { return param.param.name; });

TEST(MonitoringLists, LoadingAppendsTheElementsReadWholeBeforeADamage) {
    std::vector<MonitoringStoredTrack> tracks;
    for (u32 id = 1; id <= 4; ++id)
        tracks.push_back(StoredTrack(id, u"T", {{1.0, 2.0, id}}, id % 2 == 0));
    CMemFileEx file;
    ImageWriter writer(file);
    SerializeList(tracks, writer);
    file.bytes.resize(file.bytes.size() - 3);
    // An absurd count changes nothing: the elements there are read, the first missing byte ends it.
    file.bytes[0] = 0xFF;
    file.bytes[1] = 0xFF;

    std::vector<MonitoringStoredTrack> loaded{StoredTrack(99, u"kept", {}, false)};
    ImageReader reader(file.bytes);
    EXPECT_FALSE(SerializeList(loaded, reader));
    ASSERT_EQ(loaded.size(), 4u);
    EXPECT_EQ(loaded[0].id, 99u);
    for (u32 id = 1; id <= 3; ++id) {
        EXPECT_EQ(loaded[id].id, id);
        EXPECT_EQ(loaded[id].shown, id % 2 == 0);
        EXPECT_EQ(loaded[id].points, (std::vector<TrackPoint>{{1.0, 2.0, id}}));
    }
}

}  // namespace
}  // namespace mv
