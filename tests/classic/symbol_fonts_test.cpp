#include "classic/fonts/symbol_fonts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "platform/fonts/font_registry.h"
#include "platform/text/text.h"
#include "platform/text/text_case.h"
#include "support/error_log_capture.h"
#include "support/scripted_heap.h"

namespace mv {
namespace {

using classic::SymbolFonts;

// A system whose known families and font files a test sets, counting what it is asked.
class CountingFontSystem final : public classic::FontSystem {
public:
    bool IsFamilyKnown(platform::HDC dc, std::u16string_view face) override {
        ++checks;
        EXPECT_NE(dc, nullptr);
        for (const std::u16string& family : known) {
            if (platform::EqualIgnoringCase(family, face)) return true;
        }
        return false;
    }
    i32 AddFontResource(std::u16string_view path) override {
        added.emplace_back(path);
        return files.contains(std::u16string(path)) ? 1 : 0;
    }
    bool RemoveFontResource(std::u16string_view path) override {
        removed.emplace_back(path);
        return true;
    }

    std::vector<std::u16string> known;
    std::set<std::u16string> files;
    int checks = 0;
    std::vector<std::u16string> added;
    std::vector<std::u16string> removed;
};

const std::u16string kFolder = u"/opt/maravel/";

std::set<std::u16string> EveryFontFile(const std::u16string& folder) {
    std::set<std::u16string> files;
    for (const std::u16string_view face : classic::kSymbolFontFaces) {
        std::u16string name(face);
        platform::LowerCaseInPlace(name);
        files.insert(folder + name + u".ttf");
    }
    return files;
}

TEST(SymbolFonts, TheStartUpCheckAddsTheMissingFamiliesAndTakesExactlyThoseBack) {
    const std::vector<std::u16string> all(classic::kSymbolFontFaces.begin(),
                                          classic::kSymbolFontFaces.end());
    const struct {
        const char* what;
        std::vector<std::u16string> known;
        std::set<std::u16string> files;
        std::vector<std::u16string> added;  // and, in reverse order, removed
    } cases[] = {
        {"all installed", all, EveryFontFile(kFolder), {}},
        {"only S52-5 missing",
         {u"S52-7", u"S52-6", u"S52-4", u"S52-3", u"S52-2", u"S52-1", u"planum01"},
         EveryFontFile(kFolder),
         {kFolder + u"s52-5.ttf"}},
        {"none installed",
         {},
         EveryFontFile(kFolder),
         {kFolder + u"s52-7.ttf", kFolder + u"s52-6.ttf", kFolder + u"s52-5.ttf",
          kFolder + u"s52-4.ttf", kFolder + u"s52-3.ttf", kFolder + u"s52-2.ttf",
          kFolder + u"s52-1.ttf", kFolder + u"planum01.ttf"}},
        {"files missing", {u"S52-1"}, {kFolder + u"s52-6.ttf"}, {kFolder + u"s52-6.ttf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CountingFontSystem system;
        system.known = c.known;
        system.files = c.files;
        {
            SymbolFonts fonts(system);
            fonts.CheckSymbolFonts(u"/opt/maravel");
            EXPECT_EQ(system.checks, 8);
            const std::vector<std::u16string> kept(fonts.LoadedFonts().begin(),
                                                   fonts.LoadedFonts().end());
            EXPECT_EQ(kept, c.added);
            EXPECT_TRUE(system.removed.empty());
        }
        EXPECT_EQ(system.removed, std::vector<std::u16string>(c.added.rbegin(), c.added.rend()));
        if (c.files.size() == 8) {
            EXPECT_EQ(system.added, c.added);
        }
    }
}

TEST(SymbolFonts, TheFolderGetsOneSeparatorAndOnlyTheFileNameIsLowerCased) {
    const struct {
        std::u16string folder;
        std::u16string face;
        std::u16string path;
    } cases[] = {
        {u"/opt/maravel", u"S52-5", u"/opt/maravel/s52-5.ttf"},
        {u"/opt/maravel/", u"S52-5", u"/opt/maravel/s52-5.ttf"},
        {u"\\Storage Card\\Maravel\\", u"Planum01", u"\\Storage Card\\Maravel\\planum01.ttf"},
        // A folder with capitals is another folder on this system: it stays as it is.
        {u"/home/Ann/Maps", u"MyFont", u"/home/Ann/Maps/myfont.ttf"},
        {u"/Карты", u"ШРИФТ", u"/Карты/шрифт.ttf"},
    };
    for (const auto& c : cases) {
        CountingFontSystem system;
        system.files = {c.path};
        SymbolFonts fonts(system);
        fonts.SetFontFolder(c.folder);
        fonts.CheckSymbolFont(c.face);
        EXPECT_EQ(system.added, std::vector<std::u16string>{c.path});
        ASSERT_EQ(fonts.LoadedFonts().size(), 1u);
        EXPECT_EQ(std::u16string(fonts.LoadedFonts()[0].begin(), fonts.LoadedFonts()[0].end()),
                  c.path);
    }
}

TEST(SymbolFonts, AStyleFaceIsAddedOnceWhenMissingAndNeverWhenKnown) {
    CountingFontSystem system;
    system.known = {u"Arial"};
    system.files = {kFolder + u"roads.ttf", kFolder + u"arial.ttf"};
    {
        SymbolFonts fonts(system);
        fonts.SetFontFolder(kFolder);
        fonts.CheckSymbolFont(u"ARIAL");
        EXPECT_TRUE(system.added.empty());
        fonts.CheckSymbolFont(u"Roads");
        system.known.push_back(u"Roads");
        fonts.CheckSymbolFont(u"Roads");
        EXPECT_EQ(system.added, std::vector<std::u16string>{kFolder + u"roads.ttf"});
    }
    EXPECT_EQ(system.removed, std::vector<std::u16string>{kFolder + u"roads.ttf"});
}

TEST(SymbolFonts, APathTooLongForItsRoomAddsNothing) {
    CountingFontSystem system;
    SymbolFonts fonts(system);
    // 250 units of folder and "s52-1.ttf" make 259, the room less its closing zero.
    const std::u16string fits = std::u16string(249, u'a') + u"/";
    fonts.SetFontFolder(fits);
    system.files = {fits + u"s52-1.ttf"};
    EXPECT_EQ(fonts.LoadSymbolFonts(u"S52-1"), 1);
    fonts.SetFontFolder(u"a" + fits);
    EXPECT_EQ(fonts.LoadSymbolFonts(u"S52-1"), 0);
    EXPECT_EQ(system.added.size(), 1u);
}

// A font whose path cannot be kept would never be taken back: it is taken back at once and the
// load answers 0, and the fonts kept before are still taken back at the end.
TEST(SymbolFonts, AFontWhosePathCannotBeKeptIsTakenBackAtOnce) {
    for (const int before : {0, 3, 8}) {
        SCOPED_TRACE(before);
        const test::ErrorLogCapture log;
        CountingFontSystem system;
        std::vector<std::u16string> kept;
        {
            SymbolFonts fonts(system);
            fonts.SetFontFolder(u"/a/folder/long/enough/to/be/allocated/");
            for (int i = 0; i <= before; ++i) {
                const std::u16string face = u"Face" + platform::Utf8ToUtf16(std::to_string(i));
                std::u16string file = face;
                platform::LowerCaseInPlace(file);
                system.files.insert(fonts.FontFolder() + file + u".ttf");
                if (i < before) {
                    EXPECT_EQ(fonts.LoadSymbolFonts(face), 1);
                    kept.push_back(fonts.FontFolder() + file + u".ttf");
                    continue;
                }
                const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
                EXPECT_EQ(fonts.LoadSymbolFonts(face), 0);
                EXPECT_EQ(system.removed,
                          std::vector<std::u16string>{fonts.FontFolder() + file + u".ttf"});
            }
            EXPECT_EQ(fonts.LoadedFonts().size(), kept.size());
            system.removed.clear();
        }
        EXPECT_EQ(system.removed, std::vector<std::u16string>(kept.rbegin(), kept.rend()));
    }
}

TEST(SymbolFonts, TheSystemKnowsTheGeneratedFontsForTheLifeOfTheCheck) {
    const std::u16string folder = platform::Utf8ToUtf16(platform::ProgramFolder().string());
    const auto known = [](std::u16string_view face) {
        return platform::EnumFontFamilies(nullptr, face, [](auto) { return 0; }) == 0;
    };
    {
        SymbolFonts fonts;
        fonts.CheckSymbolFonts(folder);
        EXPECT_EQ(fonts.LoadedFonts().size(), 8u);
        for (const std::u16string_view face : classic::kSymbolFontFaces)
            EXPECT_TRUE(known(face)) << platform::Utf16ToUtf8(face);
        // A second check finds them known and adds nothing.
        SymbolFonts again;
        again.CheckSymbolFonts(folder);
        EXPECT_TRUE(again.LoadedFonts().empty());
    }
    for (const std::u16string_view face : classic::kSymbolFontFaces)
        EXPECT_FALSE(known(face)) << platform::Utf16ToUtf8(face);
}

}  // namespace
}  // namespace mv
