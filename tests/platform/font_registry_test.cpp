#include "platform/fonts/font_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/program_folder.h"
#include "platform/fonts/gdi_text.h"
#include "platform/text/text.h"
#include "support/bitmap_surface.h"
#include "support/temp_dir.h"
#include "support/test_colours.h"

namespace mv {
namespace {

using platform::CreateFont;
using test::BitmapSurface;

// The symbol fonts that the build writes beside the programs.
std::u16string SymbolFontFile(const char* name) {
    return platform::Utf8ToUtf16((platform::ProgramFolder() / name).string());
}

std::vector<std::u16string> FamiliesNamed(std::u16string_view family) {
    std::vector<std::u16string> found;
    platform::EnumFontFamilies(nullptr, family, [&](std::u16string_view name) {
        found.emplace_back(name);
        return 1;
    });
    return found;
}

// The pixels of `code` drawn black on white in `face` at 40 pixels.
std::vector<u16> Drawn(std::u16string_view face, std::u16string_view code) {
    BitmapSurface surface(60, 60);
    surface.dc()->SetTextAlign({platform::TextAlignX::kLeft, platform::TextAlignY::kBaseline});
    surface.dc()->SelectFont(CreateFont(face, -40));
    EXPECT_TRUE(platform::ExtTextOut(surface.dc(), 20, 30, {}, nullptr, code));
    return surface.pixels();
}

TEST(FontRegistry, TheDeviceFamiliesAreKnownFromTheStart) {
    const std::vector<std::u16string> all = FamiliesNamed(u"");
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0], u"DejaVu Sans");
    EXPECT_EQ(all[1], u"Tahoma");
    EXPECT_EQ(all[2], u"Arial");
    for (const char16_t* name : {u"dejavu sans", u"TAHOMA", u"arial"})
        EXPECT_EQ(FamiliesNamed(name).size(), 1u);
    EXPECT_TRUE(FamiliesNamed(u"S52-3").empty());
    // Without a family found the enumeration answers 1; otherwise the callback's last answer.
    EXPECT_EQ(platform::EnumFontFamilies(nullptr, u"S52-3", [](auto) { return 0; }), 1);
    EXPECT_EQ(platform::EnumFontFamilies(nullptr, u"Arial", [](auto) { return 7; }), 7);
    i32 calls = 0;
    EXPECT_EQ(platform::EnumFontFamilies(nullptr, u"", [&](auto) { return ++calls, 0; }), 0);
    EXPECT_EQ(calls, 1);
}

TEST(FontRegistry, AnAddedFileServesItsFamilyUntilTakenBack) {
    const std::u16string file = SymbolFontFile("s52-5.ttf");
    const std::vector<u16> before = Drawn(u"S52-5", u"k");
    EXPECT_EQ(platform::AddFontResource(file), 1);
    EXPECT_EQ(FamiliesNamed(u"s52-5"), std::vector<std::u16string>{u"S52-5"});
    EXPECT_EQ(platform::AddedFontFile(u"S52-5"), platform::ProgramFolder() / "s52-5.ttf");
    const std::vector<u16> added = Drawn(u"S52-5", u"k");
    EXPECT_NE(added, before);
    EXPECT_EQ(Drawn(u"s52-5", u"k"), added) << "the face name's case does not matter";

    // Added twice, it is taken back twice.
    EXPECT_EQ(platform::AddFontResource(file), 1);
    EXPECT_TRUE(platform::RemoveFontResource(file));
    EXPECT_EQ(FamiliesNamed(u"S52-5").size(), 1u);
    EXPECT_TRUE(platform::RemoveFontResource(file));
    EXPECT_TRUE(FamiliesNamed(u"S52-5").empty());
    EXPECT_FALSE(platform::AddedFontFile(u"S52-5"));
    EXPECT_EQ(Drawn(u"S52-5", u"k"), before);
    EXPECT_FALSE(platform::RemoveFontResource(file));
}

TEST(FontRegistry, FilesThatAreNoFontsAddNothing) {
    const test::TempDir dir;
    const std::filesystem::path text = dir.path() / "notes.ttf";
    { std::ofstream(text) << "no font here"; }
    for (const std::filesystem::path& path :
         {text, dir.path() / "missing.ttf", dir.path(), std::filesystem::path()}) {
        const std::u16string name = platform::Utf8ToUtf16(path.string());
        EXPECT_EQ(platform::AddFontResource(name), 0) << path;
        EXPECT_FALSE(platform::RemoveFontResource(name)) << path;
    }
    EXPECT_EQ(FamiliesNamed(u"").size(), 3u);
}

TEST(FontRegistry, AFileAddedAgainAfterItChangedDrawsWhatItHoldsNow) {
    const test::TempDir dir;
    const std::filesystem::path path = dir.path() / "symbols.ttf";
    const std::u16string name = platform::Utf8ToUtf16(path.string());
    const auto install = [&](const char* source) {
        std::filesystem::copy_file(platform::ProgramFolder() / source, path,
                                   std::filesystem::copy_options::overwrite_existing);
    };
    install("s52-4.ttf");
    ASSERT_EQ(platform::AddFontResource(name), 1);
    const std::vector<u16> flag = Drawn(u"S52-4", u",");
    EXPECT_TRUE(platform::RemoveFontResource(name));

    install("planum01.ttf");
    ASSERT_EQ(platform::AddFontResource(name), 1);
    EXPECT_TRUE(FamiliesNamed(u"S52-4").empty());
    const std::vector<u16> disc = Drawn(u"Planum01", u",");
    EXPECT_TRUE(platform::RemoveFontResource(name));
    EXPECT_NE(disc, flag);

    ASSERT_EQ(platform::AddFontResource(SymbolFontFile("planum01.ttf")), 1);
    EXPECT_EQ(Drawn(u"Planum01", u","), disc);
    EXPECT_TRUE(platform::RemoveFontResource(SymbolFontFile("planum01.ttf")));
}

// Threads that add the same file, draw with its family and take it back, all at once, each
// see either the file's glyph or DejaVu Sans's, never a face closed under them.
TEST(FontRegistryThreads, AddingDrawingAndTakingBackOnManyThreads) {
    const std::u16string file = SymbolFontFile("s52-5.ttf");
    const std::vector<u16> fallback = Drawn(u"S52-5", u"k");
    ASSERT_EQ(platform::AddFontResource(file), 1);
    const std::vector<u16> symbol = Drawn(u"S52-5", u"k");
    ASSERT_TRUE(platform::RemoveFontResource(file));
    std::vector<std::thread> threads;
    std::vector<int> strange(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 25; ++round) {
                if (platform::AddFontResource(file) != 1) ++strange[t];
                const std::vector<u16> drawn = Drawn(u"S52-5", u"k");
                if (drawn != symbol && drawn != fallback) ++strange[t];
                if (!platform::RemoveFontResource(file)) ++strange[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(strange, std::vector<int>(4, 0));
    EXPECT_TRUE(FamiliesNamed(u"S52-5").empty());
}

}  // namespace
}  // namespace mv
