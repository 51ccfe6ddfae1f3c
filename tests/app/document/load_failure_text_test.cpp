#include "app/document/load_failure_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/text.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

// Each load result told of a file that begins as a map archive, of one that is no map and of
// one that is not there: only the codes that say too little are told by the file's first bytes.
TEST(LoadFailureText, EachResultIsToldByItsOwnTextOrByTheFilesFirstBytes) {
    const test::TempDir folder;
    const auto map = folder.path() / "cut.qmf";
    const auto text = folder.path() / "notes.qmf";
    const auto missing = folder.path() / "missing.qmf";
    test::WriteFile(map, "PK\x03\x04");
    test::WriteFile(text, "not a map");
    const struct {
        i32 result;
        const char* map;
        const char* text;
        const char* missing;
    } cases[] = {
        {0, "OK", "OK", "OK"},
        {1, "the file is damaged", "not a map", "no file"},
        {2, "the file is damaged", "not a map", "failure"},
        {3, "the file is damaged", "not a map", "I/O error"},
        {4, "not enough memory", "not enough memory", "not enough memory"},
        {5, "not supported property", "not supported property", "not supported property"},
        {6, "failure", "failure", "failure"},
        {-1, "failure", "failure", "failure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(platform::Utf16ToUtf8(LoadFailureText(map, c.result)), c.map);
        EXPECT_EQ(platform::Utf16ToUtf8(LoadFailureText(text, c.result)), c.text);
        EXPECT_EQ(platform::Utf16ToUtf8(LoadFailureText(missing, c.result)), c.missing);
    }
}

}  // namespace
}  // namespace mv
