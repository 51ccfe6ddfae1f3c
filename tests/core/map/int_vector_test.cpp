#include "core/map/support/int_vector.h"

#include <gtest/gtest.h>

#include "core/map/support/alloc.h"
#include "support/error_log_capture.h"
#include "support/scripted_heap.h"

namespace mv {
namespace {

using test::ScriptedHeap;

class IntVectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetOutOfMemory(false);
        vector.Init();
    }
    void TearDown() override {
        vector.Free();
        SetOutOfMemory(false);
    }

    test::ErrorLogCapture log;
    IntVector vector;
};

TEST_F(IntVectorTest, GrowsOnlyAtMultiplesOfFour) {
    // A heap that grants everything but counts: the vector asks for memory at counts 0, 4, 8...
    ScriptedHeap heap(0, false);
    for (u32 value = 0; value < 13; ++value) {
        const int before = heap.attempts;
        ASSERT_TRUE(vector.Push(value * 7));
        EXPECT_EQ(heap.attempts - before, value % 4 == 0 ? 1 : 0) << "push at count " << value;
        EXPECT_EQ(vector.count, value + 1);
    }
    for (u32 i = 0; i < 13; ++i)
        EXPECT_EQ(vector.values[i], i * 7);
}

TEST_F(IntVectorTest, RunningOutOfMemoryEmptiesTheVector) {
    for (u32 value = 0; value < 4; ++value)
        ASSERT_TRUE(vector.Push(value));
    {
        ScriptedHeap heap(ScriptedHeap::kRefuseAll, false);
        EXPECT_FALSE(vector.Push(4));
    }
    EXPECT_EQ(vector.count, 0);
    EXPECT_EQ(vector.values.data(), nullptr);
    EXPECT_TRUE(IsOutOfMemory());
    EXPECT_EQ(log.Lines().size(), 1u);

    ASSERT_TRUE(vector.Push(9));
    EXPECT_EQ(vector.values[0], 9u);
}

TEST_F(IntVectorTest, RefusesToGrowPastItsCount) {
    for (u32 value = 0; value < IntVector::kMaxCount; ++value)
        ASSERT_TRUE(vector.Push(value));
    const u32* values = vector.values.data();

    EXPECT_FALSE(vector.Push(123));
    EXPECT_EQ(vector.count, IntVector::kMaxCount);
    EXPECT_EQ(vector.values.data(), values);
    EXPECT_EQ(vector.values[IntVector::kMaxCount - 1], IntVector::kMaxCount - 1u);
    EXPECT_FALSE(IsOutOfMemory());
}

TEST_F(IntVectorTest, FreeLeavesAnEmptyVectorReadyForUse) {
    ASSERT_TRUE(vector.Push(1));
    vector.Free();
    EXPECT_EQ(vector.count, 0);
    EXPECT_EQ(vector.values.data(), nullptr);
    ASSERT_TRUE(vector.Push(2));
    EXPECT_EQ(vector.values[0], 2u);
}

}  // namespace
}  // namespace mv
