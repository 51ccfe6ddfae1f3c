#include <gtest/gtest.h>

#include <string>

#include "support/error_log_capture.h"
#include "support/scripted_heap.h"
#include "ui/xml/xml_document.h"
#include "ui/xml/xml_element.h"
#include "ui/xml/xml_parser.h"
#include "xml_test_support.h"

namespace mv {
namespace {

std::string Parsed(std::u16string_view text) {
    TiXmlDocument document;
    document.Parse(text);
    return test::TreeOrError(document);
}

std::u16string Nested(int depth) {
    std::u16string text;
    for (int i = 0; i < depth; ++i)
        text += u"<a>";
    for (int i = 0; i < depth; ++i)
        text += u"</a>";
    return text;
}

TEST(XmlParser, EveryErrorCodeIsRecordedWhereItLies) {
    const struct {
        const char* what;
        std::u16string text;
        const char* expected;
    } cases[] = {
        {"nesting too deep", Nested(XmlParser::kMaxDepth + 1), "error 4 0 3000"},
        {"attribute value up to the end", u"<a b=c", "error 4 0 3"},
        {"bad reference in an attribute", u"<a b=\"x&#;\">", "error 4 0 7"},
        {"name that is not ASCII", u"<a>\n <д/></a>", "error 5 1 2"},
        {"bad reference in text", u"<a>x &#65 y</a>", "error 6 0 5"},
        {"reference after tabs", u"<a>\t\t&#xZ;</a>", "error 6 0 8"},
        {"tab to the next multiple of four", u"<a>\n ab\tc&#;</a>", "error 6 1 5"},
        {"attribute without a name", u"<a =x>", "error 7 0 3"},
        {"attribute without '='", u"<a b>", "error 7 0 4"},
        {"quote in an unquoted value", u"<a b=x\"y>", "error 7 0 6"},
        {"unterminated quoted value", u"<a>\n<b c=\"x/></a>", "error 7 1 5"},
        {"attribute ending at the end", u"<a\n  b='1'", "error 4 1 2"},
        {"text ends inside a tag", u"<a\n  b='1' ", "error 7 0 0"},
        {"text ends after '='", u"<a b=", "error 7 0 0"},
        {"attribute given twice", u"<a x=\"1\" x=\"2\"/>", "error 7 0 9"},
        {"attribute given twice inside", u"<r><a x=\"1\" x=\"2\"/></r>", "error 7 0 12"},
        {"slash not closing the tag", u"<a/ >", "error 8 0 2"},
        {"end tag in another case", u"<a></A>", "error 9 0 3"},
        {"blank before the end tag's '>'", u"<a></a >", "error 9 0 3"},
        {"content up to the end", u"<r>\n  <a>text", "error 9 1 2"},
        {"unterminated unknown", u"<a><?php x", "error 10 0 3"},
        {"unterminated comment", u"<a>\n<!-- x", "error 11 1 0"},
        {"unterminated declaration", u"<?xml version=\"1.0\"", "error 12 0 0"},
        {"empty text", u"", "error 13 -1 -1"},
        {"only whitespace", u" \n\t ", "error 13 -1 -1"},
        {"no node", u"plain text", "error 13 -1 -1"},
        {"unterminated CDATA", u"<a><![CDATA[x", "error 15 0 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parsed(c.text), c.expected) << c.what;
}

TEST(XmlParser, NestingUpToTheLimitIsRead) {
    TiXmlDocument document;
    EXPECT_TRUE(document.Parse(Nested(XmlParser::kMaxDepth)));
}

TEST(XmlParser, TextIsCondensedAndBlankTextDropped) {
    EXPECT_EQ(Parsed(u"<a>  x   y  </a>"), "0 element a\n1 text x y\n");
    EXPECT_EQ(Parsed(u"<a> </a>"), "0 element a\n");
    EXPECT_EQ(Parsed(u"<a>\n\t x\r\v\fy\n</a>"), "0 element a\n1 text x y\n");
    // Only 0x09-0x0D and the blank are whitespace: a no-break space is text.
    EXPECT_EQ(Parsed(u"<a>\u00A0</a>"), "0 element a\n1 text \u00A0\n");
    EXPECT_EQ(Parsed(u"<a> x <b/> y </a>"), "0 element a\n1 text x\n1 element b\n1 text y\n");
    // A reference to a blank is blank text too.
    EXPECT_EQ(Parsed(u"<a>&#32;</a>"), "0 element a\n");
    EXPECT_EQ(Parsed(u"<a><![CDATA[ <x> &amp; ]]></a>"), "0 element a\n1 cdata  <x> &amp; \n");
}

TEST(XmlParser, ReferencesAndEntities) {
    const struct {
        std::u16string text;
        const char* expected;
    } cases[] = {
        {u"<a>&#x41;&#65;&#xE9;&#xe9;</a>", "1 text AAéé\n"},
        {u"<a>&#x1F600;&#x10FFFF;</a>", "1 text 😀\U0010FFFF\n"},
        {u"<a>&#xD800;</a>", "1 text \\uD800\n"},
        {u"<a>&#000065;</a>", "1 text A\n"},
        {u"<a>&lt;&gt;&amp;&quot;&apos;</a>", "1 text <>&\"'\n"},
        {u"<a>&nbsp; &AMP; & x</a>", "1 text &nbsp; &AMP; & x\n"},
        {u"<a>&#</a>", "error 6 0 3"},
        {u"<a>&#x</a>", "error 6 0 3"},
        {u"<a>&#65</a>", "error 6 0 3"},
        {u"<a>&#;</a>", "error 6 0 3"},
        {u"<a>&#x;</a>", "error 6 0 3"},
        {u"<a>&#X41;</a>", "error 6 0 3"},
        {u"<a>&#0;</a>", "error 6 0 3"},
        {u"<a>&#x110000;</a>", "error 6 0 3"},
        {u"<a>&#1114112;</a>", "error 6 0 3"},
        {u"<a>&#99999999999999999999999999;</a>", "error 6 0 3"},
        {u"<a>&#xFFFFFFFFFFFFFFFF00041;</a>", "error 6 0 3"},
    };
    for (const auto& c : cases) {
        std::string got = Parsed(c.text);
        if (got.starts_with("0 element a\n")) got.erase(0, 12);
        EXPECT_EQ(got, c.expected) << platform::Utf16ToUtf8(c.text);
    }
}

TEST(XmlParser, AttributeForms) {
    EXPECT_EQ(Parsed(u"<a v=\"<>&amp;\" w='\"' x = \"a\n b\"/>"),
              "0 element a\n1 attribute v=<>&\n1 attribute w=\"\n1 attribute x=a\\n b\n");
    // Unquoted values end before whitespace, '/' or '>' and decode nothing.
    EXPECT_EQ(Parsed(u"<a v=x/>"), "0 element a\n1 attribute v=x\n");
    EXPECT_EQ(Parsed(u"<a v=&amp; w=>t</a>"),
              "0 element a\n1 attribute v=&amp;\n1 attribute w=\n1 text t\n");
    EXPECT_EQ(Parsed(u"<a _x.y-z:w=\"1\" B9=\"2\"></a>"),
              "0 element a\n1 attribute _x.y-z:w=1\n1 attribute B9=2\n");
}

TEST(XmlParser, DuplicateAttributeKeepsTheLaterValueAndFails) {
    TiXmlDocument document;
    EXPECT_FALSE(document.Parse(u"<pack name=\"one\" name=\"two\"><menu/></pack>"));
    EXPECT_EQ(document.ErrorId(), kXmlErrorReadingAttributes);
    ASSERT_NE(document.RootElement(), nullptr);
    EXPECT_EQ(document.RootElement()->Attribute(u"name")->Value(), u"two");
    EXPECT_EQ(document.RootElement()->FirstChild(), nullptr);
}

// However many attributes an element holds they take one block, its name shares the element's
// and a text shares its node's: every item below costs three allocations, and nothing else
// grows with the number of items.
TEST(XmlParser, AnElementTakesOneBlockForItsAttributes) {
    const auto allocationsFor = [](int items) {
        std::u16string text = u"<menu>";
        for (int i = 0; i < items; ++i) {
            text +=
                u"<item name=\"gps\" image=\"icon_receiver\" caption=\"@Receiver &amp; port\">"
                u"Receiver settings</item>";
        }
        text += u"</menu>";
        TiXmlDocument document;
        const test::ScriptedHeap heap(0, false);
        EXPECT_TRUE(document.Parse(text));
        return heap.attempts;
    };
    EXPECT_EQ(allocationsFor(200) - allocationsFor(100), 3 * 100);
}

TEST(XmlParser, OneElementWithAMillionAttributesParses) {
    std::u16string text = u"<a";
    for (int i = 0; i < 1000000; ++i)
        text += u" n" + platform::Utf8ToUtf16(std::to_string(i)) + u"=\"v\"";
    text += u"/>";
    TiXmlDocument document;
    ASSERT_TRUE(document.Parse(text));
    EXPECT_EQ(document.RootElement()->Attribute(u"n999999")->Value(), u"v");
}

TEST(XmlParser, NodeKindsAtTheTopLevel) {
    EXPECT_EQ(Parsed(u"<?XML Version='1.0' ENCODING=\"UTF-16\" standalone=yes other=1 ?>"
                     u"<!-- &amp; c --><!DOCTYPE x [y]><?pi z?><a/><b/>junk<c/>"),
              "0 declaration version=1.0 encoding=UTF-16 standalone=yes\n"
              "0 comment  &amp; c \n0 unknown !DOCTYPE x [y]\n0 unknown ?pi z?\n0 element a\n"
              "0 element b\n");
    TiXmlDocument document;
    ASSERT_TRUE(document.Parse(u"<!--c--><first/><second/>"));
    EXPECT_EQ(document.RootElement()->Value(), u"first");
    // A letter of any script after '<' starts an element; '<' before anything else an unknown.
    EXPECT_EQ(Parsed(u"<a><_b/>< c></a>"), "0 element a\n1 element _b\n1 unknown  c\n");
}

TEST(XmlParser, TheFirstErrorAloneIsKeptAndLogged) {
    const test::ErrorLogCapture log;
    TiXmlDocument document;
    EXPECT_FALSE(document.Parse(u"<a>\n  <b>&#;</b>\n</a>"));
    EXPECT_EQ(document.ErrorId(), kXmlErrorReadingElementValue);
    EXPECT_EQ(document.ErrorDesc(), u"Error reading Element value.");
    // The tree keeps what was linked before the failure, the failing element too.
    EXPECT_EQ(tool::DumpXmlTree(document), "0 element a\n1 element b\n");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "XML error at [1,5]: Error reading Element value.");

    // A new parse starts from a cleared error state.
    EXPECT_TRUE(document.Parse(u"<c/>"));
    EXPECT_EQ(document.ErrorId(), 0);
    EXPECT_EQ(document.ErrorDesc(), u"");
}

TEST(XmlParser, ErrorTextsByCode) {
    EXPECT_EQ(XmlErrorText(0), u"No error");
    EXPECT_EQ(XmlErrorText(1), u"Error");
    EXPECT_EQ(XmlErrorText(2), u"Failed to open file");
    EXPECT_EQ(XmlErrorText(3), u"Memory allocation failed.");
    EXPECT_EQ(XmlErrorText(13), u"Error document empty.");
    EXPECT_EQ(XmlErrorText(14), u"Error null (0) or unexpected EOF found in input stream.");
    EXPECT_EQ(XmlErrorText(15), u"Error parsing CDATA.");
    EXPECT_EQ(XmlErrorText(17), u"");
    EXPECT_EQ(XmlErrorText(-1), u"");
}

}  // namespace
}  // namespace mv
