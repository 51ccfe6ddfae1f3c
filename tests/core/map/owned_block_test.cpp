#include "core/map/support/owned_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "support/error_log_capture.h"
#include "support/scripted_heap.h"

namespace mv {
namespace {

using test::ScriptedHeap;

class OwnedBlockTest : public ::testing::Test {
protected:
    void SetUp() override { SetOutOfMemory(false); }
    void TearDown() override { SetOutOfMemory(false); }

    test::ErrorLogCapture log;
};

TEST_F(OwnedBlockTest, RefusalKeepsTheBlockFlagsAndNamesTheDeclaration) {
    OwnedBlock<u32> block;
    ASSERT_TRUE(block.AllocateZeroed(3, {"z.cpp", 4}));
    block[1] = 7;
    struct Case {
        const char* name;
        bool (*attempt)(OwnedBlock<u32>&);
        const char* logged;
    };
    const Case cases[] = {
        {"allocate",
         [](OwnedBlock<u32>& b) {
             return b.Allocate(10, {"a.cpp", 1});
         },
         "no 40 bytes in a.cpp at 1\n"},
        {"zeroed",
         [](OwnedBlock<u32>& b) {
             return b.AllocateZeroed(10, {"c.cpp", 2});
         },
         "no 40 bytes in c.cpp at 2\n"},
        {"records",
         [](OwnedBlock<u32>& b) {
             return b.AllocateZeroedRecords(5, 2, {"d.cpp", 6});
         },
         "no 40 bytes in d.cpp at 6\n"},
        {"records beyond 32 bits",
         [](OwnedBlock<u32>& b) {
             return b.AllocateZeroedRecords(0x80000000u, 2, {"e.cpp", 7});
         },
         "no 17179869184 bytes in e.cpp at 7\n"},
        {"resize",
         [](OwnedBlock<u32>& b) {
             return b.Resize(1000, {"r.cpp", 3});
         },
         "no 4000 bytes in r.cpp at 3\n"},
        {"beyond 32 bits",
         [](OwnedBlock<u32>& b) {
             return b.Resize(0x40000000u, {"w.cpp", 5});
         },
         "no 4294967296 bytes in w.cpp at 5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOutOfMemory(false);
        const std::string before = log.Contents();
        {
            ScriptedHeap heap(ScriptedHeap::kRefuseAll, false);
            EXPECT_FALSE(c.attempt(block));
        }
        EXPECT_TRUE(IsOutOfMemory());
        EXPECT_EQ(log.Contents().substr(before.size()), c.logged);
        ASSERT_EQ(block.size(), 3u);
        EXPECT_EQ(block[0], 0u);
        EXPECT_EQ(block[1], 7u);
    }
}

TEST_F(OwnedBlockTest, ResizeMovesTheContentsAndZeroFrees) {
    OwnedBlock<char> block;
    ASSERT_TRUE(block.Allocate(8, MV_ALLOC_TAG));
    std::memcpy(block.data(), "keepme!", 8);
    ASSERT_TRUE(block.Resize(4000, MV_ALLOC_TAG));
    EXPECT_EQ(block.size(), 4000u);
    EXPECT_STREQ(block.data(), "keepme!");
    ASSERT_TRUE(block.Resize(0, MV_ALLOC_TAG));
    EXPECT_EQ(block.data(), nullptr);
    EXPECT_TRUE(block.empty());
    EXPECT_FALSE(IsOutOfMemory());
    EXPECT_EQ(log.Contents(), "");
}

// Doubled as often as a count takes, never past the most asked for, the contents kept.
TEST_F(OwnedBlockTest, DoubleToHoldGrowsByDoublingUpToTheMost) {
    struct Case {
        u32 count;
        u32 most;
        bool grown;
        u32 size;
    };
    const Case cases[] = {{3, 64, true, 8},
                          {9, 64, true, 16},
                          {33, 64, true, 64},
                          {65, 64, false, 8},
                          {8, 8, true, 8}};
    for (const Case& c : cases) {
        OwnedBlock<u16> block;
        ASSERT_TRUE(block.Allocate(8, MV_ALLOC_TAG));
        block[7] = 77;
        EXPECT_EQ(block.DoubleToHold(c.count, c.most, MV_ALLOC_TAG), c.grown) << c.count;
        EXPECT_EQ(block.size(), c.size) << c.count;
        EXPECT_EQ(block[7], 77u);
    }
}

TEST_F(OwnedBlockTest, MovesHandOverTheBlock) {
    OwnedBlock<i32> first;
    ASSERT_TRUE(first.Allocate(2, MV_ALLOC_TAG));
    first[0] = 5;
    i32* const held = first.data();

    OwnedBlock<i32> second(std::move(first));
    EXPECT_EQ(first.data(), nullptr);
    EXPECT_EQ(first.size(), 0u);
    EXPECT_EQ(second.data(), held);
    EXPECT_EQ(second.size(), 2u);

    OwnedBlock<i32> third;
    ASSERT_TRUE(third.Allocate(1, MV_ALLOC_TAG));
    third = std::move(second);
    EXPECT_EQ(third.data(), held);
    EXPECT_EQ(third[0], 5);
    EXPECT_EQ(second.data(), nullptr);
}

}  // namespace
}  // namespace mv
