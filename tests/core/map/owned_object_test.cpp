#include "core/map/support/owned_object.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/error_log_capture.h"
#include "support/scripted_heap.h"

namespace mv {
namespace {

using test::ScriptedHeap;

class OwnedObjectTest : public ::testing::Test {
protected:
    void SetUp() override { SetOutOfMemory(false); }
    void TearDown() override { SetOutOfMemory(false); }

    test::ErrorLogCapture log;
};

// Counts its destructions, and keeps a text in the room after it.
struct Counted {
    explicit Counted(int* count) : destroyed(count) {}
    ~Counted() { ++*destroyed; }
    char* Room() { return reinterpret_cast<char*>(this + 1); }

    int* destroyed;
};

TEST_F(OwnedObjectTest, TheObjectAndItsRoomLiveInOneBlockUntilTheOwnerGoes) {
    int destroyed = 0;
    {
        ScriptedHeap heap(0, false);
        OwnedObject<Counted> owned = MakeOwnedWithRoom<Counted>(MV_ALLOC_TAG, 6, &destroyed);
        ASSERT_NE(owned, nullptr);
        EXPECT_EQ(heap.attempts, 1);
        std::memcpy(owned->Room(), "room!", 6);
        EXPECT_STREQ(owned->Room(), "room!");
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(IsOutOfMemory());
}

TEST_F(OwnedObjectTest, ARefusalGivesNothingFlagsAndNamesTheCaller) {
    int destroyed = 0;
    {
        ScriptedHeap heap(ScriptedHeap::kRefuseAll, false);
        EXPECT_EQ(MakeOwned<Counted>({"o.cpp", 9}, &destroyed), nullptr);
    }
    EXPECT_TRUE(IsOutOfMemory());
    EXPECT_EQ(log.Contents(), "no " + std::to_string(sizeof(Counted)) + " bytes in o.cpp at 9\n");
    EXPECT_EQ(destroyed, 0);
}

TEST_F(OwnedObjectTest, RoomBeyond32BitsIsRefusedWithoutAskingTheHeap) {
    ScriptedHeap heap(0, false);
    int destroyed = 0;
    EXPECT_EQ(MakeOwnedWithRoom<Counted>(MV_ALLOC_TAG, 0xFFFFFFFFu, &destroyed), nullptr);
    EXPECT_EQ(heap.attempts, 0);
    EXPECT_FALSE(IsOutOfMemory());
}

}  // namespace
}  // namespace mv
