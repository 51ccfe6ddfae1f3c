#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/int_types.h"

namespace mv {

// An image in the making or as received: the bytes an archive writes for an object's fields.
// The network clients build each message in one and send it framed (framing.h).
struct CMemFileEx {
    std::vector<u8> bytes;
};

// Writes fields in the archive's store forms, little-endian.
class ImageWriter {
public:
    explicit ImageWriter(CMemFileEx& file) : bytes_(file.bytes) {}

    void WriteByte(u8 value) { bytes_.push_back(value); }
    void WriteWord(u16 value);
    void WriteDword(u32 value);
    void WriteQword(u64 value);
    // The UTF-16 form: the marker, the length in units, the units.
    void WriteString(std::u16string_view text);
    // The long form: the marker 0x8000000A and 64-bit seconds since 1970 UTC.
    void WriteTime(i64 seconds);
    void WriteBytes(std::span<const u8> bytes);

private:
    std::vector<u8>& bytes_;
};

// Reads fields in the archive's forms. A read past the end, or a length or count above the bytes
// left, fails before anything is allocated; after one failure every read fails.
class ImageReader {
public:
    explicit ImageReader(std::span<const u8> bytes) : bytes_(bytes) {}

    bool ReadByte(u8& value);
    bool ReadWord(u16& value);
    bool ReadDword(u32& value);
    bool ReadQword(u64& value);
    // Either form: UTF-16 after the marker, else 8-bit units in the ANSI code page.
    bool ReadString(std::u16string& text);
    // Either form: the marked 64-bit one, or a bare signed 32-bit count of seconds.
    bool ReadTime(i64& seconds);
    // A count of bytes, then that many bytes.
    bool ReadCountedBytes(std::vector<u8>& bytes);

    std::size_t Remaining() const { return failed_ ? 0 : bytes_.size() - at_; }
    bool Failed() const { return failed_; }

private:
    bool Take(std::size_t count, const u8*& start);
    bool ReadLength(u64& length, bool& wide);

    std::span<const u8> bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

}  // namespace mv
