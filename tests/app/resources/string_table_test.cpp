#include "app/resources/string_table.h"

#include <gtest/gtest.h>

#include "app/shell/ui_code_page.h"

namespace mv {
namespace {

class StringTable : public ::testing::Test {
protected:
    ~StringTable() override { SetUiCodePage(0); }
};

TEST_F(StringTable, TheLanguageChoosesTheIdOfEachPair) {
    const struct {
        i32 codePage;
        StringPair pair;
        std::u16string_view text;
    } cases[] = {
        {kEnglishCodePage, kIdsZoomingIn, u"Zooming In..."},
        {kRussianCodePage, kIdsZoomingIn, u"Увеличение..."},
        // The two pairs whose Russian id is not the English id + 1.
        {kRussianCodePage, kIdsSeeking, u"Поиск маршрута..."},
        {kRussianCodePage, kIdsIndexing, u"Индексирование..."},
        {kEnglishCodePage, kIdsIndexing, u"Indexing..."},
        // Any code page but 1251 speaks English.
        {866, kIdsCannotOpenComPort, u"Cannot open COM-port"},
        {0, kIdsMovingLeft, u"Movning Left..."},
    };
    for (const auto& c : cases) {
        SetUiCodePage(c.codePage);
        EXPECT_EQ(LoadResourceString(LocalisedId(c.pair)), c.text) << c.codePage;
    }
    EXPECT_EQ(LoadResourceString(136), std::nullopt);
    EXPECT_EQ(LoadResourceString(0), std::nullopt);
}

}  // namespace
}  // namespace mv
