#include "ui/xml/tiny_xml_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/error_log_capture.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "ui/xml/xml_path.h"
#include "xml_test_support.h"

namespace mv {
namespace {

class XmlCursor : public ::testing::Test {
protected:
    StatusCode Load(std::u16string_view text) {
        const std::filesystem::path path = folder.path() / "pack.xml";
        test::WriteFile(path, test::Utf16LeBytes(text));
        return document.Load(platform::Utf8ToUtf16(path.string()));
    }

    std::u16string CursorName() const {
        return document.GetCursor() != nullptr ? std::u16string(document.GetCursor()->Value())
                                               : u"(none)";
    }

    test::TempDir folder;
    test::ErrorLogCapture log;
    TinyXMLDocument document;
};

TEST(SplitPath, PartsBetweenSeparators) {
    std::vector<std::u16string_view> parts;
    EXPECT_EQ(SplitPath(u"a\\b", u"\\", &parts), kStatusOk);
    EXPECT_EQ(parts, (std::vector<std::u16string_view>{u"a", u"b"}));
    EXPECT_EQ(SplitPath(u"a\\", u"\\", &parts), kStatusOk);
    EXPECT_EQ(parts, (std::vector<std::u16string_view>{u"a", u""}));
    EXPECT_EQ(SplitPath(u"", u"\\", &parts), kStatusOk);
    EXPECT_EQ(parts, (std::vector<std::u16string_view>{u""}));
    EXPECT_EQ(SplitPath(u"x::y::", u"::", &parts), kStatusOk);
    EXPECT_EQ(parts, (std::vector<std::u16string_view>{u"x", u"y", u""}));
    EXPECT_EQ(SplitPath(u"a", u"\\", nullptr), kStatusNoPointer);
    EXPECT_EQ(SplitPath(u"a", u"", &parts), kStatusInvalidArgument);
}

TEST_F(XmlCursor, AbsolutePathsFilterIgnoringCaseAndAreCached) {
    ASSERT_EQ(Load(test::XmlTestFile("pack_menus.xml")), kStatusOk);
    EXPECT_EQ(CursorName(), u"pack");
    EXPECT_EQ(document.EnterPath(u"\\\\menu:name=main", 0), kStatusOk);
    EXPECT_EQ(document.GetAttribute(u"rows", nullptr), std::u16string_view(u"4"));
    TiXmlNode* menu = document.GetCursor();

    // The second query with the same text takes the cached node, wherever the cursor is and
    // whatever the index.
    EXPECT_EQ(document.EnterPath(u"items\\item", 0), kStatusOk);
    EXPECT_EQ(document.EnterPath(u"\\\\menu:name=main", 5), kStatusOk);
    EXPECT_EQ(document.GetCursor(), menu);

    // Letter case of every script is ignored in filters.
    EXPECT_EQ(document.EnterPath(u"\\\\menu:name=GENERATEDtypes\\items", 0), kStatusOk);
    EXPECT_EQ(document.GetCursor()->Parent()->ToElement()->Attribute(u"name")->Value(),
              u"GeneratedTypes");
    // A failed absolute walk leaves the cursor on the root element and caches nothing.
    EXPECT_EQ(document.EnterPath(u"\\\\menu:name=nothing", 0), kStatusNotFound);
    EXPECT_EQ(CursorName(), u"pack");
}

TEST_F(XmlCursor, IndexAndFilterChooseAmongCandidates) {
    ASSERT_EQ(Load(u"<r><items><item name=\"map\"/><item name=\"GPS\"/></items>"
                   u"<items2><item name=\"a\"/><item name=\"gps\"/><item name=\"gps\" n=\"3\"/>"
                   u"</items2></r>"),
              kStatusOk);
    ASSERT_EQ(document.EnterPath(u"items", 0), kStatusOk);
    // Two candidates are not more than index 2: nothing, though one of them matches.
    EXPECT_EQ(document.EnterPath(u"item:name=gps", 2), kStatusNotFound);
    EXPECT_EQ(CursorName(), u"items");
    EXPECT_EQ(document.EnterPath(u"item:name=gps", 1), kStatusOk);
    EXPECT_EQ(document.GetAttribute(u"name", nullptr), std::u16string_view(u"GPS"));

    document.CursorToRoot();
    ASSERT_EQ(document.EnterPath(u"items2", 0), kStatusOk);
    // With three candidates the first that matches is taken, not the third.
    EXPECT_EQ(document.EnterPath(u"item:name=gps", 2), kStatusOk);
    EXPECT_EQ(document.GetAttribute(u"n", u"first"), std::u16string_view(u"first"));
    document.CursorToParent();
    EXPECT_EQ(document.EnterPath(u"item", 2), kStatusOk);
    EXPECT_EQ(document.GetIntAttribute(u"n", 0), 3);
    document.CursorToParent();
    // A negative index finds nothing.
    EXPECT_EQ(document.EnterPath(u"item", -1), kStatusNotFound);
    EXPECT_EQ(document.EnterPath(u"item:name=a", -1), kStatusNotFound);
    // A filter without '=' is ignored; extra ':' and '=' cut the filter and its value.
    EXPECT_EQ(document.EnterPath(u"item:name", 1), kStatusOk);
    EXPECT_EQ(document.GetAttribute(u"name", nullptr), std::u16string_view(u"gps"));
    document.CursorToParent();
    EXPECT_EQ(document.EnterPath(u"item:name=gps=x:n=3", 0), kStatusOk);
    EXPECT_EQ(document.GetAttribute(u"n", u"-"), std::u16string_view(u"-"));
    document.CursorToParent();
    // An empty value, or an empty attribute name, is no filter: the index chooses.
    EXPECT_EQ(document.EnterPath(u"item:name=", 2), kStatusOk);
    EXPECT_EQ(document.GetIntAttribute(u"n", 0), 3);
    document.CursorToParent();
    EXPECT_EQ(document.EnterPath(u"item:=a", 1), kStatusOk);
    EXPECT_EQ(document.GetAttribute(u"name", nullptr), std::u16string_view(u"gps"));
}

TEST_F(XmlCursor, FailedStepsLeaveTheCursorOnTheLastFound) {
    ASSERT_EQ(Load(test::XmlTestFile("pack_menus.xml")), kStatusOk);
    EXPECT_EQ(document.EnterPath(u"menu\\nothing", 0), kStatusNotFound);
    EXPECT_EQ(CursorName(), u"menu");
    document.CursorToRoot();
    EXPECT_EQ(document.EnterPath(u"menu", 1), kStatusOk);
    EXPECT_EQ(document.EnterPath(u"items", 1), kStatusNotFound);
    EXPECT_EQ(document.GetAttribute(u"name", nullptr), std::u16string_view(u"GeneratedTypes"));
    EXPECT_EQ(document.EnterPath(u"", 0), kStatusNotFound);
    EXPECT_EQ(document.EnterPath(u"items\\", 0), kStatusNotFound);
    EXPECT_EQ(CursorName(), u"items");
}

TEST_F(XmlCursor, CursorMovesAndTheStack) {
    EXPECT_EQ(document.EnterPath(u"a", 0), kStatusNoPointer);
    EXPECT_EQ(document.EnterPath(u"\\\\a", 0), kStatusNoPointer);
    EXPECT_EQ(document.CursorToParent(), kStatusNoPointer);
    EXPECT_EQ(document.CursorToRoot(), kStatusNoPointer);
    EXPECT_EQ(document.SetAttribute(u"a", u"b"), kStatusNoPointer);
    EXPECT_EQ(document.RemoveAllChildren(), kStatusNoPointer);
    EXPECT_EQ(document.GetAttribute(u"a", u"default"), std::u16string_view(u"default"));
    EXPECT_EQ(document.PopCursor(), kStatusNotFound);

    ASSERT_EQ(Load(u"<r a=\"root\"><c a=\"child\"/></r>"), kStatusOk);
    EXPECT_EQ(document.PushCursor(), kStatusOk);
    ASSERT_EQ(document.EnterPath(u"c", 0), kStatusOk);
    EXPECT_EQ(document.GetAttribute(u"a", nullptr), std::u16string_view(u"child"));
    EXPECT_EQ(document.CursorToParent(), kStatusOk);
    EXPECT_EQ(document.GetAttribute(u"a", nullptr), std::u16string_view(u"root"));
    EXPECT_EQ(document.CursorToParent(), kStatusOk);
    EXPECT_EQ(document.GetCursor(), &document);
    EXPECT_EQ(document.CursorToParent(), kStatusNotFound);
    // Attribute reads on a node that is no element give the defaults.
    EXPECT_EQ(document.GetAttribute(u"a", nullptr), nullptr);
    EXPECT_EQ(document.SetAttribute(u"a", u"b"), kStatusFailed);
    EXPECT_EQ(document.AppendChild(u"x", true), kStatusFailed);
    EXPECT_EQ(document.PopCursor(), kStatusOk);
    EXPECT_EQ(CursorName(), u"r");
    EXPECT_EQ(document.PopCursor(), kStatusNotFound);

    // Nodes of another tree are not taken as the cursor.
    TinyXMLDocument other;
    TiXmlElement stranger;
    document.SetCursor(&stranger);
    document.SetCursor(&other);
    document.SetCursor(nullptr);
    EXPECT_EQ(CursorName(), u"r");
}

TEST_F(XmlCursor, AttributesThroughTheBag) {
    ASSERT_EQ(Load(u"<r name=\"a\\\\b\\:c\\\" text=\"a\\\\b\\:c\" n=\" 42x\" big=\"2147483648\"/>"),
              kStatusOk);
    EXPECT_EQ(document.GetAttribute(u"name", nullptr), std::u16string_view(u"a\\b:c"));
    // Names are exact, but any spelling of "name" unescapes, the default too.
    EXPECT_EQ(document.GetAttribute(u"NAME", u"x\\y\\"), std::u16string_view(u"xy"));
    EXPECT_EQ(document.GetAttribute(u"Name", nullptr), std::u16string_view(u""));
    EXPECT_EQ(document.GetAttribute(u"text", nullptr), std::u16string_view(u"a\\\\b\\:c"));
    EXPECT_EQ(document.GetIntAttribute(u"n", 0), 42);
    EXPECT_EQ(document.GetIntAttribute(u"big", -1), -1);
    EXPECT_EQ(document.GetAttribute(u"missing", nullptr), nullptr);
    EXPECT_EQ(document.GetAttributes().Count(), 4u);

    EXPECT_EQ(document.SetAttribute(u"n", u"7"), kStatusOk);
    EXPECT_EQ(document.GetIntAttribute(u"n", 0), 7);
    PropertyBag bag;
    bag.SetString(u"stale", u"x");
    EXPECT_EQ(document.FillAttributes(bag), 4);
    EXPECT_EQ(bag.Find(u"stale"), nullptr);
}

TEST_F(XmlCursor, GeneratedItemsAndRemoval) {
    ASSERT_EQ(Load(test::XmlTestFile("pack_menus.xml")), kStatusOk);
    ASSERT_EQ(document.EnterPath(u"\\\\menu:name=GeneratedTypes\\items", 0), kStatusOk);
    for (const char16_t* name : {u"streets", u"houses"}) {
        ASSERT_EQ(document.AppendChild(u"item", true), kStatusOk);
        ASSERT_EQ(document.SetAttribute(u"name", name), kStatusOk);
        ASSERT_EQ(document.CursorToParent(), kStatusOk);
    }
    i32 count = -1;
    EXPECT_EQ(document.CountChildren(u"item", &count), kStatusOk);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(document.CountChildren(u"item", nullptr), kStatusNoPointer);
    ASSERT_EQ(document.EnterPath(u"item:name=HOUSES", 0), kStatusOk);
    document.CursorToParent();

    EXPECT_EQ(document.RemoveAllChildren(), kStatusOk);
    EXPECT_EQ(document.CountChildren(u"item", &count), kStatusOk);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(document.RemoveAllChildren(), kStatusOk);
    EXPECT_EQ(document.AppendChild(u"item", false), kStatusOk);
    EXPECT_EQ(CursorName(), u"items");
}

TEST_F(XmlCursor, RemovalDropsCachedPathsAndSavedCursorsInside) {
    ASSERT_EQ(Load(test::XmlTestFile("pack_menus.xml")), kStatusOk);
    ASSERT_EQ(document.EnterPath(u"\\\\menu:name=main\\items\\item", 1), kStatusNotFound);
    ASSERT_EQ(document.EnterPath(u"\\\\menu:name=main\\items", 0), kStatusOk);
    TiXmlNode* items = document.GetCursor();
    ASSERT_EQ(document.EnterPath(u"item", 0), kStatusOk);
    ASSERT_EQ(document.PushCursor(), kStatusOk);
    ASSERT_EQ(document.EnterPath(u"\\\\menu:name=main", 0), kStatusOk);
    TiXmlNode* menu = document.GetCursor();
    ASSERT_EQ(document.PushCursor(), kStatusOk);

    // Removing the "items" element from under the menu.
    ASSERT_TRUE(menu->RemoveChild(items));
    EXPECT_EQ(document.EnterPath(u"\\\\menu:name=main\\items", 0), kStatusNotFound);
    EXPECT_EQ(CursorName(), u"menu");
    EXPECT_EQ(document.PopCursor(), kStatusOk);
    EXPECT_EQ(document.GetCursor(), menu);
    EXPECT_EQ(document.PopCursor(), kStatusOk);
    EXPECT_EQ(document.GetCursor(), nullptr);

    // Removing the root takes the cursor and the cached root along.
    document.SetCursor(menu);
    ASSERT_TRUE(document.RemoveChild(document.RootElement()));
    EXPECT_EQ(document.GetCursor(), nullptr);
    EXPECT_EQ(document.EnterPath(u"\\\\menu:name=main", 0), kStatusNoPointer);
}

TEST_F(XmlCursor, AFailedOrSecondLoadStartsAfresh) {
    ASSERT_EQ(Load(u"<r><a/></r>"), kStatusOk);
    ASSERT_EQ(document.EnterPath(u"\\\\a", 0), kStatusOk);
    ASSERT_EQ(document.PushCursor(), kStatusOk);
    EXPECT_EQ(Load(u"<r><a></r>"), kStatusNotFound);
    EXPECT_EQ(document.ErrorId(), kXmlErrorReadingEndTag);
    EXPECT_EQ(document.GetCursor(), nullptr);
    EXPECT_EQ(document.PopCursor(), kStatusNotFound);
    EXPECT_EQ(document.EnterPath(u"\\\\a", 0), kStatusNoPointer);
    ASSERT_EQ(Load(u"<s><a n=\"2\"/></s>"), kStatusOk);
    ASSERT_EQ(document.EnterPath(u"\\\\a", 0), kStatusOk);
    EXPECT_EQ(document.GetIntAttribute(u"n", 0), 2);
}

}  // namespace
}  // namespace mv
