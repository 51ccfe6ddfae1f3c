// The older edition's engine reads a bookmarks file's header with its one scan: a header with
// blanks for bars loads, one with an empty word does not.
#include <gtest/gtest.h>

#include "core/map/bookmarks/bookmarks_header.h"
#include "core/map/context/context.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

TEST(ClassicBookmarksHeader, TheFileIsReadWithTheOlderScan) {
    const test::TempDir dir;
    const struct {
        const char* text;
        i32 result;
        std::size_t bookmarks;
    } cases[] = {
        {"1|bookmark|0\nHome|47.1|9.5\n", 1, 1},
        {"1 bookmark 0\nHome|47.1|9.5\nWork|47.2|9.6\n", 1, 2},
        {"1||0\nHome|47.1|9.5\n", 0, 0},
    };
    for (const auto& c : cases) {
        test::WriteFile(dir.path() / "bookmarks.dat", c.text);
        jContext context(4.0);
        EXPECT_EQ(context.LoadBookmarks(dir.path() / "bookmarks.dat"), c.result) << c.text;
        EXPECT_EQ(context.bookmarks.size(), c.bookmarks) << c.text;
    }
    EXPECT_EQ(ReadBookmarksHeader("1 bookmark 1251"), 1251);
}

}  // namespace
}  // namespace mv
