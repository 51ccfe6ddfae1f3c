#include "ui/lang/lang_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "support/pack_document.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

using Layout = std::optional<std::u16string>;

// A manager of its own, with the documents it was given kept alive beside it.
class LangManagerTest : public ::testing::Test {
protected:
    TinyXMLDocument* Take(std::u16string_view xml) {
        documents.push_back(test::LoadPackText(xml));
        EXPECT_NE(documents.back(), nullptr);
        return documents.back().get();
    }
    StatusCode Load(std::u16string_view xml) { return manager.LoadDocument(Take(xml)); }

    LangManager manager;
    std::vector<std::unique_ptr<TinyXMLDocument>> documents;
};

constexpr std::u16string_view kStrings =
    u"<pack><stringtable>"
    u"<table langid='1251'><string name='select street' value='Выберите улицу'/>"
    u"<string name='empty' value=''/></table>"
    u"<table><string name='select street' value='Select street'/>"
    u"<string name='only in 0' value='zero'/></table>"
    u"<table langid='x1252'><string name='not a number' value='in 0'/></table>"
    u"</stringtable>"
    u"<stringtable><table langid='1251'><string name='second' value='unread'/></table>"
    u"</stringtable></pack>";

TEST_F(LangManagerTest, TranslatesAtKeysByLanguageWithTableZeroAsFallback) {
    ASSERT_EQ(Load(kStrings), kStatusOk);
    manager.SetLanguage(1251);
    const struct {
        std::u16string_view text;
        u32 language;
        std::u16string_view expected;
    } cases[] = {
        {u"@select street", 0, u"Выберите улицу"},    // the current language
        {u"@select street", 1252, u"Select street"},  // no table 1252: table 0
        {u"@only in 0", 1251, u"only in 0"},          // no further fallback to table 0
        {u"@only in 0", 1252, u"zero"},
        {u"@not a number", 1252, u"in 0"},  // a "langid" that is no number is 0
        {u"@empty", 0, u"empty"},           // an empty text shows the key
        {u"@missing", 0, u"missing"},
        {u"@Select Street", 0, u"Select Street"},  // keys are case-sensitive
        {u"@second", 0, u"second"},                // only the first "stringtable" is read
        {u"@", 0, u""},
        {u"plain text", 0, u"plain text"},
        {u"", 0, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.text) + " in " + std::to_string(c.language));
        EXPECT_EQ(manager.Translate(c.text, c.language), c.expected);
    }
    const std::u16string_view plain = u"no key";
    EXPECT_EQ(manager.Translate(plain).data(), plain.data());
    EXPECT_TRUE(manager.Translate(std::u16string_view()).empty());
    EXPECT_EQ(manager.SetLanguage(1252), 1251u);
    EXPECT_EQ(manager.Translate(u"@select street"), u"Select street");
}

TEST_F(LangManagerTest, LaterTextsAndElementsReplaceEarlierOnes) {
    TinyXMLDocument* first = Take(
        u"<pack><menu name='main'/><menu name='Main'/><controlbuttons name='bar'/>"
        u"<stringtable><table><string name='k' value='first'/></table></stringtable></pack>");
    TinyXMLDocument* second = Take(
        u"<pack><menu name='main'/><extrabuttons name='e\\:x'/><layout name='wide'/><menu/>"
        u"<stringtable><table><string name='k' value='second'/></table></stringtable></pack>");
    ASSERT_EQ(manager.LoadDocument(first), kStatusOk);
    ASSERT_EQ(manager.LoadDocument(second), kStatusOk);
    EXPECT_EQ(manager.Translate(u"@k"), u"second");
    EXPECT_EQ(manager.FindDocument(u"menu", u"main"), second);
    EXPECT_EQ(manager.FindDocument(u"menu", u"Main"), first);  // exact case
    EXPECT_EQ(manager.FindDocument(u"menu", u"MAIN"), nullptr);
    EXPECT_EQ(manager.FindDocument(u"controlbuttons", u"bar"), first);
    EXPECT_EQ(manager.FindDocument(u"extrabuttons", u"e:x"), second);  // names unescaped
    EXPECT_EQ(manager.FindDocument(u"layout", u"wide"), second);
    EXPECT_EQ(manager.FindDocument(u"menu", u""), nullptr);
    EXPECT_EQ(manager.FindDocument(u"", u"main"), nullptr);
    EXPECT_EQ(manager.FindDocument(u"items", u"main"), nullptr);
    EXPECT_EQ(manager.DocumentPath(first), nullptr);  // not loaded from a file here
}

TEST_F(LangManagerTest, UnloadForgetsAllButTheTransliteration) {
    ASSERT_EQ(Load(u"<pack><menu name='main'/><langlist><lang kbd='alpha-ru'/></langlist>"
                   u"<translit><item name='ж' value='zh'/></translit>"
                   u"<stringtable><table><string name='k' value='v'/></table></stringtable>"
                   u"</pack>"),
              kStatusOk);
    manager.SetLanguage(1251);
    manager.Unload();
    EXPECT_EQ(manager.Language(), 0u);
    EXPECT_EQ(manager.FindDocument(u"menu", u"main"), nullptr);
    EXPECT_EQ(manager.Translate(u"@k"), u"k");
    EXPECT_FALSE(manager.HasLayout(u"alpha-ru"));
    std::u16string out;
    ASSERT_TRUE(manager.Transliterate(u"ж", out, 511));
    EXPECT_EQ(out, u"zh");
}

TEST_F(LangManagerTest, ADocumentThatFailsGivesNothing) {
    // The key map refuses the document after its texts, lists and translit were read.
    manager.SetKeyMapBuilder([](TinyXMLDocument*) { return kStatusFailed; });
    EXPECT_EQ(Load(u"<pack><menu name='alpha-ru' type='kbd'/>"
                   u"<langlist><lang kbd='alpha-ru'/></langlist>"
                   u"<translit><item name='ж' value='zh'/></translit>"
                   u"<stringtable><table><string name='k' value='v'/></table></stringtable>"
                   u"</pack>"),
              kStatusFailed);
    EXPECT_EQ(manager.FindDocument(u"menu", u"alpha-ru"), nullptr);
    EXPECT_EQ(manager.Translate(u"@k"), u"k");
    EXPECT_FALSE(manager.HasLayout(u"alpha-ru"));
    EXPECT_EQ(manager.TransliterationSize(), 0u);
    EXPECT_TRUE(manager.GetStringTables().empty());
    EXPECT_EQ(manager.LoadDocument(nullptr), kStatusNoPointer);
}

TEST_F(LangManagerTest, TheKeyMapSeesTheLayoutsOfTheDocumentItReads) {
    std::vector<bool> known;
    manager.SetKeyMapBuilder([&](TinyXMLDocument*) {
        known = {manager.HasLayout(u"ALPHA-RU"), manager.HasLayout(u"numeric")};
        return kStatusOk;
    });
    ASSERT_EQ(Load(u"<pack><langlist><lang kbd='alpha-ru'/></langlist></pack>"), kStatusOk);
    EXPECT_EQ(known, (std::vector<bool>{true, false}));
}

constexpr std::u16string_view kLayouts =
    u"<pack><langlist><lang kbd='alpha-ru' id='7'/><lang kbd='alpha-eng'/></langlist>"
    u"<langlist name='Cap'><lang kbd='alpha-ru-cap'/><lang kbd='alpha-eng-cap'/>"
    u"<lang caps_image='x'/></langlist>"
    u"<langlist name='one'><lang kbd='numeric'/></langlist></pack>";

TEST_F(LangManagerTest, LayoutsCycleWithinTheirListAndUnknownNamesStartTheUnnamedOne) {
    ASSERT_EQ(Load(kLayouts), kStatusOk);
    const struct {
        std::u16string_view name;
        Layout next;
        Layout previous;
    } cases[] = {
        {u"alpha-eng", u"alpha-ru", u"alpha-ru"},
        {u"ALPHA-RU", u"alpha-eng", u"alpha-eng"},
        {u"alpha-ru-cap", u"alpha-eng-cap", std::nullopt},  // the last layout has no "kbd"
        {u"alpha-eng-cap", std::nullopt, u"alpha-ru-cap"},
        {u"numeric", u"numeric", u"numeric"},  // alone in its list
        {u"symbols", u"alpha-ru", u"alpha-eng"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.name));
        EXPECT_EQ(manager.NextLayout(c.name), c.next);
        EXPECT_EQ(manager.PrevLayout(c.name), c.previous);
    }
    EXPECT_EQ(manager.FindLayout(u"alpha-ru")->GetInt(u"id", 0), 7);
    EXPECT_EQ(manager.FindLayout(u"symbols"), nullptr);
}

TEST_F(LangManagerTest, WithoutAnUnnamedListUnknownLayoutsGoToAlphaRu) {
    ASSERT_EQ(Load(u"<pack><langlist name='x'><lang kbd='a'/><lang kbd='b'/></langlist></pack>"),
              kStatusOk);
    EXPECT_EQ(manager.NextLayout(u"c"), Layout(u"alpha-ru"));
    EXPECT_EQ(manager.PrevLayout(u"c"), Layout(u"alpha-ru"));
    EXPECT_EQ(manager.NextLayout(u"a"), Layout(u"b"));
}

TEST_F(LangManagerTest, AllKeyboardLayoutsAreTheFourAlphabeticMenus) {
    const struct {
        std::u16string_view menus;
        bool all;
    } cases[] = {
        {u"<menu name='alpha-ru'/><menu name='alpha-ru-cap'/><menu name='alpha-eng'/>", false},
        {u"<menu name='ALPHA-ru'/><menu name='alpha-RU-cap'/><menu name='Alpha-Eng'/>"
         u"<menu name='alpha-eng-CAP'/>",
         true},
        // Layout lists and other kinds do not count.
        {u"<menu name='alpha-ru'/><menu name='alpha-ru-cap'/><menu name='alpha-eng'/>"
         u"<controlbuttons name='alpha-eng-cap'/>"
         u"<langlist><lang kbd='alpha-eng-cap'/></langlist>",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.menus));
        manager.Unload();
        ASSERT_EQ(Load(u"<pack>" + std::u16string(c.menus) + u"</pack>"), kStatusOk);
        EXPECT_EQ(manager.HasAllKeyboardLayouts(), c.all);
    }
}

TEST_F(LangManagerTest, TransliterationItemsReplaceTheFirstCharacterOfTheirName) {
    ASSERT_EQ(Load(u"<pack><translit><item name='жз' value='zh'/><item name='' value='x'/>"
                   u"<item name='щ' value='sh'/><item name='щ' value='shch'/></translit>"
                   u"<translit><item name='з' value='z'/></translit></pack>"),
              kStatusOk);
    std::u16string out;
    ASSERT_TRUE(manager.Transliterate(u"жзщ", out, 511));
    EXPECT_EQ(out, u"zhзshch");  // the second "translit" is not read, a later item wins
}

TEST(LangManager, TransliteratesWithinItsBound) {
    LangManager manager;
    std::u16string out;
    ASSERT_TRUE(manager.Transliterate(u"Вадуц", out, 511));
    EXPECT_EQ(out, u"Вадуц");  // an empty table passes texts through
    manager.SetTransliteration(u'Щ', u"Shch");
    manager.SetTransliteration(u'а', u"a");
    manager.SetTransliteration(u'ь', u"");
    ASSERT_TRUE(manager.Transliterate(u"Щааь", out, 6));
    EXPECT_EQ(out, u"Shchaa");
    EXPECT_FALSE(manager.Transliterate(std::u16string(200, u'Щ'), out, 511));
    EXPECT_LE(out.size(), 511u);
    ASSERT_TRUE(manager.Transliterate(std::u16string(511, u'x'), out, 511));
    EXPECT_EQ(out.size(), 511u);
}

}  // namespace
}  // namespace mv
