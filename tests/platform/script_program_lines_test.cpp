// Lines a program adds to its scripts: read with the script, played in their turn.
#include "platform/scripts/script_program_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "platform/scripts/input_script.h"

namespace mv::platform {
namespace {

class ProgramScriptLines : public ::testing::Test {
protected:
    ProgramScriptLines() {
        AddScriptLine("say", [this](std::string_view rest) -> std::optional<ScriptLineAction> {
            if (rest.empty()) return std::nullopt;
            return [this, text = std::string(rest)] { said.push_back(text); };
        });
        // A program's line does not take a verb of the device's.
        AddScriptLine("wait", [this](std::string_view) -> std::optional<ScriptLineAction> {
            return [this] { said.push_back("program wait"); };
        });
    }
    ~ProgramScriptLines() override { ClearScriptLines(); }

    std::vector<std::string> said;
};

TEST_F(ProgramScriptLines, ALineIsReadWithTheScriptAndPlayedInItsTurn) {
    std::string error;
    const std::optional<std::vector<ScriptStep>> steps =
        ParseInputScript("say  hello there \nwait 10\nsay again\n", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 3u);
    EXPECT_EQ((*steps)[1].kind, ScriptStep::Kind::kWait);
    EXPECT_TRUE(said.empty()) << "reading plays nothing";
    Display display(MakeHeadlessBackend(), Size{240, 320});
    ManualClock clock;
    ASSERT_TRUE(RunInputScript(display, clock, *steps, error)) << error;
    EXPECT_EQ(said, (std::vector<std::string>{"hello there", "again"}));
}

TEST_F(ProgramScriptLines, ALineItsReaderRefusesNamesItsNumber) {
    std::string error;
    EXPECT_FALSE(ParseInputScript("wait 1\nsay\n", error));
    EXPECT_EQ(error, "line 2: cannot read 'say'");
    ClearScriptLines();
    EXPECT_FALSE(ParseInputScript("say hello\n", error));
    EXPECT_EQ(error, "line 1: cannot read 'say hello'");
}

}  // namespace
}  // namespace mv::platform
