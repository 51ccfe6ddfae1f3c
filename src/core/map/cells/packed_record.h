#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "platform/int_types.h"

namespace mv {

// Fields of the packed little-endian records of map files, read and written byte-wise or by
// unaligned copies so that neither alignment nor the host's byte order matters. Callers check with
// FitsInside that the whole field lies inside their buffer before they touch it.

template <typename T>
concept RecordByte = std::same_as<T, std::byte> || std::same_as<T, u8> || std::same_as<T, char>;

// Whether `length` bytes from `offset` lie inside a buffer of `size` bytes; no overflow for any
// inputs.
constexpr bool FitsInside(std::size_t size, std::size_t offset, std::size_t length) {
    return offset <= size && length <= size - offset;
}

namespace packed_detail {

template <typename Unsigned, int Width, RecordByte Byte>
constexpr Unsigned LoadLittleEndian(const Byte* bytes) {
    static_assert(Width >= 1 && Width <= static_cast<int>(sizeof(Unsigned)));
    // Every record field of every frame is read here: on a little-endian host a field is one
    // unaligned load instead of a loop over its bytes.
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
        Unsigned value = 0;
        std::memcpy(&value, bytes, Width);
        return value;
    }
    Unsigned value = 0;
    for (int i = Width - 1; i >= 0; --i) {
        value = static_cast<Unsigned>(value << 8) | static_cast<u8>(bytes[i]);
    }
    return value;
}

template <typename Unsigned, RecordByte Byte>
constexpr void StoreLittleEndian(Byte* bytes, Unsigned value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes[i] = static_cast<Byte>(static_cast<u8>(value >> (8 * i)));
    }
}

}  // namespace packed_detail

template <RecordByte Byte>
constexpr u8 LoadU8(const Byte* bytes) {
    return static_cast<u8>(bytes[0]);
}
template <RecordByte Byte>
constexpr u16 LoadU16(const Byte* bytes) {
    return packed_detail::LoadLittleEndian<u16, 2>(bytes);
}
template <RecordByte Byte>
constexpr i16 LoadI16(const Byte* bytes) {
    return static_cast<i16>(LoadU16(bytes));
}
template <RecordByte Byte>
constexpr u32 LoadU24(const Byte* bytes) {
    return packed_detail::LoadLittleEndian<u32, 3>(bytes);
}
template <RecordByte Byte>
constexpr u32 LoadU32(const Byte* bytes) {
    return packed_detail::LoadLittleEndian<u32, 4>(bytes);
}
template <RecordByte Byte>
constexpr i32 LoadI32(const Byte* bytes) {
    return static_cast<i32>(LoadU32(bytes));
}
template <RecordByte Byte>
constexpr u64 LoadU64(const Byte* bytes) {
    return packed_detail::LoadLittleEndian<u64, 8>(bytes);
}
template <RecordByte Byte>
constexpr f64 LoadF64(const Byte* bytes) {
    return std::bit_cast<f64>(LoadU64(bytes));
}

template <RecordByte Byte>
constexpr void StoreU8(Byte* bytes, u8 value) {
    bytes[0] = static_cast<Byte>(value);
}
template <RecordByte Byte>
constexpr void StoreU16(Byte* bytes, u16 value) {
    packed_detail::StoreLittleEndian(bytes, value, 2);
}
template <RecordByte Byte>
constexpr void StoreI16(Byte* bytes, i16 value) {
    StoreU16(bytes, static_cast<u16>(value));
}
// Only the low 24 bits of `value` are kept.
template <RecordByte Byte>
constexpr void StoreU24(Byte* bytes, u32 value) {
    packed_detail::StoreLittleEndian(bytes, value, 3);
}
template <RecordByte Byte>
constexpr void StoreU32(Byte* bytes, u32 value) {
    packed_detail::StoreLittleEndian(bytes, value, 4);
}
template <RecordByte Byte>
constexpr void StoreI32(Byte* bytes, i32 value) {
    StoreU32(bytes, static_cast<u32>(value));
}
template <RecordByte Byte>
constexpr void StoreU64(Byte* bytes, u64 value) {
    packed_detail::StoreLittleEndian(bytes, value, 8);
}
template <RecordByte Byte>
constexpr void StoreF64(Byte* bytes, f64 value) {
    StoreU64(bytes, std::bit_cast<u64>(value));
}

}  // namespace mv
