#include "search/content_index.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

std::vector<std::u16string> Words(const WordList& list) {
    std::vector<std::u16string> words;
    for (std::size_t i = 0; i < list.WordCount(); ++i)
        words.emplace_back(list.Word(i));
    return words;
}

TEST(ContentIndex, GroupsAreMadeOnlyWhenAskedAndKeyedByExactText) {
    ContentIndex index;
    EXPECT_EQ(index.GetGroup(u"Places", false), nullptr);
    EXPECT_TRUE(index.AllGroups().empty());
    ContentGroup* places = index.GetGroup(u"Places", true);
    ASSERT_NE(places, nullptr);
    EXPECT_TRUE(places->empty());
    EXPECT_EQ(index.GetGroup(u"Places", false), places);
    EXPECT_EQ(index.GetGroup(u"places", false), nullptr);
    EXPECT_NE(index.GetGroup(u"places", true), places);
    EXPECT_EQ(index.AllGroups().size(), 2u);
}

TEST(ContentIndex, AppendsNumberedEntriesIntoTheirGroups) {
    ContentIndex index;
    EXPECT_EQ(index.Append(u"Fuel", u"Shell", 7, 0, false), 0);
    EXPECT_EQ(index.Append(u"Museum", u"Shell", 9, 1, false), 1);
    EXPECT_EQ(*index.GetGroup(u"Fuel", false), ContentGroup({0}));
    EXPECT_EQ(*index.GetGroup(u"Museum", false), ContentGroup({1}));
    EXPECT_EQ(index.Entry(1).a, 9u);
    EXPECT_EQ(index.Entry(1).b, 1u);
    EXPECT_EQ(index.Entry(1).Key(), u"Museum");
    EXPECT_EQ(index.TextWords(1).WordCount(), 0u);  // until the engine builds them
    index.RemoveAll();
    EXPECT_EQ(index.Count(), 0u);
    EXPECT_TRUE(index.AllGroups().empty());
}

TEST(ContentIndex, OwnedNamesFollowTheirEntriesAndExternalNamesStayWithTheCaller) {
    ContentIndex index;
    const std::u16string external = u"kept by the caller";
    std::u16string owned = u"a name long enough to leave the small-string buffer";
    index.Append(u"g", owned, 0, 0, false);
    index.Append(u"g", external, 1, 0, true);
    owned.assign(u"changed");
    for (u32 i = 0; i < 1000; ++i)  // the entry array grows and moves
        index.Append(u"g", u"x", i, 0, false);
    EXPECT_EQ(index.Entry(0).Name(), u"a name long enough to leave the small-string buffer");
    EXPECT_FALSE(index.Entry(0).IsExternal());
    EXPECT_EQ(index.Entry(1).Name().data(), external.data());
}

TEST(WordList, KeepsEmptyWords) {
    struct Case {
        std::u16string_view text;
        std::vector<std::u16string> words;
    };
    const Case cases[] = {
        {u"park street", {u"park", u"street"}},
        {u"a  b", {u"a", u"", u"b"}},
        {u"park ", {u"park", u""}},
        {u"single", {u"single"}},
        {u"", {u""}},
    };
    for (const Case& c : cases) {
        WordList list;
        list.SetText(c.text);
        EXPECT_EQ(Words(list), c.words);
    }
}

}  // namespace
}  // namespace mv
