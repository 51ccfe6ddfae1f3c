#include "search/ordered_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/map/support/alloc.h"

namespace mv {
namespace {

std::u16string NameOf(int i) {
    return u"Strasse " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
           std::u16string(static_cast<std::size_t>(i / 26 % 5), u'x') +
           std::u16string(1, static_cast<char16_t>(0x400 + i / 130));
}

// Names inserted past every growth of the buckets are all found, a name inserted again keeps its
// first value and place, and the table iterates in order of first insertion.
TEST(OrderedTableTest, FindsEveryNameAndKeepsTheOrderOfInsertion) {
    OrderedTable<u32> table;
    constexpr int kNames = 3000;
    for (int i = 0; i < kNames; ++i) {
        const auto [entry, isNew] = table.Insert(NameOf(i), static_cast<u32>(i));
        ASSERT_TRUE(isNew) << i;
        EXPECT_EQ(entry->second, static_cast<u32>(i));
    }
    const auto [again, isNew] = table.Insert(NameOf(7), 99);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(again->second, 7u);
    EXPECT_EQ(table.Size(), static_cast<std::size_t>(kNames));
    for (int i = 0; i < kNames; ++i) {
        const auto* found = std::as_const(table).Find(NameOf(i));
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(found->second, static_cast<u32>(i));
    }
    EXPECT_EQ(table.Find(u"Strasse"), nullptr);
    int i = 0;
    for (const auto& [name, value] : table) {
        EXPECT_EQ(name, NameOf(i));
        EXPECT_EQ(value, static_cast<u32>(i++));
    }
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find(NameOf(7)), nullptr);
    EXPECT_TRUE(table.Insert(NameOf(7), 1).second);
}

// A name table is sized for every feature of the map: its buckets take four bytes each.
TEST(OrderedTableTest, BucketsForAHundredThousandNamesTakeFourBytesEach) {
    static u32 largest = 0;
    largest = 0;
    SetHeapRefusal([](u32 bytes) {
        largest = std::max(largest, bytes);
        return false;
    });
    OrderedTable<u32> table;
    table.Reserve(100000);
    table.Insert(u"Vaduz", 1);
    SetHeapRefusal(nullptr);
    EXPECT_LE(largest, 100000u * 4);
    EXPECT_EQ(table.Find(u"Vaduz")->second, 1u);
}

}  // namespace
}  // namespace mv
