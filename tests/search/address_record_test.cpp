#include "lists/address_record.h"

#include <gtest/gtest.h>

#include <limits>

#include "search/open_map_lists.h"
#include "search_fixture.h"

namespace mv {
namespace {

std::vector<u8> TwoHouses() {
    std::vector<u8> record;
    test::AppendHouse(record, 0.8f, 0.16f, "2");
    test::AppendHouse(record, 0.81f, 0.17f, "2a");
    return record;
}

TEST(AddressRecordEntry, WalksHousesAndRefusesWhatRunsPastTheRecord) {
    const std::vector<u8> record = TwoHouses();
    const std::vector<u8> unterminated(record.begin(), record.end() - 1);
    std::vector<u8> shortFloats = record;
    shortFloats.resize(record.size() - 3 - 1);  // second house: 5 bytes of its floats
    std::vector<u8> notFinite;
    test::AppendHouse(notFinite, std::numeric_limits<f32>::infinity(), 0.1f, "1");
    struct Case {
        std::span<const u8> bytes;
        u32 house;
        std::optional<std::string_view> number;
    };
    const Case cases[] = {
        {record, 1, "2"},
        {record, 2, "2a"},
        {record, 3, std::nullopt},
        {record, 0, std::nullopt},
        {unterminated, 1, "2"},
        {unterminated, 2, std::nullopt},
        {shortFloats, 2, std::nullopt},
        {notFinite, 1, std::nullopt},
        {{}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<AddressEntry> entry = AddressRecordEntry(c.bytes, c.house);
        ASSERT_EQ(entry.has_value(), c.number.has_value()) << c.house;
        if (entry) {
            EXPECT_EQ(entry->number, *c.number);
        }
    }
    EXPECT_FLOAT_EQ(static_cast<f32>(AddressRecordEntry(record, 2)->position.latitude), 0.81f);
}

TEST(ReadAddress, ReadsRecordsOfAnySizeByTheStreetsFeatureNumber) {
    test::SearchMap map;
    const u32 street = map.AddObject(u"Im Pardiel", u"#", map.AddPoint(47.14, 9.52));
    const u32 longStreet = map.AddObject(u"Städtle", u"#", map.AddPoint(47.14, 9.52));
    const u32 fullStreet = map.AddObject(u"Au", u"#", map.AddPoint(47.14, 9.52));
    std::vector<u8> large;
    for (int i = 1; i <= 200; ++i)  // beyond the first read of 1023 bytes
        test::AppendHouse(large, 0.82f, 0.166f, std::to_string(i));
    std::vector<u8> exact(1015, 'x');  // 8 bytes of floats first: 1023 bytes without a NUL
    std::fill_n(exact.begin(), 8, 0);
    exact.back() = 0;
    map.Open(
        {}, {{street, TwoHouses()}, {longStreet, large}, {fullStreet, exact}, {9999, TwoHouses()}});
    std::optional<House> house = ReadAddress(street, 2);
    ASSERT_TRUE(house);
    EXPECT_EQ(house->number, u"2a");
    EXPECT_FLOAT_EQ(static_cast<f32>(house->position.longitude), 0.17f);
    EXPECT_FALSE(ReadAddress(street, 3));
    EXPECT_FALSE(ReadAddress(street, 0));
    EXPECT_EQ(ReadAddress(longStreet, 200)->number, u"200");
    // A record of exactly the first read's size still ends at its own NUL.
    EXPECT_EQ(ReadAddress(fullStreet, 1)->number, std::u16string(1006, u'x'));
    EXPECT_FALSE(ReadAddress(9999, 1));  // no such feature in the searchable cell
}

}  // namespace
}  // namespace mv
