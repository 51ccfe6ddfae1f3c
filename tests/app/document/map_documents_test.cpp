// The map documents found on the device, offered as the atlas by the Open command.
#include "app/document/map_documents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/scripted_dialog_answers.h"
#include "app/headless_document.h"
#include "app/resources/command_ids.h"
#include "app/shell/ui_code_page.h"
#include "support/file_contents.h"
#include "support/scoped_env.h"

namespace mv {
namespace {

std::u16string Text(const std::filesystem::path& path) {
    return platform::Utf8ToUtf16(path.string());
}

TEST(MapDocuments, TheScanFindsMapDocumentsInAnyCaseOutsideHiddenFolders) {
    const test::TempDir root;
    const std::filesystem::path& r = root.path();
    for (const char* folder : {"Maps", "Maps/Old", ".hidden", "Card"})
        std::filesystem::create_directories(r / folder);
    for (const char* file : {"Maps/Region.QMF", "Maps/region.qmf.bak", "Maps/.qmf", "Maps/b.qmf",
                             "Maps/Old/a.qmf", ".hidden/c.qmf", "Card/d.Qmf", ".e.qmf", "f.qmfx"})
        test::WriteFile(r / file, "x");
    std::vector<std::u16string> found;
    ScanMapFolder(r, found);
    EXPECT_EQ(found,
              (std::vector<std::u16string>{Text(r / "Card/d.Qmf"), Text(r / "Maps/Old/a.qmf"),
                                           Text(r / "Maps/Region.QMF"), Text(r / "Maps/b.qmf")}));
}

// The rows are offered checked where the atlas holds their map in any letter case, and the
// ticked ones become the atlas in the order of the rows.
TEST(MapDocuments, OpenOffersTheScannedMapsAndTakesTheTickedOnesInRowOrder) {
    test::HeadlessDocument s;
    const test::TempDir root;
    const test::ScopedEnv deviceRoot("MARAVEL_ROOT", root.path().string());
    const std::filesystem::path first = root.path() / "a" / "First.qmf";
    const std::filesystem::path second = root.path() / "b" / "second.qmf";
    std::filesystem::create_directories(first.parent_path());
    std::filesystem::create_directories(second.parent_path());
    std::filesystem::copy_file(s.sampleMap, first);
    std::filesystem::copy_file(s.sampleMap, second);
    // The atlas kept from an earlier start names it in other letters.
    s.doc.context.coverage.entries.emplace_back().path = root.path() / "a" / "FIRST.qmf";

    std::vector<AtlasRow> offered;
    s.doc.dialogs.atlas = [&](std::vector<AtlasRow>& rows) {
        offered = rows;
        for (AtlasRow& row : rows)
            row.checked = true;
        return rows[1].path;
    };
    s.doc.OnCommand(kCommandOpenMaps);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].path, Text(first));
    EXPECT_TRUE(offered[0].checked);
    EXPECT_EQ(offered[1].path, Text(second));
    EXPECT_FALSE(offered[1].checked);
    ASSERT_EQ(s.doc.context.coverage.entries.size(), 2u);
    EXPECT_EQ(s.doc.context.coverage.entries[0].path, first);
    EXPECT_EQ(s.doc.context.coverage.entries[1].path, second);
    EXPECT_EQ(s.doc.context.GetDocumentPath(), Text(second));
}

TEST(MapDocuments, AQueuedAnswerTakesTheAtlasDialogsPlace) {
    test::HeadlessDocument s;
    const test::TempDir root;
    const test::ScopedEnv deviceRoot("MARAVEL_ROOT", root.path().string());
    std::filesystem::copy_file(s.sampleMap, root.path() / "map.qmf");
    s.doc.dialogs.atlas = [](std::vector<AtlasRow>&) { return std::u16string(u"never"); };
    QueueAtlasAnswer({{ScriptedAtlasStep::Kind::kOpen, 1}});
    s.doc.OnOpenMaps();
    EXPECT_EQ(s.doc.context.GetDocumentPath(), Text(root.path() / "map.qmf"));
    EXPECT_TRUE(s.doc.context.coverage.entries.empty());
}

TEST(MapDocuments, TheTitleIsTheCatalogsInTheInterfacesLanguage) {
    std::vector<std::u16string> titles;
    DocumentHooks hooks;
    hooks.setTitle = [&titles](std::u16string_view title) { titles.emplace_back(title); };
    test::HeadlessDocument s(std::move(hooks));
    ASSERT_TRUE(s.OpenSampleMap());
    for (const i32 codePage : {kEnglishCodePage, kRussianCodePage}) {
        SetUiCodePage(codePage);
        s.doc.ShowMapTitle();
    }
    SetUiCodePage(kEnglishCodePage);
    // The sample map is written in 1252 and has no localised title: its title stands in.
    EXPECT_EQ(titles,
              (std::vector<std::u16string>{u"liechtenstein", u"liechtenstein", u"liechtenstein"}));
}

}  // namespace
}  // namespace mv
