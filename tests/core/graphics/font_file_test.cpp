#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/graphics/font_set.h"
#include "core/map/cells/packed_record.h"
#include "platform/text/text.h"
#include "support/debug_output_capture.h"
#include "support/temp_dir.h"
#include "test_font.h"

namespace mv {
namespace {

constexpr char kDamaged[] = "Font file is damaged.\n";

mvf::FontFileImage TwoFonts() {
    return test::TestFontFile({test::TestFont(u"TestSans"), test::TestFont(u"S52-Test")});
}

OwnedFontSet Load(const std::vector<u8>& bytes) {
    return OwnedFontSet(FontSetLoadFromBytes(bytes));
}

void WriteFile(const std::filesystem::path& path, const std::vector<u8>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

TEST(FontFile, LoadsEveryFontWithItsArrays) {
    test::DebugOutputCapture debug;
    const OwnedFontSet set = Load(TwoFonts().bytes);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(debug.Take(), "");
    EXPECT_EQ(set->tag, 12u);
    ASSERT_EQ(set->fontCount, 2);
    const Font& font = set->fonts[1];
    EXPECT_EQ(std::u16string(font.record.name), u"S52-Test");
    EXPECT_EQ(font.record.ascent, 192);
    EXPECT_EQ(font.record.descent, 64);
    EXPECT_EQ(font.record.internalLeading, 32);
    EXPECT_EQ(font.record.styleCount, 3);
    EXPECT_EQ(font.record.glyphsPerStyle, 4);
    EXPECT_EQ(font.record.mapLength, test::kTestMapLength);
    EXPECT_EQ(font.record.styleSlots[5], 2);
    EXPECT_EQ(font.charMap[u'A'], 2);
    EXPECT_EQ(font.advances[1 * 4 + 2], test::kAdvanceABold);
    // Four points and the closing one for each of 4 glyphs in 3 styles.
    EXPECT_EQ(font.record.pointWordCount, 2u * 60);
    EXPECT_EQ(font.glyphOffsets[12], 60u);
    EXPECT_EQ(static_cast<i16>(font.pointWords[0]), -10);  // the first x of glyph 0
    EXPECT_EQ(font.pointWords[60], 0x4000 | 200);          // its first y, a new figure
    EXPECT_EQ(font.pointWords[60 + 4], 200);               // the closing point
}

TEST(FontFile, WrongRecordSizeIsRefused) {
    test::DebugOutputCapture debug;
    std::vector<u8> bytes = TwoFonts().bytes;
    StoreU16(bytes.data(), 90);
    EXPECT_EQ(Load(bytes), nullptr);
    EXPECT_EQ(debug.Take(), "Invalid font file version.\n");
    EXPECT_EQ(Load({92}), nullptr);
    EXPECT_EQ(debug.Take(), "Invalid font file version.\n");
}

TEST(FontFile, NoFontsMakeAnEmptySet) {
    const OwnedFontSet set = Load({92, 0, 0});
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->fontCount, 0);
}

TEST(FontFile, InconsistentFilesAreRefused) {
    const mvf::FontFileImage image = TwoFonts();
    const mvf::FontBlockLayout& second = image.fonts[1];
    const std::size_t record = second.record;
    using Patch = std::function<void(std::vector<u8>&)>;
    struct Case {
        const char* name;
        Patch patch;
    };
    const Case cases[] = {
        {"more fonts than the file holds", [](auto& b) { b[2] = 3; }},
        {"a map entry beyond the glyphs",
         [&](auto& b) { StoreU16(b.data() + second.charMap + 2 * 'B', 4); }},
        {"glyph offsets falling",
         [&](auto& b) { StoreU32(b.data() + second.glyphOffsets + 4, 11); }},
        {"last offset short of the points",
         [&](auto& b) { StoreU32(b.data() + second.glyphOffsets + 4 * 12, 59); }},
        {"odd point-word count", [&](auto& b) { StoreU32(b.data() + record + 84, 121); }},
        {"point words beyond the file",
         [&](auto& b) { StoreU32(b.data() + record + 84, 0xFFFFFFF0); }},
        {"glyph count beyond the file", [&](auto& b) { StoreU16(b.data() + record + 80, 0xFFFF); }},
        {"no glyphs", [&](auto& b) { StoreU16(b.data() + record + 80, 0); }},
        {"no styles", [&](auto& b) { b[record + 78] = 0; }},
        {"a style slot beyond the styles", [&](auto& b) { b[record + 70 + 7] = 3; }},
        {"no map", [&](auto& b) { StoreU16(b.data() + record + 88, 0); }},
        {"map beyond the file", [&](auto& b) { StoreU16(b.data() + record + 88, 0xFFFF); }},
        {"name without its terminator", [&](auto& b) { StoreU16(b.data() + record + 62, 'x'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::DebugOutputCapture debug;
        std::vector<u8> bytes = image.bytes;
        c.patch(bytes);
        EXPECT_EQ(Load(bytes), nullptr);
        EXPECT_EQ(debug.Take(), kDamaged);
    }
}

TEST(FontFile, EveryTruncationIsRefused) {
    test::DebugOutputCapture debug;
    const std::vector<u8> bytes = TwoFonts().bytes;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::vector<u8> prefix(bytes.begin(), bytes.begin() + length);
        EXPECT_EQ(Load(prefix), nullptr) << length;
    }
    std::vector<u8> longer = bytes;
    longer.push_back(0);
    EXPECT_NE(Load(longer), nullptr) << "bytes after the last font are not read";
}

// The program folder's own file first, whatever its letter case; a program folder without one
// takes the file beside the executable.
TEST(FontFile, FoundInTheProgramFolderOrBesideTheProgramWithoutRegardToCase) {
    test::TempDir folder;
    test::ScopedProgramHome home(folder.path());
    test::DebugOutputCapture debug;
    EXPECT_NE(OwnedFontSet(FontSetLoad(u"system.mvf")), nullptr);
    EXPECT_EQ(FontSetLoad(u"missing.mvf"), nullptr);
    EXPECT_EQ(debug.Take(), "Font file not found.\n");
    EXPECT_EQ(FontSetLoad(u""), nullptr);
    EXPECT_EQ(FontSetLoad(nullptr), nullptr);
    EXPECT_EQ(debug.Take(), "");

    WriteFile(folder.path() / "System.MVF", TwoFonts().bytes);
    const OwnedFontSet beside(FontSetLoad(u"system.mvf"));
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->fontCount, 2);
    const std::u16string path = platform::Utf8ToUtf16((folder.path() / "System.MVF").string());
    EXPECT_NE(OwnedFontSet(FontSetLoad(path.c_str())), nullptr);
}

TEST(FontFile, FreeTakesOnlyFontSets) {
    FontSet notSet;
    notSet.tag = 13;
    FontSetFree(&notSet);
    FontSetFree(nullptr);
    EXPECT_EQ(notSet.tag, 13u);
}

}  // namespace
}  // namespace mv
