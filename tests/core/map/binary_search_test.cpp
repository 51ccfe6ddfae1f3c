#include "core/map/support/binary_search.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <vector>

#include "core/map/cells/packed_record.h"

namespace mv {
namespace {

TEST(BinarySearch, FindsEveryElementAndNothingBetween) {
    // Odd values 1, 3, 5, ...: every element must be found, every even value (below, between
    // and above) must fail. Sizes 0, 1 and 2 exercise the small-range rules.
    for (u32 count = 0; count <= 40; ++count) {
        std::vector<i32> values;
        for (u32 i = 0; i < count; ++i)
            values.push_back(static_cast<i32>(2 * i + 1));
        for (i32 key = 0; key <= static_cast<i32>(2 * count); ++key) {
            const void* found = BinarySearch(&key, values.data(), count, sizeof(i32), CompareInt);
            if (key % 2 == 1) {
                EXPECT_EQ(found, values.data() + key / 2) << "count " << count << " key " << key;
            } else {
                EXPECT_EQ(found, nullptr) << "count " << count << " key " << key;
            }
        }
    }
}

TEST(BinarySearch, EmptyArrayNeverCallsTheComparator) {
    static int calls = 0;
    const SearchComparator counting = [](const void*, const void*) {
        ++calls;
        return 0;
    };
    const i32 key = 1;
    const i32 element = 1;
    EXPECT_EQ(BinarySearch(&key, &element, 0, sizeof(i32), counting), nullptr);
    EXPECT_EQ(calls, 0);
}

TEST(BinarySearch, SearchesPackedRecordsByTheirKey) {
    // 11-byte records: an 8-byte key then 3 bytes of payload, unaligned after the first.
    constexpr u32 kRecord = 11;
    constexpr u32 kCount = 5;
    std::array<u8, kRecord * kCount> records{};
    for (u32 i = 0; i < kCount; ++i) {
        std::memcpy(&records[i * kRecord], "ROAD", 4);
        records[i * kRecord + 7] = static_cast<u8>(0x70 + 0x10 * i);  // up to 0xB0: unsigned order
        StoreU24(&records[i * kRecord + 8], i);
    }
    for (u32 i = 0; i < kCount; ++i) {
        const u8* key = &records[i * kRecord];
        const void* found = BinarySearch(key, records.data(), kCount, kRecord, CompareBytes8);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(LoadU24(static_cast<const u8*>(found) + 8), i);
    }
    const u8 missing[8] = {'R', 'O', 'A', 'D', 0, 0, 0, 0x75};
    EXPECT_EQ(BinarySearch(missing, records.data(), kCount, kRecord, CompareBytes8), nullptr);
}

TEST(BinarySearch, CompareBytes8OrdersLikeMemcmpOverEightBytes) {
    struct Case {
        std::array<u8, 9> a;
        std::array<u8, 9> b;
        i32 expected;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 0}, 0},  // ninth byte ignored
        {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 9}, -1},
        {{0x80}, {0x7F, 0xFF}, 1},  // bytes are unsigned
        {{0, 0, 0, 0, 0, 0, 0, 0xFF}, {0, 0, 0, 0, 0, 0, 0, 0x01}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareBytes8(c.a.data(), c.b.data()), c.expected);
        EXPECT_EQ(CompareBytes8(c.b.data(), c.a.data()), -c.expected);
    }
}

TEST(BinarySearch, CompareIntDoesNotOverflow) {
    constexpr i32 kMin = std::numeric_limits<i32>::min();
    constexpr i32 kMax = std::numeric_limits<i32>::max();
    struct Case {
        i32 a;
        i32 b;
        i32 expected;
    };
    const Case cases[] = {{-1, 1, -1}, {kMin, kMax, -1}, {kMax, kMin, 1}, {7, 7, 0}, {kMin, 1, -1}};
    for (const Case& c : cases) {
        // Read from odd offsets: elements of packed records are not aligned.
        u8 bytes[9];
        std::memcpy(bytes + 1, &c.a, 4);
        std::memcpy(bytes + 5, &c.b, 4);
        EXPECT_EQ(CompareInt(bytes + 1, bytes + 5), c.expected) << c.a << " vs " << c.b;
    }
}

}  // namespace
}  // namespace mv
