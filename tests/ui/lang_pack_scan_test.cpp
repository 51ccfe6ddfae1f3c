#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/error_log_capture.h"
#include "support/file_contents.h"
#include "support/pack_document.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"

namespace mv {
namespace {

// A LangPack folder laid out by the test, scanned into a manager of its own; the image cache
// is the program's one and is emptied after.
class LangPackScan : public ::testing::Test {
protected:
    ~LangPackScan() override { ImageCache::Instance().Clear(); }

    std::filesystem::path Pack(const std::string& name) {
        const auto folder = log.folder() / "LangPack" / name;
        std::filesystem::create_directories(folder);
        return folder;
    }
    // The packs scanned, with the packs shipped with the program in `shipped` when not empty.
    std::vector<std::pair<std::string, StatusCode>> Scan(const std::string& shipped = {}) {
        std::vector<std::pair<std::string, StatusCode>> files;
        manager.ScanLangPacks(
            log.folder() / "LangPack",
            [&](const std::filesystem::path& file, StatusCode result) {
                files.emplace_back(std::filesystem::relative(file, log.folder()).string(), result);
            },
            shipped.empty() ? std::filesystem::path() : log.folder() / shipped);
        return files;
    }

    test::ErrorLogCapture log;
    LangManager manager;
};

TEST_F(LangPackScan, ReadsPackFilesInOrderAndRegistersImagesByPack) {
    const auto general = Pack("General");
    const auto eng = Pack("Eng");
    Pack(".hidden");
    test::WritePackFile(general / "b.xml", u"<p><menu name='main'/></p>");
    test::WritePackFile(general / "A.XML", u"<p><menu name='main'/><menu name='atlas'/></p>");
    test::WritePackFile(eng / "strings.xml",
                        u"<p><stringtable><table><string name='k' value='v'/></table>"
                        u"</stringtable></p>");
    test::WritePackFile(log.folder() / "LangPack" / "loose.xml", u"<p><menu name='loose'/></p>");
    test::WritePackFile(log.folder() / "LangPack" / ".hidden" / "h.xml",
                        u"<p><menu name='h'/></p>");
    std::filesystem::create_directories(general / "deeper");
    test::WritePackFile(general / "deeper" / "d.xml", u"<p><menu name='deep'/></p>");
    for (const char* image : {"Button_Next.png", "icon.BMP", "anim.gif", "notes.txt", "noext"})
        test::WriteFile(general / image, "x");
    test::WriteFile(eng / "Button_Next.png", "x");

    using Scanned = std::vector<std::pair<std::string, StatusCode>>;
    EXPECT_EQ(Scan(), (Scanned{{"LangPack/Eng/strings.xml", kStatusOk},
                               {"LangPack/General/A.XML", kStatusOk},
                               {"LangPack/General/b.xml", kStatusOk}}));
    // "b.xml" comes after "A.XML" in ordinal order and replaces its "main".
    TinyXMLDocument* main = manager.FindDocument(u"menu", u"main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(*manager.DocumentPath(main), general / "b.xml");
    EXPECT_EQ(*manager.DocumentPath(manager.FindDocument(u"menu", u"atlas")), general / "A.XML");
    for (const char16_t* unread : {u"loose", u"h", u"deep"})
        EXPECT_EQ(manager.FindDocument(u"menu", unread), nullptr);
    EXPECT_EQ(manager.Translate(u"@k"), u"v");

    std::vector<std::pair<std::u16string, std::filesystem::path>> images;
    for (const auto& [key, entry] : ImageCache::Instance().GetRegistrations())
        images.emplace_back(key, entry.normalFile);
    EXPECT_EQ(images, (std::vector<std::pair<std::u16string, std::filesystem::path>>{
                          {u"anim", general / "anim.gif"},
                          {u"button_next", general / "Button_Next.png"},
                          {u"eng:button_next", eng / "Button_Next.png"},
                          {u"icon", general / "icon.BMP"}}));
    EXPECT_TRUE(log.Contents().empty());
}

TEST_F(LangPackScan, APackFileThatDoesNotLoadIsLoggedAndLeavesNothing) {
    const auto pack = Pack("general");
    test::WritePackFile(pack / "broken.xml",
                        u"<p><menu name='main'/><stringtable><table><string name='k' value='v'/>"
                        u"</table></stringtable>");
    test::WritePackFile(pack / "good.xml", u"<p><menu name='atlas'/></p>");
    const auto scanned = Scan();
    ASSERT_EQ(scanned.size(), 2u);
    EXPECT_NE(scanned[0].second, kStatusOk);
    EXPECT_EQ(scanned[1].second, kStatusOk);
    EXPECT_EQ(manager.FindDocument(u"menu", u"main"), nullptr);
    EXPECT_NE(manager.FindDocument(u"menu", u"atlas"), nullptr);
    EXPECT_EQ(manager.Translate(u"@k"), u"k");
    const std::string line = "language pack not loaded: " + (pack / "broken.xml").string();
    EXPECT_NE(log.Contents().find(line), std::string::npos) << log.Contents();
}

// A pack file of the user's copy that does not load gives way, in its place in the order, to the
// file of its pack and name shipped with the program; the files that load are the user's.
TEST_F(LangPackScan, APackFileThatDoesNotLoadGivesWayToTheShippedOne) {
    const auto pack = Pack("general");
    test::WritePackFile(pack / "a.xml", u"<p><menu name='main'/><menu name='atlas'/>");
    test::WritePackFile(pack / "b.xml", u"<p><menu name='index'/></p>");
    const auto shipped = log.folder() / "Shipped" / "General";
    std::filesystem::create_directories(shipped);
    test::WritePackFile(shipped / "A.XML", u"<p><menu name='main'/></p>");
    test::WritePackFile(shipped / "b.xml", u"<p><menu name='bookmarks'/></p>");
    const auto scanned = Scan("Shipped");
    ASSERT_EQ(scanned.size(), 3u);
    EXPECT_EQ(scanned[0].first, "LangPack/general/a.xml");
    EXPECT_NE(scanned[0].second, kStatusOk);
    using Scanned = std::vector<std::pair<std::string, StatusCode>>;
    EXPECT_EQ(
        Scanned(scanned.begin() + 1, scanned.end()),
        (Scanned{{"Shipped/General/A.XML", kStatusOk}, {"LangPack/general/b.xml", kStatusOk}}));
    TinyXMLDocument* main = manager.FindDocument(u"menu", u"main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(*manager.DocumentPath(main), shipped / "A.XML");
    EXPECT_EQ(manager.FindDocument(u"menu", u"atlas"), nullptr);
    EXPECT_NE(manager.FindDocument(u"menu", u"index"), nullptr);
    EXPECT_EQ(manager.FindDocument(u"menu", u"bookmarks"), nullptr);
}

TEST_F(LangPackScan, NoPackFolderLoadsNothing) {
    EXPECT_TRUE(Scan().empty());
    EXPECT_TRUE(ImageCache::Instance().GetRegistrations().empty());
}

}  // namespace
}  // namespace mv
