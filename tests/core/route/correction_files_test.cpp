#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/map/cells/chart.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/support/alloc.h"
#include "core/route/correction_files.h"
#include "core/route/no_turn_pairs.h"
#include "core/route/road_edits.h"
#include "core/route/road_objects.h"
#include "core/route/router.h"
#include "core/route/update_file.h"
#include "support/file_contents.h"
#include "support/manual_clock.h"
#include "support/road_edit_map.h"
#include "support/route_fixtures.h"

namespace mv {
namespace {

using test::kBowLine;
using test::kOneWayLine;
using test::kSlowLine;
using test::kStoppedLine;
using test::kStraightLine;

// Little-endian file bytes assembled by hand.
class FileBytes {
public:
    FileBytes& U32(u32 value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i)));
        return *this;
    }
    FileBytes& I16(i16 value) {
        bytes.push_back(static_cast<char>(value));
        bytes.push_back(static_cast<char>(static_cast<u16>(value) >> 8));
        return *this;
    }
    std::span<const u8> Span() const {
        return {reinterpret_cast<const u8*>(bytes.data()), bytes.size()};
    }
    std::string bytes;
};

UpdateFileResult Parse(const FileBytes& file, UpdateFile& out, std::optional<u16> mapId = 3) {
    return ParseUpdateFile(file.Span(), mapId, true, out);
}

std::vector<u32> Entries(const EngineVector<u32>& entries) {
    return {entries.begin(), entries.end()};
}

using test::GraphState;
using test::TurnClosed;

// Every collection in one list: speeds, no-turn removed count and entries, one-ways.
std::vector<u32> Collected(jContext& context) {
    EngineVector<u32> speeds{MV_ALLOC_TAG}, noTurns{MV_ALLOC_TAG}, oneWays{MV_ALLOC_TAG};
    u32 removed = 0;
    EXPECT_TRUE(CollectSpeedEdits(context, speeds));
    EXPECT_TRUE(CollectNoTurnEdits(context, noTurns, removed));
    EXPECT_TRUE(CollectOneWayEdits(context, oneWays));
    // Speeds sorted: their order follows the edges.
    std::vector<u32> all(speeds.begin(), speeds.end());
    std::sort(all.begin(), all.end());
    all.push_back(removed);
    all.insert(all.end(), noTurns.begin(), noTurns.end());
    all.insert(all.end(), oneWays.begin(), oneWays.end());
    return all;
}

TEST(UpdateFileParse, HandAssembledVersions) {
    UpdateFile file;
    // Version 1: no identifier, no R; every pair flips.
    const FileBytes v1 = FileBytes()
                             .U32(1)
                             .U32(1)
                             .U32(kSlowLine << 8 | 20)
                             .U32(2)
                             .U32(kSlowLine)
                             .U32(kStraightLine)
                             .U32(1)
                             .U32(kOneWayLine << 8 | 3)
                             .U32(20071103);
    ASSERT_EQ(Parse(v1, file), UpdateFileResult::Read);
    EXPECT_EQ(file.version, 1u);
    EXPECT_FALSE(file.mapId);
    EXPECT_EQ(Entries(file.speeds), (std::vector<u32>{kSlowLine << 8 | 20}));
    EXPECT_EQ(Entries(file.noTurns), (std::vector<u32>{kSlowLine, kStraightLine}));
    EXPECT_EQ(file.removed, 0u);
    EXPECT_EQ(Entries(file.oneWays), (std::vector<u32>{kOneWayLine << 8 | 3}));
    EXPECT_EQ(file.date, 20071103u);

    // Version 2: R after nB; no date.
    const FileBytes v2 = FileBytes().U32(2).U32(0).U32(4).U32(2).U32(1).U32(2).U32(3).U32(4).U32(0);
    ASSERT_EQ(Parse(v2, file), UpdateFileResult::Read);
    EXPECT_EQ(file.removed, 2u);
    EXPECT_EQ(Entries(file.noTurns), (std::vector<u32>{1, 2, 3, 4}));
    EXPECT_FALSE(file.date);

    // Version 3: the identifier; nB = 0 has no R.
    const FileBytes v3 = FileBytes().U32(3).I16(3).U32(0).U32(0).U32(1).U32(5 << 8 | 1).U32(7);
    ASSERT_EQ(Parse(v3, file), UpdateFileResult::Read);
    EXPECT_EQ(file.mapId, 3);
    EXPECT_EQ(Entries(file.oneWays), (std::vector<u32>{5 << 8 | 1}));
    EXPECT_EQ(file.date, 7u);
    EXPECT_EQ(Parse(v3, file, 4), UpdateFileResult::OtherMap);
    EXPECT_EQ(Parse(v3, file, std::nullopt), UpdateFileResult::Read);
    const FileBytes anyMap = FileBytes().U32(3).I16(-1).U32(0).U32(0).U32(0);
    EXPECT_EQ(Parse(anyMap, file, 4), UpdateFileResult::Read);
}

TEST(UpdateFileParse, RefusesWhatItsBytesCannotHold) {
    const struct {
        const char* what;
        FileBytes bytes;
        UpdateFileResult result;
    } cases[] = {
        {"version 0", FileBytes().U32(0).U32(0).U32(0).U32(0), UpdateFileResult::Bad},
        {"version 4", FileBytes().U32(4).I16(3).U32(0).U32(0).U32(0), UpdateFileResult::Bad},
        {"odd nB", FileBytes().U32(1).U32(0).U32(1).U32(5).U32(0), UpdateFileResult::Short},
        {"odd R", FileBytes().U32(2).U32(0).U32(2).U32(1).U32(1).U32(2).U32(0),
         UpdateFileResult::Short},
        {"R above nB", FileBytes().U32(2).U32(0).U32(2).U32(4).U32(1).U32(2).U32(0),
         UpdateFileResult::Short},
        {"nA of all ones", FileBytes().U32(1).U32(0xFFFFFFFF).U32(0), UpdateFileResult::Short},
        {"nB of all ones", FileBytes().U32(1).U32(0).U32(0xFFFFFFFE).U32(0),
         UpdateFileResult::Short},
        {"nC of all ones", FileBytes().U32(1).U32(0).U32(0).U32(0xFFFFFFFF),
         UpdateFileResult::Short},
    };
    // No count may turn into an allocation before the bytes are there.
    SetHeapRefusal([](u32 bytes) { return bytes > 4096; });
    for (const auto& c : cases) {
        UpdateFile file;
        EXPECT_EQ(Parse(c.bytes, file), c.result) << c.what;
    }
    SetHeapRefusal(nullptr);
    EXPECT_FALSE(IsOutOfMemory());
}

TEST(UpdateFileParse, AWrittenFileReadsBackEqual) {
    UpdateFile file;
    file.mapId = 12;
    file.speeds.assign({1 << 8 | 5, 2 << 8 | 7 | kSpeedForwardOnly});
    file.noTurns.assign({1, 2, 3, 4 + kFarEndMark});
    file.removed = 2;
    file.oneWays.assign({9 << 8 | 2});
    file.date = 20261212;
    EngineVector<char> bytes{MV_ALLOC_TAG};
    WriteUpdateFile(file, bytes);
    UpdateFile read;
    ASSERT_EQ(
        ParseUpdateFile({reinterpret_cast<const u8*>(bytes.data()), bytes.size()}, 12, true, read),
        UpdateFileResult::Read);
    EXPECT_EQ(read.version, 3u);
    EXPECT_EQ(read.mapId, 12);
    EXPECT_EQ(Entries(read.speeds), Entries(file.speeds));
    EXPECT_EQ(Entries(read.noTurns), Entries(file.noTurns));
    EXPECT_EQ(read.removed, 2u);
    EXPECT_EQ(Entries(read.oneWays), Entries(file.oneWays));
    EXPECT_EQ(read.date, file.date);
}

class CorrectionFiles : public ::testing::Test {
protected:
    void SetUp() override { clock.utc = {2026, 12, 12, 21, 0, 0, 0}; }

    jContext& Context() { return *map.context; }
    jRouter& Router() { return *map.router; }
    // The map's restriction objects that still restrict.
    u32 LiveRestrictions() const {
        u32 count = 0;
        for (u32 f = 1; f < map.chart->FeatureCount(); ++f) {
            const auto object = GetFeatureObject(map.chart->GetFeature(f));
            if (object && GetRoadLinkType(*object) == kLinkNoTurn) ++count;
        }
        return count;
    }

    test::ManualClock clock;
    test::RoadEditMap map;
};

TEST_F(CorrectionFiles, SavedEditsLoadIntoAFreshGraph) {
    SetRoadSpeedClasses(Context(), kSlowLine, 60, 60);
    SetRoadSpeedClasses(Context(), kStoppedLine, 10, -1);
    SetRoadOneWay(Context(), kOneWayLine, 3);
    ToggleNoTurn(Context(), kSlowLine, kStraightLine);
    ToggleNoTurn(Context(), kStraightLine, kBowLine);
    const std::vector<u8> edited = GraphState(Router());
    const std::vector<u32> collected = Collected(Context());
    const auto path = map.File("user.upd");
    ASSERT_EQ(SaveRoadEdits(Context(), 3, path), 1);
    EXPECT_EQ(ReadUpdateFileStamp(3, path), 20261212);

    map.Reopen();
    ASSERT_NE(GraphState(Router()), edited);
    i64 date = 5;
    ASSERT_EQ(LoadRoadEdits(Context(), 3, path, false, &date), 1);
    EXPECT_EQ(date, 20261212);
    EXPECT_EQ(GraphState(Router()), edited);
    EXPECT_EQ(Collected(Context()), collected);

    // Another map's file changes nothing.
    map.Reopen();
    const std::vector<u8> fresh = GraphState(Router());
    EXPECT_EQ(LoadRoadEdits(Context(), 4, path, false, &date), 0);
    EXPECT_EQ(ReadUpdateFileStamp(4, path), 0);
    EXPECT_EQ(GraphState(Router()), fresh);
    EXPECT_EQ(LoadRoadEdits(Context(), 3, map.File("missing.upd"), false, nullptr), 0);
}

// An empty correction file for any map, dated, followed by `size` bytes in all: a sparse tail of
// zeros, which the format reads as nothing more.
void WriteEmptyEditsOfSize(const std::filesystem::path& path, std::uintmax_t size) {
    const u8 header[] = {
        3, 0, 0, 0, 0xff, 0xff, 0,    0,    0,    0,   0, 0,
        0, 0, 0, 0, 0,    0,    0x5c, 0x29, 0x35, 0x01};  // version 3, map -1, no entries, 20261212
    test::WriteFile(path, std::string_view(reinterpret_cast<const char*>(header), sizeof header));
    std::filesystem::resize_file(path, size);
}

// A correction file is a few hundred bytes: one past any sensible size is refused before a byte
// of it is read, and a FIFO in its place is no file and holds nothing up.
TEST_F(CorrectionFiles, FilesOfNoSensibleSizeAndFifosAreRefusedUnread) {
    struct Case {
        const char* name;
        std::uintmax_t size;  // 0: a FIFO
        i32 loaded;
        i64 stamp;
    };
    const Case cases[] = {
        {"largest.upd", std::uintmax_t{16} << 20, 1, 20261212},
        {"one_more.upd", (std::uintmax_t{16} << 20) + 1, 0, 0},
        {"huge.upd", std::uintmax_t{64} << 20, 0, 0},
        {"fifo.upd", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto path = map.File(c.name);
        if (c.size == 0) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else {
            WriteEmptyEditsOfSize(path, c.size);
        }
        EXPECT_EQ(ReadUpdateFileStamp(3, path), c.stamp) << c.name;
        i64 date = 5;
        EXPECT_EQ(LoadRoadEdits(Context(), 3, path, false, &date), c.loaded) << c.name;
        EXPECT_EQ(date, c.loaded == 1 ? c.stamp : -1) << c.name;
    }
}

TEST_F(CorrectionFiles, AFailedSaveLeavesTheOldFile) {
    const auto path = map.File("user.upd");
    test::WriteFile(path, "old");
    SetRoadOneWay(Context(), kOneWayLine, 3);
    SetHeapRefusal([](u32) { return true; });
    EXPECT_EQ(SaveRoadEdits(Context(), 3, path), 0);
    SetHeapRefusal(nullptr);
    SetOutOfMemory(false);
    EXPECT_EQ(test::ReadFile(path), "old");
    EXPECT_EQ(SaveRoadEdits(Context(), 3, map.File("no/such/folder/user.upd")), 0);
}

TEST_F(CorrectionFiles, TheLastDateOfAllIsADateNotAMissingOne) {
    const auto path = map.File("late.upd");
    test::WriteFile(path, FileBytes().U32(3).I16(3).U32(0).U32(0).U32(0).U32(0xffffffff).bytes);
    EXPECT_EQ(ReadUpdateFileStamp(3, path), 0xffffffff);
    i64 date = 5;
    ASSERT_EQ(LoadRoadEdits(Context(), 3, path, false, &date), 1);
    EXPECT_EQ(date, 0xffffffff);
}

TEST_F(CorrectionFiles, AFileCutAnywhereIsRefusedOrLosesOnlyItsDate) {
    const FileBytes whole = FileBytes()
                                .U32(3)
                                .I16(3)
                                .U32(1)
                                .U32(kSlowLine << 8 | 90)
                                .U32(2)
                                .U32(0)
                                .U32(kSlowLine)
                                .U32(kStraightLine)
                                .U32(1)
                                .U32(kOneWayLine << 8 | 3)
                                .U32(20250101);
    const std::size_t arraysEnd = whole.bytes.size() - 4;
    const std::vector<u8> fresh = GraphState(Router());
    const auto path = map.File("cut.upd");
    std::vector<u8> applied;
    for (std::size_t size = 0; size <= whole.bytes.size(); ++size) {
        SCOPED_TRACE(size);
        test::WriteFile(path, std::string_view(whole.bytes).substr(0, size));
        i64 date = 5;
        const i32 result = LoadRoadEdits(Context(), 3, path, false, &date);
        const i64 stamp = ReadUpdateFileStamp(3, path);
        if (size < arraysEnd) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(date, -1);
            EXPECT_EQ(stamp, 0);
            EXPECT_EQ(GraphState(Router()), fresh);
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_EQ(date, size == whole.bytes.size() ? 20250101 : 0);
        EXPECT_EQ(stamp, size == whole.bytes.size() ? 20250101 : -1);
        EXPECT_NE(GraphState(Router()), fresh);
        if (applied.empty()) applied = GraphState(Router());
        EXPECT_EQ(GraphState(Router()), applied);
        map.Reopen();
    }
}

TEST_F(CorrectionFiles, AVersionOneFileAppliedTwiceRestoresTheMap) {
    const FileBytes flip = FileBytes()
                               .U32(1)
                               .U32(0)
                               .U32(4)
                               .U32(kSlowLine)
                               .U32(kStraightLine)
                               .U32(1)
                               .U32(kSlowLine)
                               .U32(0);
    const auto path = map.File("flip.upd");
    test::WriteFile(path, flip.bytes);
    const std::vector<u8> fresh = GraphState(Router());
    ASSERT_EQ(LoadRoadEdits(Context(), 3, path, false, nullptr), 1);
    EXPECT_NE(GraphState(Router()), fresh);
    ASSERT_EQ(LoadRoadEdits(Context(), 3, path, false, nullptr), 1);
    EXPECT_EQ(GraphState(Router()), fresh);
}

TEST_F(CorrectionFiles, EntriesNamingWhatTheChartHasNotAreSkipped) {
    const u32 lines = Router().LineCount();
    const FileBytes hostile =
        FileBytes()
            .U32(3)
            .I16(-1)
            .U32(6)
            .U32(0 << 8 | 10)                                                   // line 0
            .U32(lines << 8 | 10)                                               // beyond the chart
            .U32(kSlowLine << 8 | 200)                                          // class above 127
            .U32(kSlowLine << 8 | 10 | kSpeedForwardOnly | kSpeedBackwardOnly)  // both bits
            .U32(kStoppedLine << 8 | 77 | kSpeedForwardOnly)                    // kept
            .U32(kSlowLine << 8 | 127)                                          // kept
            .U32(6)
            .U32(2)
            .U32(kStraightLine)
            .U32(kBowLine + kFarEndMark)  // kept: removed
            .U32(0)
            .U32(kStraightLine)  // from line 0
            .U32(kSlowLine)
            .U32(lines + kFarEndMark)  // to beyond the chart
            .U32(3)
            .U32(kOneWayLine << 8 | 0)  // code 0
            .U32(kOneWayLine << 8 | 4)  // code 4
            .U32(lines << 8 | 1);       // beyond the chart
    const auto path = map.File("hostile.upd");
    test::WriteFile(path, hostile.bytes);
    ASSERT_EQ(LoadRoadEdits(Context(), 3, path, true, nullptr), 1);
    i32 forward = -1, backward = -1;
    GetRoadSpeedClasses(Context(), kStoppedLine, forward, backward);
    EXPECT_EQ(forward, 77);
    EXPECT_EQ(backward, 0);
    GetRoadSpeedClasses(Context(), kSlowLine, forward, backward);
    EXPECT_EQ(forward, 127);
    EXPECT_EQ(GetRoadOneWay(Context(), kOneWayLine), 1);
    // The restriction at F is removed, and 127 both ways stays out of the edit list, where it
    // would read as a code.
    EXPECT_EQ(map.chart->roadEdits.size(), 0u);
    EXPECT_EQ(
        Collected(Context()),
        (std::vector<u32>{kSlowLine << 8 | 127, kStoppedLine << 8 | 77 | kSpeedForwardOnly, 0}));
}

TEST_F(CorrectionFiles, ProductCorrectionsBecomeTheMapsOwnState) {
    const u32 objects = LiveRestrictions();
    // Removed: the restriction at F (a single-pair object) and the doubled one from 4 onto 7.
    // Added: from 6 onto 7, from 1 onto 4. Both-ways speeds and one-way rules go to the edit
    // list; a speed with a direction bit only to the graph.
    const FileBytes product = FileBytes()
                                  .U32(3)
                                  .I16(3)
                                  .U32(3)
                                  .U32(kStoppedLine << 8 | 45)
                                  .U32(1 << 8 | 20 | kSpeedBackwardOnly)
                                  .U32(kBowLine << 8 | 125)
                                  .U32(8)
                                  .U32(4)
                                  .U32(kStraightLine)
                                  .U32(kBowLine + kFarEndMark)
                                  .U32(kSlowLine)
                                  .U32(kStraightLine)
                                  .U32(kStoppedLine)
                                  .U32(kStraightLine)
                                  .U32(1)
                                  .U32(kSlowLine)
                                  .U32(1)
                                  .U32(kOneWayLine << 8 | 3)
                                  .U32(20250505);
    const auto path = map.File("prod.upd");
    test::WriteFile(path, product.bytes);
    i64 date = 0;
    ASSERT_EQ(LoadRoadEdits(Context(), 3, path, true, &date), 1);
    EXPECT_EQ(date, 20250505);
    EXPECT_EQ(map.chart->roadEdits.size(), 2u);
    EXPECT_TRUE(TurnClosed(Router(), kStoppedLine, kStraightLine));
    EXPECT_TRUE(TurnClosed(Router(), 1, kSlowLine));
    EXPECT_FALSE(TurnClosed(Router(), kSlowLine, kStraightLine));
    EXPECT_FALSE(TurnClosed(Router(), kStraightLine, -static_cast<i32>(kBowLine)));
    // Three objects of one pair named removed restrictions: two reused, one disabled, and the
    // cell has no object more.
    EXPECT_EQ(LiveRestrictions(), objects - 1);
    // Only what the edit list leaves out is collected as the user's.
    EXPECT_EQ(Collected(Context()),
              (std::vector<u32>{kBowLine << 8 | 125, 1 << 8 | 20 | kSpeedBackwardOnly, 0}));

    // The resets go back to the map with its corrections.
    SetRoadSpeedClasses(Context(), kStoppedLine, 5, 5);
    SetRoadOneWay(Context(), kOneWayLine, 1);
    ToggleNoTurn(Context(), kStoppedLine, kStraightLine);
    ResetSpeedEdits(Context());
    ResetOneWayEdits(Context());
    ResetNoTurnEdits(Context());
    EXPECT_EQ(Collected(Context()), std::vector<u32>{0});
    EXPECT_TRUE(TurnClosed(Router(), kStoppedLine, kStraightLine));
    EXPECT_EQ(GetRoadOneWay(Context(), kOneWayLine), 3);
    i32 forward = 0, backward = 0;
    GetRoadSpeedClasses(Context(), kStoppedLine, forward, backward);
    EXPECT_EQ(forward, 45);
    EXPECT_EQ(backward, 45);
}

}  // namespace
}  // namespace mv
