#pragma once

#include <memory>
#include <span>

#include "core/map/support/alloc.h"
#include "core/map/support/owned_block.h"
#include "platform/int_types.h"

namespace mv {

inline constexpr u32 kFontSetTag = 12;
inline constexpr u16 kFontRecordSize = 92;
inline constexpr int kFontNameUnits = 32;
inline constexpr int kStyleSlots = 8;

// The fixed part of a font block of the font file, as read.
struct FontRecord {
    char16_t name[kFontNameUnits] = {};  // zero-terminated
    i16 internalLeading = 0;             // 1/256 of the text size
    i16 ascent = 0;                      // the baseline lies this far below the top of the cell
    i16 descent = 0;
    u8 styleSlots[kStyleSlots] = {};  // the style for each request (outline x 4 + flags)
    u8 styleCount = 0;                // S
    u16 glyphsPerStyle = 0;           // G
    u32 pointWordCount = 0;           // M = 2 x T
    u16 mapLength = 0;                // N
};

// One font: its record and its arrays. Every count and offset has been checked against the
// others when the font set was loaded, so users index them without further tests:
// map entries < G, style slots < S, glyph offsets rising from 0 to T, M = 2 x T.
struct Font {
    FontRecord record;
    OwnedBlock<u16> charMap;       // N glyph numbers
    OwnedBlock<i16> advances;      // G x S, style after style
    OwnedBlock<u32> glyphOffsets;  // G x S + 1
    OwnedBlock<u16> pointWords;    // T horizontal words, then T vertical words

    u32 PointCount() const { return record.pointWordCount / 2; }
};

struct FontSet {
    u32 tag = kFontSetTag;
    u8 fontCount = 0;
    EngineVector<Font> fonts{MV_ALLOC_TAG};
};

inline bool IsFontSet(const FontSet* set) {
    return set != nullptr && set->tag == kFontSetTag;
}

// Loads the font file `name`: a bare name is looked up in the program's folder (without regard
// to letter case), a name with a folder in it ('\\' or '/') is used as it is. Null when the file
// is missing, refused (a wrong record size; counts, offsets, map entries or style slots that
// disagree; fewer bytes than the counts promise) or memory runs out; the reason goes to the
// debugger output.
FontSet* FontSetLoad(const char16_t* name);
// The same from bytes already in memory.
FontSet* FontSetLoadFromBytes(std::span<const u8> bytes);
// Frees every font and the set; does nothing unless `set` is a font set.
void FontSetFree(FontSet* set);

struct FontSetFreer {
    void operator()(FontSet* set) const { FontSetFree(set); }
};
// A font set held for a scope, freed when it ends.
using OwnedFontSet = std::unique_ptr<FontSet, FontSetFreer>;

}  // namespace mv
