// The layers file: what it reads, which item a map finds, what it writes back.
#include "app/document/files/layers_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/file_contents.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

std::string Names(const LayersList& list) {
    std::string names;
    for (const LayersListItem& item : list.Items())
        names += item.name + "=" + std::to_string(item.flags) + ";";
    return names;
}

TEST(LayersFile, ReadsTheItemsAfterAFirstLineOfItsOwn) {
    struct Case {
        const char* name;
        std::string text;
        i32 count;
        std::string items;
    };
    const Case cases[] = {
        {"as written", "#1 !dont edit 1st line!\nregion.qmf 1f\n", 1, "region.qmf=31;"},
        {"any first line after \"#1 \"", "#1 x\r\nregion.qmf 2\r\n", 1, "region.qmf=2;"},
        {"first line not its own", "#2 x\nregion.qmf 2\n", 0, ""},
        {"no blank after #1", "#1\nregion.qmf 2\n", 0, ""},
        {"a name with blanks", "#1 \nmy map.qmf A\n", 1, "my map.qmf=10;"},
        {"lines without both fields", "#1 \nregion.qmf\n 5\nregion.qmf zz\n\n", 0, ""},
        {"a mask of nine digits", "#1 \nregion.qmf 100000000\n", 0, ""},
        {"a mask of eight digits, layers 1 to 32", "#1 \nregion.qmf ffffffff\n", 1,
         "region.qmf=4294967295;"},
        {"an editor's byte-order mark", "\xEF\xBB\xBF#1 !dont edit 1st line!\r\nregion.qmf 8\r\n",
         1, "region.qmf=8;"},
        {"63 characters", "#1 \n" + std::string(63, 'n') + " 1\n", 1, std::string(63, 'n') + "=1;"},
        {"64 characters", "#1 \n" + std::string(64, 'n') + " 1\n", 0, ""},
    };
    for (const Case& c : cases) {
        LayersList list;
        EXPECT_EQ(list.ReadText(c.text), c.count) << c.name;
        EXPECT_EQ(Names(list), c.items) << c.name;
    }
}

TEST(LayersFile, AMapFindsTheLastItemOfItsNameInAnyCase) {
    LayersList list;
    ASSERT_EQ(list.ReadText("#1 \nREGION.qmf 1\nother.qmf 2\nregion.QMF 4\n"), 3);
    EXPECT_EQ(list.Find(u"\\Maps\\Region.qmf"), 2);
    EXPECT_EQ(list.Find(u"/maps/other.qmf"), 1);
    EXPECT_EQ(list.Find(u"other.qmf"), 1);
    EXPECT_EQ(list.Find(u"/maps/none.qmf"), -1);
}

TEST(LayersFile, SetChangesTheItemOrAddsOneItCanStore) {
    const test::ScopedEnv codePage("MARAVEL_CODEPAGE", "1252");
    LayersList list;
    list.Set(u"/maps/region.qmf", 1);
    list.Set(u"/maps/REGION.qmf", 6);
    list.Set(u"/maps/Zürich.qmf", 2);
    // Neither a name beyond 63 characters nor one the code page cannot write is kept.
    list.Set(u"/maps/" + std::u16string(64, u'n'), 1);
    list.Set(u"/maps/Москва.qmf", 1);
    EXPECT_EQ(Names(list), "region.qmf=6;Z\xFCrich.qmf=2;");
    EXPECT_EQ(list.Find(u"/maps/" + std::u16string(64, u'n')), -1);
    EXPECT_EQ(list.Find(u"ZÜRICH.QMF"), 1);
}

// Each save writes the items from the last to the first, through a temporary file.
TEST(LayersFile, WritesTheItemsLastFirstAndReadsThemBack) {
    const test::TempDir folder;
    LayersList list;
    ASSERT_EQ(list.ReadText("#1 \nfirst.qmf 0\nmy second.qmf ff00\n"), 2);
    const std::filesystem::path path = folder.path() / "layers";
    ASSERT_TRUE(list.Write(path));
    EXPECT_EQ(test::ReadFile(path), "#1 !dont edit 1st line!\nmy second.qmf ff00\nfirst.qmf 0\n");
    LayersList again;
    EXPECT_EQ(again.Read(path), 2);
    EXPECT_EQ(Names(again), "my second.qmf=65280;first.qmf=0;");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_FALSE(list.Write(folder.path() / "missing" / "layers"));
    EXPECT_EQ(LayersList().Read(folder.path() / "missing"), 0);
}

}  // namespace
}  // namespace mv
