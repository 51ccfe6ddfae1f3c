// Loading the program's font file into a FontSet.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/graphics/font_set.h"
#include "core/map/cells/packed_record.h"
#include "core/map/support/alloc.h"
#include "core/map/support/owned_object.h"
#include "platform/device/debug_output.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"

namespace mv {
namespace {

// Where the loader's bytes come from; it asks for the bytes left before it allocates, so that
// a count larger than the file never becomes a large allocation.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual bool Read(void* out, std::size_t count) = 0;
    virtual u64 Remaining() const = 0;
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::span<const u8> bytes) : bytes_(bytes) {}

    bool Read(void* out, std::size_t count) override {
        if (count > Remaining()) return false;
        std::memcpy(out, bytes_.data() + position_, count);
        position_ += count;
        return true;
    }
    u64 Remaining() const override { return bytes_.size() - position_; }

private:
    std::span<const u8> bytes_;
    std::size_t position_ = 0;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

class FontFileSource final : public ByteSource {
public:
    explicit FontFileSource(FileHandle file) : file_(std::move(file)) {
        if (std::fseek(file_.get(), 0, SEEK_END) == 0) {
            const long size = std::ftell(file_.get());
            remaining_ = size > 0 ? static_cast<u64>(size) : 0;
        }
        std::rewind(file_.get());
    }

    bool Read(void* out, std::size_t count) override {
        if (count > remaining_ || std::fread(out, 1, count, file_.get()) != count) return false;
        remaining_ -= count;
        return true;
    }
    u64 Remaining() const override { return remaining_; }

private:
    FileHandle file_;
    u64 remaining_ = 0;
};

// A name with a folder in it (either separator) is used as it is; a bare name is a file
// shipped with the program, found without regard to letter case.
FileHandle OpenProgramFile(const char16_t* name) {
    std::string path = platform::Utf16ToUtf8(name);
    if (path.find_first_of("\\/") != std::string::npos) {
        for (char& c : path)
            if (c == '\\') c = '/';
    } else {
        const auto found = platform::FindShippedFile(path);
        if (!found) return nullptr;
        path = found->string();
    }
    return FileHandle(std::fopen(path.c_str(), "rb"));
}

template <typename T>
bool ReadArray(ByteSource& source, u64 count, OwnedBlock<T>& array) {
    const u64 bytes = count * sizeof(T);
    if (count == 0 || bytes > source.Remaining() || bytes > 0xFFFFFFFF) return false;
    if (!array.Allocate(static_cast<u32>(count), MV_ALLOC_TAG)) return false;
    if (!source.Read(array.data(), bytes)) return false;
    // Little-endian in the file whatever the host: each element from its own bytes, in place.
    const auto* raw = reinterpret_cast<const u8*>(array.data());
    for (u64 i = 0; i < count; ++i) {
        if constexpr (sizeof(T) == 2) {
            array[i] = static_cast<T>(LoadU16(raw + 2 * i));
        } else {
            array[i] = static_cast<T>(LoadU32(raw + 4 * i));
        }
    }
    return true;
}

FontRecord ParseRecord(const u8* bytes) {
    FontRecord record;
    for (int i = 0; i < kFontNameUnits; ++i)
        record.name[i] = static_cast<char16_t>(LoadU16(bytes + 2 * i));
    record.internalLeading = LoadI16(bytes + 64);
    record.ascent = LoadI16(bytes + 66);
    record.descent = LoadI16(bytes + 68);
    std::memcpy(record.styleSlots, bytes + 70, kStyleSlots);
    record.styleCount = bytes[78];
    record.glyphsPerStyle = LoadU16(bytes + 80);
    record.pointWordCount = LoadU32(bytes + 84);
    record.mapLength = LoadU16(bytes + 88);
    return record;
}

bool RecordIsConsistent(const FontRecord& r) {
    if (r.name[kFontNameUnits - 1] != 0) return false;
    if (r.mapLength == 0 || r.glyphsPerStyle == 0 || r.styleCount == 0) return false;
    if (r.pointWordCount % 2 != 0) return false;
    for (const u8 slot : r.styleSlots)
        if (slot >= r.styleCount) return false;
    return true;
}

// Map entries name glyphs of a style; glyph offsets rise from 0 towards T, the last one is T.
bool ArraysAreConsistent(const Font& font) {
    const FontRecord& r = font.record;
    for (u32 code = 0; code < r.mapLength; ++code)
        if (font.charMap[code] >= r.glyphsPerStyle) return false;
    const u32 glyphs = u32{r.glyphsPerStyle} * r.styleCount;
    for (u32 g = 0; g < glyphs; ++g)
        if (font.glyphOffsets[g] > font.glyphOffsets[g + 1]) return false;
    return font.glyphOffsets[glyphs] == font.PointCount();
}

bool LoadFont(ByteSource& source, Font& font) {
    u8 bytes[kFontRecordSize];
    if (!source.Read(bytes, sizeof bytes)) return false;
    font.record = ParseRecord(bytes);
    const FontRecord& r = font.record;
    if (!RecordIsConsistent(r)) return false;
    const u64 glyphs = u64{r.glyphsPerStyle} * r.styleCount;
    return ReadArray(source, r.mapLength, font.charMap) &&
           ReadArray(source, glyphs, font.advances) &&
           ReadArray(source, glyphs + 1, font.glyphOffsets) &&
           (r.pointWordCount == 0 || ReadArray(source, r.pointWordCount, font.pointWords)) &&
           ArraysAreConsistent(font);
}

FontSet* Load(ByteSource& source) {
    u8 header[2];
    if (!source.Read(header, sizeof header) || LoadU16(header) != kFontRecordSize) {
        platform::DebugOutput("Invalid font file version.\n");
        return nullptr;
    }
    u8 count = 0;
    if (!source.Read(&count, 1)) {
        platform::DebugOutput("Font file is damaged.\n");
        return nullptr;
    }
    OwnedObject<FontSet> set = MakeOwned<FontSet>(MV_ALLOC_TAG);
    if (set == nullptr || !ReserveOrRefuse(set->fonts, count)) return nullptr;
    set->fonts.resize(count);
    set->fontCount = count;
    for (Font& font : set->fonts) {
        if (!LoadFont(source, font)) {
            platform::DebugOutput("Font file is damaged.\n");
            return nullptr;
        }
    }
    return set.release();
}

}  // namespace

FontSet* FontSetLoad(const char16_t* name) {
    if (name == nullptr || *name == 0) return nullptr;
    FileHandle file = OpenProgramFile(name);
    if (!file) {
        platform::DebugOutput("Font file not found.\n");
        return nullptr;
    }
    FontFileSource source(std::move(file));
    return Load(source);
}

FontSet* FontSetLoadFromBytes(std::span<const u8> bytes) {
    MemorySource source(bytes);
    return Load(source);
}

void FontSetFree(FontSet* set) {
    if (!IsFontSet(set)) return;
    set->tag = 0;
    TaggedDelete{}(set);
}

}  // namespace mv
