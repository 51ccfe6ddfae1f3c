#include "app/view/command_menu.h"

#include <gtest/gtest.h>

#include "platform/scripts/scripted_choices.h"

namespace mv {
namespace {

TEST(CommandKeywords, MatchWithoutRegardToCase) {
    const struct {
        const char* word;
        std::optional<CommandKeyword> keyword;
    } cases[] = {
        {"open", CommandKeyword::kOpen},
        {"GPS", CommandKeyword::kGps},
        {"Screen", CommandKeyword::kScreen},
        {"PALETTE", CommandKeyword::kPalette},
        {"Highlight_Off", CommandKeyword::kHighlightOff},
        {"update", CommandKeyword::kUpdate},
        {"JAMS", CommandKeyword::kJams},
        {"ROUTE_VIEW", CommandKeyword::kRouteView},
        {"route_off", CommandKeyword::kRouteOff},
        {"North_Up", CommandKeyword::kNorthUp},
        {"MINIMIZE", CommandKeyword::kMinimize},
        {"Exit", CommandKeyword::kExit},
        {"exits", std::nullopt},
        {"", std::nullopt},
        {"route view", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindCommandKeyword(c.word), c.keyword) << c.word;
        if (c.keyword) {
            EXPECT_EQ(FindCommandKeyword(CommandKeywordName(*c.keyword)), c.keyword) << c.word;
        }
    }
}

TEST(ScriptedCommandMenuChoice, ReturnsTheQueuedWordElseNoChoice) {
    platform::ClearScriptedChoices();
    platform::QueueCommandMenuChoice("GPS");
    platform::QueueCommandMenuChoice(std::nullopt);
    const CommandMenuResult chosen = ScriptedCommandMenu(nullptr);
    EXPECT_EQ(chosen.result, 1);
    EXPECT_EQ(chosen.keyword, "GPS");
    EXPECT_EQ(ScriptedCommandMenu(nullptr).result, 2);
    EXPECT_EQ(ScriptedCommandMenu(nullptr).result, 2) << "nothing queued";
}

}  // namespace
}  // namespace mv
