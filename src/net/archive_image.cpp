#include "net/archive_image.h"

#include <string_view>

#include "platform/text/code_page.h"

namespace mv {
namespace {

// Opens the UTF-16 form of a text: the byte 0xFF and the word 0xFFFE.
constexpr u16 kWideTextMarker = 0xFFFE;
// Opens the long form of a time.
constexpr u32 kLongTimeMarker = 0x8000000A;

u64 LittleEndian(const u8* bytes, std::size_t count) {
    u64 value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

}  // namespace

void ImageWriter::WriteWord(u16 value) {
    WriteByte(static_cast<u8>(value));
    WriteByte(static_cast<u8>(value >> 8));
}

void ImageWriter::WriteDword(u32 value) {
    WriteWord(static_cast<u16>(value));
    WriteWord(static_cast<u16>(value >> 16));
}

void ImageWriter::WriteQword(u64 value) {
    WriteDword(static_cast<u32>(value));
    WriteDword(static_cast<u32>(value >> 32));
}

void ImageWriter::WriteString(std::u16string_view text) {
    WriteByte(0xFF);
    WriteWord(kWideTextMarker);
    const u64 length = text.size();
    if (length < 0xFF) {
        WriteByte(static_cast<u8>(length));
    } else {
        WriteByte(0xFF);
        if (length < 0xFFFE) {
            WriteWord(static_cast<u16>(length));
        } else {
            WriteWord(0xFFFF);
            if (length < 0xFFFFFFFF) {
                WriteDword(static_cast<u32>(length));
            } else {
                WriteDword(0xFFFFFFFF);
                WriteQword(length);
            }
        }
    }
    for (const char16_t unit : text)
        WriteWord(static_cast<u16>(unit));
}

void ImageWriter::WriteTime(i64 seconds) {
    WriteDword(kLongTimeMarker);
    WriteQword(static_cast<u64>(seconds));
}

void ImageWriter::WriteBytes(std::span<const u8> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

bool ImageReader::Take(std::size_t count, const u8*& start) {
    if (failed_ || count > bytes_.size() - at_) {
        failed_ = true;
        return false;
    }
    start = bytes_.data() + at_;
    at_ += count;
    return true;
}

bool ImageReader::ReadByte(u8& value) {
    const u8* start = nullptr;
    if (!Take(1, start)) return false;
    value = *start;
    return true;
}

bool ImageReader::ReadWord(u16& value) {
    const u8* start = nullptr;
    if (!Take(2, start)) return false;
    value = static_cast<u16>(LittleEndian(start, 2));
    return true;
}

bool ImageReader::ReadDword(u32& value) {
    const u8* start = nullptr;
    if (!Take(4, start)) return false;
    value = static_cast<u32>(LittleEndian(start, 4));
    return true;
}

bool ImageReader::ReadQword(u64& value) {
    const u8* start = nullptr;
    if (!Take(8, start)) return false;
    value = LittleEndian(start, 8);
    return true;
}

bool ImageReader::ReadLength(u64& length, bool& wide) {
    wide = false;
    u8 shortLength = 0;
    if (!ReadByte(shortLength)) return false;
    if (shortLength < 0xFF) {
        length = shortLength;
        return true;
    }
    u16 wordLength = 0;
    if (!ReadWord(wordLength)) return false;
    if (wordLength == kWideTextMarker) {
        wide = true;
        if (!ReadByte(shortLength)) return false;
        if (shortLength < 0xFF) {
            length = shortLength;
            return true;
        }
        if (!ReadWord(wordLength)) return false;
    }
    if (wordLength < 0xFFFF) {
        length = wordLength;
        return true;
    }
    u32 dwordLength = 0;
    if (!ReadDword(dwordLength)) return false;
    if (dwordLength < 0xFFFFFFFF) {
        length = dwordLength;
        return true;
    }
    return ReadQword(length);
}

bool ImageReader::ReadString(std::u16string& text) {
    u64 length = 0;
    bool wide = false;
    if (!ReadLength(length, wide)) return false;
    const u64 unitSize = wide ? 2 : 1;
    if (length > Remaining() / unitSize) {
        failed_ = true;
        return false;
    }
    const u8* start = nullptr;
    Take(static_cast<std::size_t>(length * unitSize), start);
    if (wide) {
        text.resize(static_cast<std::size_t>(length));
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char16_t>(LittleEndian(start + 2 * i, 2));
    } else {
        text = CodePageToUtf16(0, std::string_view(reinterpret_cast<const char*>(start),
                                                   static_cast<std::size_t>(length)));
    }
    return true;
}

bool ImageReader::ReadTime(i64& seconds) {
    u32 first = 0;
    if (!ReadDword(first)) return false;
    if (first != kLongTimeMarker) {
        seconds = static_cast<i32>(first);
        return true;
    }
    u64 wide = 0;
    if (!ReadQword(wide)) return false;
    seconds = static_cast<i64>(wide);
    return true;
}

bool ImageReader::ReadCountedBytes(std::vector<u8>& bytes) {
    u32 count = 0;
    if (!ReadDword(count)) return false;
    const u8* start = nullptr;
    if (!Take(count, start)) return false;
    bytes.assign(start, start + count);
    return true;
}

}  // namespace mv
