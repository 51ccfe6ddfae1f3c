#include "core/map/support/alloc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/error_log_capture.h"
#include "support/scripted_heap.h"

namespace mv {
namespace {

using Lines = std::vector<std::string>;
using test::ScriptedHeap;

class Alloc : public ::testing::Test {
protected:
    void SetUp() override { SetOutOfMemory(false); }
    void TearDown() override { SetOutOfMemory(false); }

    test::ErrorLogCapture log;
};

TEST_F(Alloc, BlocksHoldTheirSize) {
    auto* single = static_cast<unsigned char*>(MV_ALLOC(16));
    auto* zeroed = static_cast<unsigned char*>(MV_CALLOC(3, 5));
    ASSERT_NE(single, nullptr);
    ASSERT_NE(zeroed, nullptr);
    std::memset(single, 0xAB, 16);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(zeroed), 15), std::string(15, '\0'));

    single = static_cast<unsigned char*>(MV_REALLOC(single, 64));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single[15], 0xAB);
    MV_FREE(single);
    MV_FREE(zeroed);
    MV_FREE(nullptr);

    EXPECT_FALSE(IsOutOfMemory());
    EXPECT_EQ(log.Contents(), "");
}

TEST_F(Alloc, RefusedBlockIsRetriedOnceWhenTheSystemReleasedMemory) {
    struct Case {
        const char* name;
        int refusals;
        bool released;
        int attempts;
        bool fails;
    };
    const Case cases[] = {
        {"nothing released", ScriptedHeap::kRefuseAll, false, 1, true},
        {"released, refused again", ScriptedHeap::kRefuseAll, true, 2, true},
        {"released, then granted", 1, true, 2, false},
        {"nothing released, no retry", 1, false, 1, true},
    };
    using Allocator = void* (*)(u32 bytes);
    const Allocator allocators[] = {
        [](u32 bytes) { return AllocTagged(bytes, "x.cpp", 12); },
        [](u32 bytes) { return CallocTagged(1, bytes, "x.cpp", 12); },
    };
    for (const Allocator allocate : allocators) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SetOutOfMemory(false);
            const std::string before = log.Contents();
            void* block = nullptr;
            {
                ScriptedHeap heap(c.refusals, c.released);
                block = allocate(100);
                EXPECT_EQ(heap.attempts, c.attempts);
                EXPECT_EQ(heap.releaseRequests, std::vector<u32>{100});
            }
            EXPECT_EQ(block == nullptr, c.fails);
            EXPECT_EQ(IsOutOfMemory(), c.fails);
            const std::string logged = log.Contents().substr(before.size());
            EXPECT_EQ(logged, c.fails ? "no 100 bytes in x.cpp at 12\n" : "");
            MV_FREE(block);
        }
    }
}

TEST_F(Alloc, FailureNamesTheCallSite) {
    ScriptedHeap heap(ScriptedHeap::kRefuseAll, false);
    const int line = __LINE__ + 1;
    EXPECT_EQ(MV_ALLOC(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(AllocTagged(7, "maps\\100%s%n.cpp", -1), nullptr);

    const Lines lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("no 4294967295 bytes in ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("alloc_test.cpp at " + std::to_string(line))) << lines[0];
    EXPECT_EQ(lines[1], "no 7 bytes in maps\\100%s%n.cpp at -1");
}

TEST_F(Alloc, SizeZeroNeverLogs) {
    ScriptedHeap heap(ScriptedHeap::kRefuseAll, true);
    MV_FREE(MV_ALLOC(0));
    MV_FREE(MV_CALLOC(0, 100));
    MV_FREE(MV_CALLOC(100, 0));

    EXPECT_TRUE(heap.releaseRequests.empty());
    EXPECT_FALSE(IsOutOfMemory());
    EXPECT_EQ(log.Contents(), "");
}

TEST_F(Alloc, CallocRefusesAProductBeyond32Bits) {
    struct Case {
        u32 count;
        u32 size;
        const char* logged;  // null when the heap is asked
    };
    const Case cases[] = {
        {0x10000, 0x10000, "no 4294967296 bytes in x.cpp at 3"},
        {2, 0x80000000u, "no 4294967296 bytes in x.cpp at 3"},
        {0xFFFFFFFFu, 0xFFFFFFFFu, "no 18446744065119617025 bytes in x.cpp at 3"},
        {65537, 65535, nullptr},  // exactly 0xFFFFFFFF
        {0xFFFFFFFFu, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " x " << c.size);
        test::ErrorLogCapture caseLog;
        ScriptedHeap heap(ScriptedHeap::kRefuseAll, false);
        EXPECT_EQ(CallocTagged(c.count, c.size, "x.cpp", 3), nullptr);
        EXPECT_EQ(heap.attempts, c.logged ? 0 : 1);
        if (c.logged != nullptr) {
            EXPECT_EQ(caseLog.Lines(), Lines{c.logged});
        }
    }
    EXPECT_TRUE(IsOutOfMemory());
}

TEST_F(Alloc, FailedReallocKeepsTheOldBlockAndDoesNotAskTheSystem) {
    auto* block = static_cast<char*>(MV_ALLOC(8));
    ASSERT_NE(block, nullptr);
    std::memcpy(block, "keepme!", 8);
    {
        ScriptedHeap heap(ScriptedHeap::kRefuseAll, true);
        EXPECT_EQ(ReallocTagged(block, 4000, "y.cpp", 9), nullptr);
        EXPECT_TRUE(heap.releaseRequests.empty());
    }
    EXPECT_STREQ(block, "keepme!");
    EXPECT_TRUE(IsOutOfMemory());
    EXPECT_EQ(log.Lines(), Lines{"no 4000 bytes in y.cpp at 9"});
    MV_FREE(block);
}

TEST_F(Alloc, ReallocToZeroFreesWithoutLogging) {
    EXPECT_EQ(MV_REALLOC(MV_ALLOC(32), 0), nullptr);
    EXPECT_FALSE(IsOutOfMemory());
    EXPECT_EQ(log.Contents(), "");
}

TEST_F(Alloc, FlagStaysSetUntilCleared) {
    {
        ScriptedHeap heap(ScriptedHeap::kRefuseAll, false);
        EXPECT_EQ(MV_ALLOC(10), nullptr);
    }
    MV_FREE(MV_ALLOC(10));
    EXPECT_TRUE(IsOutOfMemory());
    SetOutOfMemory(false);
    EXPECT_FALSE(IsOutOfMemory());
}

}  // namespace
}  // namespace mv
