#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/zip_writer.h"
#include "core/map/cells/packed_record.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/road_index.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "support/error_log_capture.h"
#include "support/file_contents.h"
#include "support/road_chart.h"
#include "support/routing_context.h"

namespace mv {
namespace {

using test::RoutingContext;

constexpr std::string_view kCatalog =
    "#title:Town\n#loctitle:Stadt\n#copyright:(c) us\n#codepage:1252\n#version:3\n"
    "#subversion:2\n#scale:10000\n1 47.2 9.4 47.0 9.6\n*@roads 47.2 9.4 47.0 9.6 0 0 100\n";
constexpr u32 kJanuary2000 = (20u << 25 | 1u << 21 | 1u << 16);

const RoadIndexHeader kHeader{"Town", "Stadt", "(c) us", 3, 2, 10000, 1252};
constexpr RoadIndexKind kArchive = RoadIndexKind::ArchiveMember;

std::vector<u8> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The graph's bytes: what must survive a trip through an index.
std::vector<u8> GraphBytes(const jRouter& router) {
    const u8* nodes = router.Node(0).bytes;
    const u8* edges = router.Edge(0).bytes;
    std::vector<u8> bytes(nodes, nodes + (router.NodeCount() + 3) * kRoadNodeSize);
    bytes.insert(bytes.end(), edges, edges + (router.EdgeCount() + 129) * kRoadEdgeSize);
    for (u32 line = 0; line < router.LineCount(); ++line) {
        bytes.push_back(router.DirectionCode(line));
        bytes.push_back(router.BackwardSpeedClass(line));
        bytes.push_back(static_cast<u8>(router.FeatureOf(line)));
        bytes.push_back(static_cast<u8>(router.StoredLineLength(line)));
    }
    return bytes;
}

// Holds the size of the files this process writes to `bytes`; a longer write fails instead of
// raising a signal.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*handler)(int);
};

class RoadGraphCache : public ::testing::Test {
protected:
    RoadGraphCache() : roads(cellwriter::WriteCell(test::TJunctionCell().Contents())) {
        chart = test::LoadRoadCell(test::TJunctionCell());
        built.BuildGraph(*chart, {}, {});
        index = Bytes(*WriteRoadIndex(built, kHeader, kArchive));
    }

    std::filesystem::path Map() const { return dir.path() / "town.qmf"; }
    std::filesystem::path Cache() const { return dir.path() / "town.ndx"; }

    void WriteMap(std::optional<u32> indexDate, const std::vector<u8>& indexBytes) {
        std::vector<cellwriter::ZipMember> members = {{"Catalog", Bytes(kCatalog), false},
                                                      {"roads", roads, true, kJanuary2000}};
        if (indexDate) members.push_back({"Router.ndx", indexBytes, true, *indexDate});
        ASSERT_TRUE(cellwriter::WriteZipArchive(Map(), members));
    }

    // Opens the map in a new context and loads its routing chart; the router, or null.
    const jRouter* Load(std::u16string_view mapperDir = u"") {
        context = std::make_unique<RoutingContext>(power);
        std::copy(mapperDir.begin(), mapperDir.end(), context->mapperDir.begin());
        if (context->OpenDocument(platform::Utf8ToUtf16(Map().string())) != 0) return nullptr;
        jCtxChart* routing = context->LoadRoutingChart();
        return routing != nullptr ? context->GetChartRouter(*routing) : nullptr;
    }

    const test::ErrorLogCapture log;
    test::TempDir dir;
    std::vector<u8> roads;
    std::unique_ptr<jChart> chart;
    jRouter built;
    std::vector<u8> index;
    platform::PowerNotifications power;
    std::unique_ptr<RoutingContext> context;
};

TEST_F(RoadGraphCache, ArchiveIndexThenCacheThenBuildInThatOrder) {
    WriteMap(kJanuary2000, index);
    const jRouter* router = Load();
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->Source(), GraphSource::Archive);
    EXPECT_EQ(GraphBytes(*router), GraphBytes(built));
    EXPECT_EQ(router->TurnPenalty(), built.TurnPenalty());
    EXPECT_FALSE(std::filesystem::exists(Cache())) << "no cache while the archive's index holds";

    // Without an index the graph is built and cached; the next load takes the cache.
    WriteMap(std::nullopt, {});
    router = Load();
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->Source(), GraphSource::Built);
    EXPECT_EQ(GraphBytes(*router), GraphBytes(built));
    ASSERT_TRUE(std::filesystem::exists(Cache()));
    router = Load();
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->Source(), GraphSource::Cache);
    EXPECT_EQ(GraphBytes(*router), GraphBytes(built));
}

TEST_F(RoadGraphCache, AStaleIndexIsBuiltAnewAndCachedAnEqualDateHolds) {
    WriteMap(kJanuary2000 - 1, index);
    const jRouter* router = Load();
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->Source(), GraphSource::Built);
    EXPECT_TRUE(std::filesystem::exists(Cache()));
    std::filesystem::remove(Cache());

    WriteMap(kJanuary2000, index);
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(context->GetChartRouter(*context->GetLoadedRoutingChart())->Source(),
              GraphSource::Archive);
}

TEST_F(RoadGraphCache, AMismatchingCacheIsIgnoredAndReplaced) {
    WriteMap(std::nullopt, {});
    RoadIndexHeader other = kHeader;
    other.title = "Village";
    std::ofstream(Cache(), std::ios::binary)
        << *WriteRoadIndex(built, other, RoadIndexKind::CacheFile);
    const jRouter* router = Load();
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->Source(), GraphSource::Built);
    EXPECT_EQ(Load()->Source(), GraphSource::Cache);
}

TEST_F(RoadGraphCache, ADamagedCacheIsRebuiltAndRewritten) {
    WriteMap(std::nullopt, {});
    ASSERT_NE(Load(), nullptr);
    const std::string written = test::ReadFile(Cache());
    ASSERT_FALSE(written.empty());
    // The arrays end the file: edges, two bytes a line, then the lengths and feature numbers.
    const std::size_t lengths = written.size() - 8 * built.LineCount();
    const std::size_t edges =
        lengths - 2 * built.LineCount() - (built.EdgeCount() + kSpareEdges) * kRoadEdgeSize;
    const struct {
        const char* what;
        std::function<void(std::string&)> apply;
    } damages[] = {
        {"every line length 1",
         [&](std::string& b) {
             for (u32 line = 0; line < built.LineCount(); ++line)
                 StoreU32(reinterpret_cast<u8*>(b.data() + lengths + 4 * line), 1);
         }},
        {"the first edge's cost one more", [&](std::string& b) { b[edges + 6] ^= 1; }},
        {"the map's own format",
         [&](std::string& b) { b = *WriteRoadIndex(built, kHeader, kArchive); }},
    };
    for (const auto& damage : damages) {
        std::string bytes = written;
        damage.apply(bytes);
        test::WriteFile(Cache(), bytes);
        const jRouter* router = Load();
        ASSERT_NE(router, nullptr) << damage.what;
        EXPECT_EQ(router->Source(), GraphSource::Built) << damage.what;
        EXPECT_EQ(test::ReadFile(Cache()), written) << damage.what;
    }
}

TEST_F(RoadGraphCache, ACacheWithAnyByteChangedIsRefused) {
    const std::string cache = *WriteRoadIndex(built, kHeader, RoadIndexKind::CacheFile);
    const auto read = [&](std::string_view bytes) {
        MemoryIndexSource source(
            std::span(reinterpret_cast<const u8*>(bytes.data()), bytes.size()));
        jRouter router;
        return ReadRoadIndex(router, *chart, kHeader, source, u"*", RoadIndexKind::CacheFile);
    };
    ASSERT_TRUE(read(cache));
    for (std::size_t at = 0; at < cache.size(); ++at) {
        std::string bytes = cache;
        bytes[at] ^= 0x10;
        EXPECT_FALSE(read(bytes)) << "byte " << at;
    }
}

TEST_F(RoadGraphCache, AFailedWriteLeavesTheOldCache) {
    WriteMap(std::nullopt, {});
    std::ofstream(Cache()) << "old";
    {
        // No file may grow past a few bytes, so the replacement cannot be written whole, even
        // by a user whom permissions do not stop.
        const ScopedFileSizeLimit limit(8);
        ASSERT_NE(Load(), nullptr);
    }
    std::ifstream file(Cache());
    std::string text;
    file >> text;
    EXPECT_EQ(text, "old");
}

TEST(RoadIndexName, FromTheDocumentPath) {
    const struct {
        std::u16string path;
        std::optional<std::string> name;
    } cases[] = {
        {u"/maps/town.qmf.zip", "/maps/town.ndx"},
        {u"/maps/town.QMF.Zip", "/maps/town.ndx"},
        {u"/maps/town.qmf", "/maps/town.ndx"},
        {u"/maps/town.zip", "/maps/town.ndx"},
        {u"/maps/town.qmz", std::nullopt},
        {u"a.qmf", "a.ndx"},
        {u".qmf", std::nullopt},
        // Eight characters are not enough for the double ending: taken for ".zip".
        {u".qmf.zip", ".qmf.ndx"},
        {u"x.qmf.zip", "x.ndx"},
        {u"/" + std::u16string(254, u'a') + u".qmf", "/" + std::string(254, 'a') + ".ndx"},
        {u"/" + std::u16string(255, u'a') + u".qmf", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto name = GetIndexFileName(c.path);
        EXPECT_EQ(name ? std::optional(name->string()) : std::nullopt, c.name)
            << platform::Utf16ToUtf8(c.path);
    }
}

// Changes one part of a valid index.
struct IndexDefect {
    const char* what;
    std::function<void(std::vector<u8>&)> apply;
};

TEST_F(RoadGraphCache, AnIndexThatDoesNotFitIsRefused) {
    // Offsets in the T-junction's index: header 2 + (2 + 5) + (2 + 6) + (2 + 7) + 2 + 2 + 4 + 2,
    // then L, N, E.
    constexpr std::size_t kCounts = 36;
    constexpr std::size_t kNodes = kCounts + 12;
    constexpr std::size_t kEdges = kNodes + (6 + 3) * 12;
    constexpr std::size_t kCodes = kEdges + (9 + 129) * 10;
    constexpr std::size_t kFeatures = kCodes + 4 + 4 + 16;
    ASSERT_EQ(index.size(), kFeatures + 16);
    const auto text = [this](const RoadIndexHeader& header) {
        return Bytes(*WriteRoadIndex(built, header, kArchive));
    };
    const IndexDefect defects[] = {
        {"format 2", [](auto& b) { b[0] = 2; }},
        {"another title",
         [&](auto& b) {
             auto h = kHeader;
             h.title = "Towm";
             b = text(h);
         }},
        {"another loctitle",
         [&](auto& b) {
             auto h = kHeader;
             h.localTitle = "";
             b = text(h);
         }},
        {"another copyright",
         [&](auto& b) {
             auto h = kHeader;
             h.copyright = "c";
             b = text(h);
         }},
        {"another version",
         [&](auto& b) {
             auto h = kHeader;
             h.version = 4;
             b = text(h);
         }},
        {"another subversion",
         [&](auto& b) {
             auto h = kHeader;
             h.subversion = 0;
             b = text(h);
         }},
        {"another scale",
         [&](auto& b) {
             auto h = kHeader;
             h.scale = 5000;
             b = text(h);
         }},
        {"another code page",
         [&](auto& b) {
             auto h = kHeader;
             h.codePage = 1251;
             b = text(h);
         }},
        {"a title longer than its field", [](auto& b) { StoreU16(b.data() + 2, 40); }},
        {"another line count", [](auto& b) { StoreU32(b.data() + kCounts, 5); }},
        {"nodes beyond 19 bits", [](auto& b) { StoreU32(b.data() + kCounts + 4, 0x7fffd); }},
        {"more edges than bytes", [](auto& b) { StoreU32(b.data() + kCounts + 8, 0x10000000); }},
        {"cut short", [](auto& b) { b.resize(b.size() - 1); }},
        {"edges beyond the array", [](auto& b) { StoreU32(b.data() + kNodes + 12 * 7, 9 + 129); }},
        {"a target beyond the nodes", [](auto& b) { StoreU32(b.data() + kEdges + 2, 9); }},
        {"a line beyond the lines", [](auto& b) { b[kEdges + 1] = 4; }},
        {"direction code 4", [](auto& b) { b[kCodes + 1] = 4; }},
        {"speed class 128", [](auto& b) { b[kCodes + 4 + 1] = 128; }},
        {"a feature beyond the features", [](auto& b) { StoreU32(b.data() + kFeatures + 4, 3); }},
        {"a line length not the line's", [](auto& b) { StoreU32(b.data() + kFeatures - 12, 1); }},
    };
    {
        MemoryIndexSource source(index);
        jRouter router;
        ASSERT_TRUE(ReadRoadIndex(router, *chart, kHeader, source, u"*", kArchive));
        EXPECT_EQ(GraphBytes(router), GraphBytes(built));
    }
    for (const IndexDefect& defect : defects) {
        std::vector<u8> bytes = index;
        defect.apply(bytes);
        MemoryIndexSource source(bytes);
        jRouter router;
        EXPECT_FALSE(ReadRoadIndex(router, *chart, kHeader, source, u"*", kArchive)) << defect.what;
        EXPECT_FALSE(router.HasGraph()) << defect.what;
        EXPECT_EQ(router.NodeCount(), 0u) << defect.what;
    }
}

TEST_F(RoadGraphCache, TheMapFolderChoosesWhereTheGraphLives) {
    MemoryIndexSource heap(index);
    jRouter router;
    ASSERT_TRUE(ReadRoadIndex(router, *chart, kHeader, heap, u"*", kArchive));
    EXPECT_EQ(router.Storage(), GraphStorage::Heap);

    MemoryIndexSource anonymous(index);
    ASSERT_TRUE(ReadRoadIndex(router, *chart, kHeader, anonymous, u"", kArchive));
    EXPECT_EQ(router.Storage(), GraphStorage::Anonymous);
    EXPECT_TRUE(router.ScratchFile().empty());

    const std::u16string folder = platform::Utf8ToUtf16(dir.path().string());
    const auto scratch = dir.path() / "~index";
    MemoryIndexSource file(index);
    ASSERT_TRUE(ReadRoadIndex(router, *chart, kHeader, file, folder, kArchive));
    EXPECT_EQ(router.Storage(), GraphStorage::ScratchFile);
    EXPECT_EQ(router.ScratchFile(), scratch);
    EXPECT_TRUE(std::filesystem::exists(scratch));
    EXPECT_EQ(GraphBytes(router), GraphBytes(built));
    router.FreeGraph();
    EXPECT_FALSE(std::filesystem::exists(scratch)) << "the scratch file lives with the mapping";

    MemoryIndexSource unwritable(index);
    ASSERT_TRUE(
        ReadRoadIndex(router, *chart, kHeader, unwritable, u"/nonexistent/folder", kArchive));
    EXPECT_EQ(router.Storage(), GraphStorage::Anonymous);
}

TEST_F(RoadGraphCache, AScratchFileHeldByAnotherProgramIsLeftAlone) {
    const auto scratch = dir.path() / "~index";
    std::ofstream(scratch) << "theirs";
    const int theirs = open(scratch.c_str(), O_RDWR);
    ASSERT_GE(theirs, 0);
    ASSERT_EQ(flock(theirs, LOCK_EX | LOCK_NB), 0);
    MemoryIndexSource source(index);
    jRouter router;
    ASSERT_TRUE(ReadRoadIndex(router, *chart, kHeader, source,
                              platform::Utf8ToUtf16(dir.path().string()), kArchive));
    EXPECT_EQ(router.Storage(), GraphStorage::Anonymous);
    router.FreeGraph();
    close(theirs);
    std::ifstream file(scratch);
    std::string text;
    file >> text;
    EXPECT_EQ(text, "theirs");
}

TEST_F(RoadGraphCache, EachRefusedStepFallsBack) {
    const std::u16string folder = platform::Utf8ToUtf16(dir.path().string());
    const struct {
        platform::MappingRefusal refuse;
        GraphStorage storage;
    } cases[] = {
        {[](platform::MappingStep step) { return step == platform::MappingStep::ScratchFile; },
         GraphStorage::Anonymous},
        {[](platform::MappingStep step) { return step == platform::MappingStep::Map; },
         GraphStorage::Heap},
    };
    for (const auto& c : cases) {
        platform::SetMappingRefusal(c.refuse);
        MemoryIndexSource source(index);
        jRouter router;
        const bool read = ReadRoadIndex(router, *chart, kHeader, source, folder, kArchive);
        platform::SetMappingRefusal(nullptr);
        ASSERT_TRUE(read);
        EXPECT_EQ(router.Storage(), c.storage);
        EXPECT_EQ(GraphBytes(router), GraphBytes(built));
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "~index"));
    }
}

}  // namespace
}  // namespace mv
