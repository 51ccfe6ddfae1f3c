#include "search/search_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "search/t9_key_map.h"
#include "support/pack_document.h"
#include "support/scripted_heap.h"
#include "ui/lang/lang_manager.h"

namespace mv {
namespace {

// An index of `names` in the group "g", word lists built, in append order.
class EngineTest : public ::testing::Test {
protected:
    void Fill(std::initializer_list<std::u16string_view> names) {
        for (const std::u16string_view name : names)
            index.Append(u"g", name, 0, 0, false);
        SEngine::BuildWordLists(index, *index.GetGroup(u"g", false));
        engine.SelectGroup(&index, u"g");
    }
    std::vector<std::u16string> Answer() const {
        std::vector<std::u16string> names;
        for (const u32 n : engine.Result())
            names.emplace_back(index.Entry(n).Name());
        return names;
    }
    std::vector<std::u16string> Ask(std::u16string_view text) {
        EXPECT_TRUE(engine.Query(text));
        return Answer();
    }

    ContentIndex index;
    SEngine engine;
};

using Names = std::vector<std::u16string>;

TEST_F(EngineTest, RanksIntoFiveBucketsInCandidateOrder) {
    Fill({u"Sparkle", u"Park Street", u"Rosenpark", u"Hauptparkplatz", u"Vaduz"});
    EXPECT_EQ(Ask(u"park"), (Names{u"Park Street", u"Sparkle", u"Rosenpark", u"Hauptparkplatz"}));
    EXPECT_EQ(Ask(u""),
              (Names{u"Sparkle", u"Park Street", u"Rosenpark", u"Hauptparkplatz", u"Vaduz"}));
    // Word order does not matter; every query word must find a word.
    EXPECT_EQ(Ask(u"street park"), (Names{u"Park Street"}));
    // A trailing blank asks for a second word.
    EXPECT_EQ(Ask(u"park "), (Names{u"Park Street"}));
}

TEST(RankEntry, TakesTheLargestFirstPositionCappedAtFour) {
    struct Case {
        std::u16string_view name, query;
        std::optional<u32> rank;
    };
    const Case cases[] = {
        {u"park street", u"park", 0u},
        {u"sparkle", u"park", 1u},
        {u"abcdefgh", u"h", 4u},
        {u"abcde", u"e", 4u},
        {u"abcd", u"d", 3u},
        {u"park street", u"street park", 0u},
        {u"park street", u"tr ark", 1u},
        {u"sparkle", u"park ", std::nullopt},
        {u"a b", u"", 0u},
        {u"park", u"x", std::nullopt},
        {u"a  b", u"a  b", 0u},
        {u"street", u"ee", 3u},
    };
    for (const Case& c : cases) {
        WordList words;
        words.SetText(c.name);
        QueryWords query;
        SEngine::SplitWords(c.query, u' ', query);
        EXPECT_EQ(RankEntry(words, query), c.rank)
            << std::string(c.name.begin(), c.name.end()) << " / "
            << std::string(c.query.begin(), c.query.end());
    }
}

TEST_F(EngineTest, NarrowsThePreviousAnswerOnlyWhenTheTextExtendsIt) {
    Fill({u"xabc", u"abc", u"abd", u"ab"});
    EXPECT_EQ(Ask(u"ab"), (Names{u"abc", u"abd", u"ab", u"xabc"}));
    // Rebuilt answer of "abc" keeps the order of the answer to "ab" within a bucket.
    EXPECT_EQ(Ask(u"abc"), (Names{u"abc", u"xabc"}));
    // Narrowing: an entry left out before stays out even if a fresh search would find it.
    index.Append(u"g", u"abcz", 0, 0, false);
    SEngine::BuildWordLists(index, ContentGroup({4}));
    EXPECT_EQ(Ask(u"abcz"), Names{});
    // A shorter text searches the whole group again.
    EXPECT_EQ(Ask(u"ab"), (Names{u"abc", u"abd", u"ab", u"abcz", u"xabc"}));
}

TEST_F(EngineTest, UnboundOrMissingGroupsAnswerNothingAndChangeNothing) {
    SEngine unbound;
    EXPECT_FALSE(unbound.Query(u"a"));
    EXPECT_FALSE(unbound.SelectGroup(nullptr, u"g"));
    Fill({u"a", u"b"});
    EXPECT_EQ(Ask(u"a"), Names{u"a"});
    index.RemoveAll();
    EXPECT_FALSE(engine.Query(u"b"));
    EXPECT_EQ(engine.Result().size(), 1u);
}

TEST_F(EngineTest, SelectingAMissingGroupMakesItOfEveryEntry) {
    index.Append(u"x", u"one", 0, 0, false);
    index.Append(u"y", u"two", 0, 0, false);
    ASSERT_TRUE(engine.SelectGroup(&index, u"all"));
    EXPECT_EQ(*index.GetGroup(u"all", false), ContentGroup({0, 1}));
    EXPECT_EQ(engine.Result().size(), 2u);
}

TEST(SelectGroup, RefusedMemoryLeavesTheEngineAsItWasAndNoPartialGroup) {
    const std::u16string key = u"every entry of the index";
    for (int grants = 0;; ++grants) {
        ContentIndex index;
        index.Append(u"x", u"one", 0, 0, false);
        index.Append(u"y", u"two", 0, 0, false);
        SEngine engine;
        ASSERT_TRUE(engine.SelectGroup(&index, u"y"));
        bool selected = false;
        int attempts = 0;
        {
            test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false, grants);
            EXPECT_NO_THROW(selected = engine.SelectGroup(&index, key));
            attempts = heap.attempts;
        }
        if (const ContentGroup* made = index.FindGroup(key)) {
            EXPECT_EQ(*made, ContentGroup({0, 1}));
        }
        if (!selected) {
            EXPECT_EQ(std::vector<u32>(engine.Result().begin(), engine.Result().end()),
                      std::vector<u32>{1});
            ASSERT_TRUE(engine.Query(u""));  // still bound to "y"
            EXPECT_EQ(engine.Result().size(), 1u);
        }
        if (attempts <= grants) {
            EXPECT_TRUE(selected);
            break;
        }
    }
    SetOutOfMemory(false);
}

TEST(BuildWordListsAndSortGroup, RefusedMemoryIsReturnedWithNothingHalfMade) {
    ContentIndex index;
    for (const std::u16string_view name : {u"b c", u"Ab d", u"a", u"abe f g", u"Ab"})
        index.Append(u"g", name, 0, 0, false);
    ContentGroup& group = *index.GetGroup(u"g", false);
    for (int grants = 0;; ++grants) {
        const ContentGroup before = group;
        bool built = false, sorted = false;
        int attempts = 0;
        {
            test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false, grants);
            EXPECT_NO_THROW(built = SEngine::BuildWordLists(index, group));
            EXPECT_NO_THROW(sorted = SEngine::SortGroup(index, group, 0));
            attempts = heap.attempts;
        }
        if (!sorted) {
            EXPECT_EQ(group, before);
        }
        // A word list is whole or as it was: its words cut its own text.
        for (const u32 n : group) {
            const WordList& words = index.TextWords(n);
            std::u16string joined;
            for (std::size_t w = 0; w < words.WordCount(); ++w)
                joined += (w == 0 ? u"" : u" ") + std::u16string(words.Word(w));
            EXPECT_EQ(joined, words.Text());
        }
        if (attempts <= grants) {
            EXPECT_TRUE(built && sorted);
            break;
        }
    }
    SetOutOfMemory(false);
}

TEST_F(EngineTest, ChangingTheModeForgetsThePreviousQuery) {
    GetT9KeyMap().Clear();
    for (char16_t c : std::u16string_view(u"abc"))
        GetT9KeyMap().Map(c, u'2');
    Fill({u"ab", u"ba", u"c2"});
    EXPECT_EQ(Ask(u"2"), Names{u"c2"});
    engine.SetT9Mode(true);
    // "22" extends "2" but is a T9 text now: the whole group is searched.
    EXPECT_EQ(Ask(u"22"), (Names{u"ab", u"ba", u"c2"}));
    engine.SetT9Mode(true);  // unchanged: the previous query stays and narrows
    EXPECT_EQ(Ask(u"222"), Names{});
    GetT9KeyMap().Clear();
}

TEST(SortGroup, OrdersByTwoLowerCasedCharactersThenByTheCaseInsensitiveComparison) {
    struct Case {
        std::vector<std::u16string_view> names;
        std::vector<std::u16string> sorted;
    };
    const Case cases[] = {
        {{u"b", u"Ab", u"a"}, {u"a", u"Ab", u"b"}},
        // U+0451 sorts after U+044F in the first two characters, and among equals by lstrcmpiW.
        {{u"ёж", u"яма", u"еда"}, {u"еда", u"яма", u"ёж"}},
        {{u"еёb", u"ееa", u"ееc"}, {u"ееa", u"ееc", u"еёb"}},
        // From the third character on only lstrcmpiW orders, whatever the code units say.
        {{u"abж", u"abё", u"abе", u"abC", u"abb"}, {u"abb", u"abC", u"abе", u"abё", u"abж"}},
        {{u"Ab", u"a", u"abc", u"AB", u""}, {u"", u"a", u"AB", u"Ab", u"abc"}},
        {{u"Zeta", u"Äpfel", u"apfel", u"Apfel"}, {u"Apfel", u"apfel", u"Zeta", u"Äpfel"}},
    };
    for (const Case& c : cases) {
        ContentIndex index;
        for (const std::u16string_view name : c.names)
            index.Append(u"g", name, 0, 0, false);
        ContentGroup& group = *index.GetGroup(u"g", false);
        SEngine::SortGroup(index, group, 0);
        std::vector<std::u16string> sorted;
        for (const u32 n : group)
            sorted.emplace_back(index.Entry(n).Name());
        EXPECT_EQ(sorted, c.sorted);
    }
}

TEST(InsertionSort, IsStableOverLongRuns) {
    ContentIndex index;
    for (int i = 0; i < 40; ++i)
        index.Append(u"g", i % 2 == 0 ? u"b" : u"a", static_cast<u32>(i), 0, false);
    ContentGroup& group = *index.GetGroup(u"g", false);
    SEngine::InsertionSort(index, group);
    for (std::size_t i = 1; i < group.size(); ++i) {
        const bool sameName = index.Entry(group[i]).Name() == index.Entry(group[i - 1]).Name();
        EXPECT_TRUE(sameName ? group[i] > group[i - 1] : index.Entry(group[i]).Name() == u"b");
    }
}

TEST(SplitWords, KeepsEmptyParts) {
    QueryWords words;
    SEngine::SplitWords(u"a  b", u' ', words);
    EXPECT_EQ(words, QueryWords({u"a", u"", u"b"}));
    SEngine::SplitWords(u"a ", u' ', words);
    EXPECT_EQ(words, QueryWords({u"a", u""}));
    SEngine::SplitWords(u"", u' ', words);
    EXPECT_EQ(words, QueryWords({u""}));
}

constexpr std::u16string_view kKeyboardPack =
    u"<pack>"
    u"<langlist><lang kbd='alpha-eng' id='2'/><lang kbd='ALPHA-RU'/></langlist>"
    u"<menu name='alpha-eng' type='KBD'><items><item name='5jkl'/><item name='2ABC'/>"
    u"<item name='9wxyz'/></items></menu>"
    u"<menu name='alpha-ru' type='kbd'><items><item name='2абвг'/></items></menu>"
    u"<menu name='numeric' type='kbd'><items><item name='7pqrs'/></items></menu>"
    u"<menu name='alpha-eng' type='list'><items><item name='3def'/></items></menu>"
    u"<translit><item name='Щ' value='Shch'/><item name='ь' value=''/></translit>"
    u"</pack>";

TEST(T9KeyMap, LearnsTheKeysOfKnownKeyboardMenusOnly) {
    LangManager& manager = LangManager::Instance();
    manager.Unload();
    GetT9KeyMap().Clear();
    ConnectT9KeyMap();
    auto document = test::LoadPackText(kKeyboardPack);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(manager.LoadDocument(document.get()), kStatusOk);
    EXPECT_TRUE(manager.HasLayout(u"alpha-ru"));
    EXPECT_TRUE(manager.HasLayout(u"Alpha-Eng"));
    EXPECT_FALSE(manager.HasLayout(u"numeric"));
    EXPECT_EQ(manager.FindLayout(u"alpha-eng")->GetInt(u"id", 0), 2);

    T9KeyMap& keys = GetT9KeyMap();
    EXPECT_EQ(keys.Convert(u"jlk"), u"555");
    EXPECT_EQ(keys.Convert(u"jil"), u"5i5");
    EXPECT_EQ(keys.Convert(u"ABCabc"), u"222abc");    // only the characters of the item
    EXPECT_EQ(keys.Convert(u"Баг p-d"), u"Б22 p-d");  // 'p' only on a menu no layout names
    std::u16string text = u"xyzw";
    keys.ConvertInPlace(text);
    EXPECT_EQ(text, u"9999");

    std::u16string out;
    ASSERT_TRUE(manager.Transliterate(u"Щ1ь", out, 511));
    EXPECT_EQ(out, u"Shch1");
    EXPECT_EQ(keys.Build(nullptr), kStatusNoPointer);
    manager.Unload();
    manager.SetKeyMapBuilder(nullptr);
    keys.Clear();
}

TEST(PackReaders, RefusedMemoryIsReturnedAsACodeWithTheCursorRestored) {
    LangManager& manager = LangManager::Instance();
    manager.Unload();
    GetT9KeyMap().Clear();
    auto document = test::LoadPackText(kKeyboardPack);
    ASSERT_NE(document, nullptr);
    // The key map reads only menus of layouts that are known already.
    ASSERT_EQ(manager.LoadLangList(document.get()), kStatusOk);
    const std::pair<const char*, std::function<StatusCode()>> readers[] = {
        {"layout lists", [&] { return manager.LoadLangList(document.get()); }},
        {"transliteration", [&] { return manager.LoadTranslit(document.get()); }},
        {"key map", [&] { return GetT9KeyMap().Build(document.get()); }},
    };
    for (const auto& [what, read] : readers) {
        for (int grants = 0;; ++grants) {
            SCOPED_TRACE(testing::Message() << what << " with " << grants << " allocations");
            ASSERT_EQ(document->CursorToRoot(), kStatusOk);
            const TiXmlNode* cursor = document->GetCursor();
            StatusCode code = kStatusFailed;
            int attempts = 0;
            {
                test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false, grants);
                try {
                    code = read();
                } catch (const std::bad_alloc&) {
                    ADD_FAILURE() << "std::bad_alloc left the reader";
                }
                attempts = heap.attempts;
            }
            EXPECT_TRUE(code == kStatusOk || code == kStatusOutOfMemory) << code;
            EXPECT_EQ(document->GetCursor(), cursor);
            if (attempts <= grants) {
                EXPECT_EQ(code, kStatusOk);
                break;
            }
        }
    }
    EXPECT_EQ(GetT9KeyMap().Convert(u"jlk"), u"555");
    std::u16string out;
    ASSERT_TRUE(manager.Transliterate(u"Щ1ь", out, 511));
    EXPECT_EQ(out, u"Shch1");
    manager.Unload();
    GetT9KeyMap().Clear();
    SetOutOfMemory(false);
}

}  // namespace
}  // namespace mv
