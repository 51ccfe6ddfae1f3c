#include "core/map/cells/packed_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <limits>

namespace mv {
namespace {

// Field readers must be usable in constant expressions, where any undefined behaviour is an
// error; these also fix the byte order.
constexpr std::array<u8, 8> kBytes{0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0x00, 0x80};
static_assert(LoadU16(kBytes.data()) == 0x5678);
static_assert(LoadU24(kBytes.data()) == 0x345678);
static_assert(LoadU32(kBytes.data()) == 0x12345678);
static_assert(LoadI16(kBytes.data() + 4) == -1);
static_assert(LoadI32(kBytes.data() + 4) == static_cast<i32>(0x8000FFFF));
static_assert(LoadU64(kBytes.data()) == 0x8000FFFF12345678ull);

TEST(PackedRecord, ReadsTheBytesOfKnownValues) {
    const u8 one[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    const u8 minusTwo[8] = {0, 0, 0, 0, 0, 0, 0, 0xC0};
    EXPECT_EQ(LoadF64(one), 1.0);
    EXPECT_EQ(LoadF64(minusTwo), -2.0);

    const std::byte asBytes[4] = {std::byte{0xFE}, std::byte{0xFF}, std::byte{0xFF},
                                  std::byte{0xFF}};
    const char asChars[3] = {'\x01', '\x80', '\xFF'};
    EXPECT_EQ(LoadI32(asBytes), -2);
    EXPECT_EQ(LoadU24(asChars), 0xFF8001u);
}

TEST(PackedRecord, StoredFieldsReadBackAtEveryAlignment) {
    constexpr i32 kMin = std::numeric_limits<i32>::min();
    for (std::size_t offset = 0; offset < 8; ++offset) {
        SCOPED_TRACE(offset);
        std::array<std::byte, 40> buffer{};
        std::byte* field = buffer.data() + offset;
        StoreU8(field, 0xA5);
        StoreI16(field + 1, -12345);
        StoreU24(field + 3, 0xFEDCBA98);  // keeps the low 24 bits
        StoreI32(field + 6, kMin);
        StoreU32(field + 10, 0xDEADBEEF);
        StoreF64(field + 14, -0.1);
        StoreU16(field + 22, 0xBEEF);

        EXPECT_EQ(LoadU8(field), 0xA5);
        EXPECT_EQ(LoadI16(field + 1), -12345);
        EXPECT_EQ(LoadU24(field + 3), 0xDCBA98u);
        EXPECT_EQ(LoadI32(field + 6), kMin);
        EXPECT_EQ(LoadU32(field + 10), 0xDEADBEEFu);
        EXPECT_EQ(LoadF64(field + 14), -0.1);
        EXPECT_EQ(LoadU16(field + 22), 0xBEEF);
        EXPECT_EQ(field[6], std::byte{0x00});  // little-endian: low byte first
        EXPECT_EQ(field[9], std::byte{0x80});
        EXPECT_EQ(buffer[offset + 24], std::byte{0});  // nothing written past the last field
    }
}

TEST(PackedRecord, FitsInsideNeverOverflows) {
    constexpr std::size_t kHuge = std::numeric_limits<std::size_t>::max();
    struct Case {
        std::size_t size;
        std::size_t offset;
        std::size_t length;
        bool fits;
    };
    const Case cases[] = {
        {10, 6, 4, true},      {10, 7, 4, false},     {10, 10, 0, true}, {10, 11, 0, false},
        {10, kHuge, 2, false}, {10, 2, kHuge, false}, {0, 0, 0, true},   {kHuge, kHuge, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitsInside(c.size, c.offset, c.length), c.fits)
            << c.size << " " << c.offset << " " << c.length;
    }
}

}  // namespace
}  // namespace mv
