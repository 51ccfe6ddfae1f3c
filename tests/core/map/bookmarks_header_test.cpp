// The first line of a bookmarks file as each edition takes it apart: the current one splits it
// at its bars, the older one turns them into tabs and scans a number, a word and a number.
#include "core/map/bookmarks/bookmarks_header.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mv {
namespace {

TEST(BookmarksHeader, EachEditionReadsTheCodePageItsWay) {
    const std::string longWord = "1|" + std::string(300, 'w') + "|5";
    const struct {
        std::string line;
        std::optional<i32> split;
        std::optional<i32> scan;
    } cases[] = {
        {"1|bookmark|0", 0, 0},
        {"1|bookmark|1251", 1251, 1251},
        {" 1 |bookmark| 7 ", 7, 7},
        // An empty word is no field for the scan; blanks separate for it as bars do.
        {"1||0", 0, std::nullopt},
        {"1 bookmark 1251", std::nullopt, 1251},
        {"1\tbookmark\t1252", std::nullopt, 1252},
        {"1|book mark|0", 0, std::nullopt},
        // A word longer than the older reader kept is passed over whole.
        {longWord, 5, 5},
        {"2|bookmark|0", std::nullopt, std::nullopt},
        {"1|bookmark", std::nullopt, std::nullopt},
        {"1|bookmark|x", std::nullopt, std::nullopt},
        {"1", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitBookmarksHeader(c.line), c.split) << c.line;
        EXPECT_EQ(ScanBookmarksHeader(c.line), c.scan) << c.line;
        EXPECT_EQ(ReadBookmarksHeader(c.line), c.split) << "the current edition: " << c.line;
    }
}

}  // namespace
}  // namespace mv
