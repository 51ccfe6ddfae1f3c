#include "net/monitoring_merge.h"

#include <gtest/gtest.h>

#include <vector>

namespace mv {
namespace {

constexpr FileTime kMergeMinute = 600'000'000;
// 2013-06-01 00:30 UTC; times below are minutes after it.
constexpr FileTime kMergeDay = 130145202000000000;

FileTime At(u32 minutes) {
    return kMergeDay + minutes * kMergeMinute;
}

std::vector<TrackPoint> MergePoints(std::initializer_list<u32> minutes, double longitude = 9.5) {
    std::vector<TrackPoint> points;
    for (const u32 minute : minutes)
        points.push_back({longitude, 47.0, At(minute)});
    return points;
}

MonitoringStoredTrack Stored(u32 id, std::vector<TrackPoint> points, bool shown = true) {
    MonitoringStoredTrack track;
    track.id = id;
    track.points = std::move(points);
    track.shown = shown;
    return track;
}

MonitoringTrack Received(u32 id, std::vector<TrackPoint> points) {
    MonitoringTrack track;
    track.id = id;
    track.points = std::move(points);
    return track;
}

struct RequestCase {
    const char* name;
    std::vector<TrackPoint> points;
    u32 lengthMinutes;
    FileTime now;
    FileTime from, to;
};

class TrackRequest : public testing::TestWithParam<RequestCase> {};

TEST_P(TrackRequest, AsksForTheLengthOrCatchesUpFromTheNewestPoint) {
    const RequestCase& c = GetParam();
    const std::vector<MonitoringStoredTrack> store{Stored(3, {}, false), Stored(7, c.points)};
    const std::vector<MonitoringTrackRequest> requests =
        BuildTrackRequests(store, c.lengthMinutes, c.now);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 7u);
    EXPECT_EQ(requests[0].from, c.from);
    EXPECT_EQ(requests[0].to, c.to);
    EXPECT_EQ(requests[0].oldest, c.points.empty() ? 0 : c.points.front().time);
    EXPECT_EQ(requests[0].newest, c.points.empty() ? 0 : c.points.back().time);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrackRequest,
    testing::Values(
        RequestCase{"CatchUp", MergePoints({540, 600, 630}), 60, At(645), At(630), At(645)},
        RequestCase{"ShorterThanTheLength", MergePoints({600, 630}), 60, At(645), 36'000'000'000,
                    0},
        RequestCase{"NewestTooOld", MergePoints({400, 500}), 60, At(645), 60 * kMergeMinute, 0},
        RequestCase{"NoPoints", {}, 0, At(645), 0, 0},
        // D = 0: only a newest point at now itself would catch up.
        RequestCase{"LengthZero", MergePoints({600}), 0, At(645), 0, 0},
        // Now - D stops at 0 rather than wrapping past every time.
        RequestCase{"NowBeforeTheLength",
                    {{1, 1, 5}, {1, 1, 700'000'000}},
                    1,
                    500'000'000,
                    700'000'000,
                    500'000'000}),
    [](const testing::TestParamInfo<RequestCase>& param) { return param.param.name; });

struct MergeCase {
    const char* name;
    std::vector<TrackPoint> stored;
    std::vector<TrackPoint> received;
    u32 lengthMinutes;
    std::vector<TrackPoint> merged;
};

class TrackMerge : public testing::TestWithParam<MergeCase> {};

TEST_P(TrackMerge, KeepsTimeOrderWithoutEqualTimesAndTrimsToTheLength) {
    const MergeCase& c = GetParam();
    std::vector<MonitoringStoredTrack> store{Stored(7, c.stored)};
    MergeReceivedTracks(store, {Received(7, c.received)}, c.lengthMinutes);
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].points, c.merged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrackMerge,
    testing::Values(
        MergeCase{"Interleaved", MergePoints({600, 620}), MergePoints({610, 630}), 60,
                  MergePoints({600, 610, 620, 630})},
        MergeCase{"AtTheCutoffStays", MergePoints({600, 605}), MergePoints({610}), 5,
                  MergePoints({605, 610})},
        MergeCase{"EqualTimeKeepsTheStored",
                  MergePoints({600}, 1.0),
                  MergePoints({600, 610}, 2.0),
                  60,
                  {{1.0, 47.0, At(600)}, {2.0, 47.0, At(610)}}},
        MergeCase{"NothingReceivedStillTrims", MergePoints({500, 600}), {}, 60, MergePoints({600})},
        MergeCase{"AdoptedAreSortedAndUnique",
                  {},
                  MergePoints({620, 600, 620, 610}),
                  60,
                  MergePoints({600, 610, 620})},
        MergeCase{"LengthZeroKeepsTheNewest", {}, MergePoints({600, 610}), 0, MergePoints({610})},
        // T - D stops at 0: nothing is cut from a track younger than its length.
        MergeCase{"LengthBeyondTheTimes", {{1, 1, 5}}, {{1, 1, 9}}, 1, {{1, 1, 5}, {1, 1, 9}}}),
    [](const testing::TestParamInfo<MergeCase>& param) { return param.param.name; });

TEST(TrackMergeStore, DropsShownTracksTheAnswerLacksAndLeavesHiddenOnes) {
    std::vector<MonitoringStoredTrack> store{Stored(1, MergePoints({600})),
                                             Stored(2, MergePoints({600}), false),
                                             Stored(3, MergePoints({600}))};
    MergeReceivedTracks(store, {Received(3, MergePoints({610})), Received(4, MergePoints({610}))},
                        60);
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store[0].id, 2u);
    EXPECT_EQ(store[0].points, MergePoints({600}));
    EXPECT_EQ(store[1].id, 3u);
    EXPECT_EQ(store[1].points, MergePoints({600, 610}));
}

TEST(TargetMerge, KeepsListedTracksDropsOthersAndAppendsNewOnes) {
    std::vector<MonitoringStoredTrack> store{Stored(1, MergePoints({600})),
                                             Stored(2, MergePoints({600})),
                                             Stored(3, MergePoints({600}), false)};
    std::vector<MonitoringTarget> received(4);
    received[0].id = 3;
    received[1].id = 1;
    received[1].name = u"renamed";
    received[2].id = 5;
    received[2].name = u"New";
    received[3].id = 1;
    MergeReceivedTargets(store, received);
    ASSERT_EQ(store.size(), 4u);
    EXPECT_EQ(store[0].id, 1u);
    EXPECT_TRUE(store[0].name.empty());
    EXPECT_EQ(store[0].points, MergePoints({600}));
    EXPECT_TRUE(store[0].shown);
    EXPECT_EQ(store[1].id, 3u);
    EXPECT_FALSE(store[1].shown);
    // The new target, then the second copy of a target listed twice.
    EXPECT_EQ(store[2].id, 5u);
    EXPECT_EQ(store[2].name, u"New");
    EXPECT_TRUE(store[2].points.empty());
    EXPECT_FALSE(store[2].shown);
    EXPECT_EQ(store[3].id, 1u);
    EXPECT_TRUE(store[3].points.empty());

    MergeReceivedTargets(store, {});
    EXPECT_TRUE(store.empty());
}

// Repeated ids on both sides: each stored track takes the first copy not yet taken of its id,
// in store order, as a search of the answer from its front would.
TEST(TargetMerge, RepeatedIdsAreMatchedCopyByCopyInOrder) {
    std::vector<MonitoringStoredTrack> store{
        Stored(1, MergePoints({600})), Stored(2, MergePoints({600})), Stored(1, MergePoints({610})),
        Stored(1, MergePoints({620}))};
    std::vector<MonitoringTarget> received(4);
    received[0].id = 1;
    received[1].id = 9;
    received[2].id = 1;
    received[3].id = 2;
    MergeReceivedTargets(store, received);
    ASSERT_EQ(store.size(), 4u);
    EXPECT_EQ(store[0].points, MergePoints({600}));
    EXPECT_EQ(store[1].id, 2u);
    EXPECT_EQ(store[2].points, MergePoints({610}));
    EXPECT_EQ(store[3].id, 9u);
}

TEST(TrackMergeStore, StoredTracksOfOneIdAllTakeItsFirstReceivedTrack) {
    std::vector<MonitoringStoredTrack> store{Stored(5, MergePoints({600})),
                                             Stored(5, MergePoints({605}))};
    MergeReceivedTracks(store, {Received(5, MergePoints({610})), Received(5, MergePoints({615}))},
                        60);
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store[0].points, MergePoints({600, 610}));
    EXPECT_EQ(store[1].points, MergePoints({605, 610}));
}

}  // namespace
}  // namespace mv
