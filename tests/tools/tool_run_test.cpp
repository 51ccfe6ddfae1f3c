#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mv::test {
namespace {

// Each argument reaches the tool as the one word it was, whatever of the shell's quoting it holds:
// a folder name with an apostrophe must not split a command line or end it early.
TEST(ToolRun, PassesEachArgumentAsOneWord) {
    const std::vector<std::string> arguments{"plain",    "two words", "it's",
                                             "'quoted'", "$HOME;",    "a\\b"};
    std::string expected;
    for (const std::string& argument : arguments)
        expected += argument + "\n";
    const ToolRun run = RunTool("printf", [&] {
        std::vector<std::string> words{"%s\\n"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return words;
    }());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
}

}  // namespace
}  // namespace mv::test
