// The script's answers of the search, bookmarks and atlas dialogs.
#include "app/dialogs/scripted_dialog_answers.h"

#include <gtest/gtest.h>

#include "core/map/geometry/angle_units.h"

namespace mv {
namespace {

TEST(ScriptedDialogAnswers, SearchLinesGiveAKindTwoPointsAndTheRestAsName) {
    const std::optional<FullSearchResult> named =
        ReadSearchLine("bookmark 47.5 9.25 -10 -179.5  Vaduz  Castle ");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->kind, kSearchAddToBookmark);
    EXPECT_DOUBLE_EQ(named->first.latitude, 47.5 * kRadiansPerDegree);
    EXPECT_DOUBLE_EQ(named->first.longitude, 9.25 * kRadiansPerDegree);
    EXPECT_DOUBLE_EQ(named->second.latitude, -10 * kRadiansPerDegree);
    EXPECT_DOUBLE_EQ(named->second.longitude, -179.5 * kRadiansPerDegree);
    EXPECT_EQ(named->name, u"Vaduz  Castle");
    const struct {
        const char* line;
        std::optional<i32> kind;
    } cases[] = {
        {"none 0 0 0 0", 0},
        {"show 1 2 1 2", kSearchShow},
        {"showall 1 2 3 4", kSearchShowAll},
        {"start 1 2 1 2", kSearchSetStart},
        {"finish 1 2 1 2", kSearchSetFinish},
        {"Show 1 2 1 2", std::nullopt},
        {"show 1 2 1", std::nullopt},
        {"show 91 2 1 2", std::nullopt},
        {"show 1 181 1 2", std::nullopt},
        {"show 1 2 nan 2", std::nullopt},
        {"show 1 2 1 2x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<FullSearchResult> read = ReadSearchLine(c.line);
        EXPECT_EQ(read ? std::optional(read->kind) : std::nullopt, c.kind) << c.line;
    }
}

TEST(ScriptedDialogAnswers, BookmarksLinesChooseABookmarkOrClose) {
    using Choice = ScriptedBookmarksAnswer::Choice;
    const struct {
        const char* line;
        bool read;
        Choice choice;
        u32 bookmark;
        bool changed;
    } cases[] = {
        {"start 0", true, Choice::kStart, 0, false},
        {"finish 3 changed", true, Choice::kFinish, 3, true},
        {"close", true, Choice::kClose, 0, false},
        {"close changed", true, Choice::kClose, 0, true},
        {"start", false, {}, 0, false},
        {"start -1", false, {}, 0, false},
        {"finish 1 moved", false, {}, 0, false},
        {"close changed again", false, {}, 0, false},
        {"open 1", false, {}, 0, false},
    };
    for (const auto& c : cases) {
        const std::optional<ScriptedBookmarksAnswer> read = ReadBookmarksLine(c.line);
        ASSERT_EQ(read.has_value(), c.read) << c.line;
        if (!read) continue;
        EXPECT_EQ(read->choice, c.choice) << c.line;
        EXPECT_EQ(read->bookmark, c.bookmark) << c.line;
        EXPECT_EQ(read->changed, c.changed) << c.line;
    }
}

TEST(ScriptedDialogAnswers, AtlasLinesTickRowsAndOpenOneWhichThePlayAppliesInOrder) {
    for (const char* bad : {"check", "check 0", "tick 1", "open one", "check 1 uncheck"})
        EXPECT_FALSE(ReadAtlasLine(bad)) << bad;
    ASSERT_TRUE(ReadAtlasLine(""));
    EXPECT_TRUE(ReadAtlasLine("")->empty());
    const std::optional<ScriptedAtlasAnswer> answer =
        ReadAtlasLine("check 2 uncheck 1 open 3 check 9 open 2 uncheck 2");
    ASSERT_TRUE(answer);
    std::vector<AtlasRow> rows{{u"a", true}, {u"b", false}, {u"c", false}};
    EXPECT_EQ(PlayAtlasAnswer(*answer, rows), u"b");
    EXPECT_FALSE(rows[0].checked);
    EXPECT_FALSE(rows[1].checked);
    EXPECT_FALSE(rows[2].checked);
}

}  // namespace
}  // namespace mv
