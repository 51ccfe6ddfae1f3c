#include <gtest/gtest.h>

#include <memory>

#include "support/error_log_capture.h"
#include "support/scripted_heap.h"
#include "ui/xml/xml_document.h"
#include "ui/xml/xml_element.h"
#include "xml_test_support.h"

namespace mv {
namespace {

std::unique_ptr<TiXmlElement> Element(std::u16string_view name) {
    auto element = std::make_unique<TiXmlElement>();
    EXPECT_TRUE(element->SetValue(name));
    return element;
}

std::unique_ptr<TiXmlText> Text(std::u16string_view value) {
    auto text = std::make_unique<TiXmlText>();
    EXPECT_TRUE(text->SetValue(value));
    return text;
}

TEST(XmlNode, LinkedChildrenKeepTheirOrderAndLinks) {
    TiXmlDocument document;
    TiXmlNode* root = document.LinkEndChild(Element(u"root"));
    TiXmlNode* a = root->LinkEndChild(Element(u"a"));
    TiXmlNode* text = root->LinkEndChild(Text(u"item"));
    TiXmlNode* b = root->LinkEndChild(Element(u"item"));
    EXPECT_EQ(root->FirstChild(), a);
    EXPECT_EQ(root->LastChild(), b);
    EXPECT_EQ(text->PreviousSibling(), a);
    EXPECT_EQ(b->Parent(), root);
    EXPECT_EQ(test::BrokenLink(document), "");
    EXPECT_EQ(document.RootElement(), root);
    EXPECT_EQ(a->GetDocument(), &document);

    // Searches by value see nodes of every kind: the text "item" comes before the element.
    EXPECT_EQ(root->FirstChild(u"item"), text);
    EXPECT_EQ(text->NextSibling(u"item"), b);
    EXPECT_EQ(b->NextSibling(u"item"), nullptr);
    EXPECT_EQ(root->FirstChild(u"Item"), nullptr);
}

TEST(XmlNode, ADocumentCannotBeLinkedOrInserted) {
    const test::ErrorLogCapture log;
    TiXmlDocument document;
    TiXmlNode* root = document.LinkEndChild(Element(u"root"));
    TiXmlNodePtr offered = std::make_unique<TiXmlDocument>();
    EXPECT_EQ(root->LinkEndChild(std::move(offered)), nullptr);
    EXPECT_EQ(offered, nullptr);  // deleted
    EXPECT_EQ(document.ErrorId(), kXmlErrorDocumentTopOnly);
    EXPECT_EQ(document.ErrorRow(), -1);
    EXPECT_EQ(root->FirstChild(), nullptr);

    TiXmlDocument other;
    EXPECT_EQ(root->InsertEndChild(other), nullptr);
    // Only the first error since the last parse is kept and logged.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
              "XML error at [-1,-1]: Error when TiXmlDocument added to document, because "
              "TiXmlDocument can only be at the root.");
}

TEST(XmlNode, LinkingUnderItselfOrADescendantIsRefused) {
    TiXmlNodePtr outer = Element(u"outer");
    TiXmlNode* inner = outer->LinkEndChild(Element(u"inner"));
    EXPECT_EQ(inner->LinkEndChild(std::move(outer)), nullptr);
    ASSERT_NE(outer, nullptr);  // still the caller's
    EXPECT_EQ(outer->FirstChild(), inner);
    EXPECT_EQ(test::BrokenLink(*outer), "");
}

TEST(XmlNode, SettingAnAttributeAgainKeepsItsPlace) {
    TiXmlElement element;
    element.SetAttribute(u"a", u"1");
    element.SetAttribute(u"b", u"2");
    element.SetAttribute(u"c", u"3");
    element.SetAttribute(u"b", u"two");
    std::u16string order;
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        order += attribute->Name();
        order += u'=';
        order += attribute->Value();
        order += u' ';
    }
    EXPECT_EQ(order, u"a=1 b=two c=3 ");
    EXPECT_EQ(element.Attribute(u"B"), nullptr);
}

TEST(XmlNode, ManyAttributesAreFoundByNameInOrder) {
    TiXmlElement element;
    for (int i = 0; i < 1000; ++i)
        element.SetAttribute(u"a" + platform::Utf8ToUtf16(std::to_string(i)), u"v");
    element.SetAttribute(u"a500", u"changed");
    EXPECT_EQ(element.Attribute(u"a500")->Value(), u"changed");
    EXPECT_EQ(element.Attribute(u"a999")->Previous()->Name(), u"a998");
    EXPECT_EQ(element.Attribute(u"a1000"), nullptr);
    int count = 0;
    for (const TiXmlAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next())
        ++count;
    EXPECT_EQ(count, 1000);
}

TEST(XmlNode, RemoveChildTakesOnlyItsOwnChildren) {
    TiXmlDocument document;
    TiXmlNode* root = document.LinkEndChild(Element(u"root"));
    TiXmlNode* a = root->LinkEndChild(Element(u"a"));
    TiXmlNode* b = root->LinkEndChild(Element(u"b"));
    TiXmlNode* c = root->LinkEndChild(Element(u"c"));
    TiXmlNode* grandchild = b->LinkEndChild(Element(u"g"));

    EXPECT_FALSE(root->RemoveChild(grandchild));
    EXPECT_FALSE(a->RemoveChild(b));
    EXPECT_EQ(b->FirstChild(), grandchild);

    EXPECT_TRUE(root->RemoveChild(b));
    EXPECT_EQ(a->NextSibling(), c);
    EXPECT_EQ(c->PreviousSibling(), a);
    EXPECT_TRUE(root->RemoveChild(a));
    EXPECT_TRUE(root->RemoveChild(c));
    EXPECT_EQ(root->FirstChild(), nullptr);
    EXPECT_EQ(root->LastChild(), nullptr);
}

TEST(XmlNode, CloneClearAndDestructionTakeDeepTreesWithoutRecursion) {
    // Deeper than any stack would take recursively; the sanitizer build checks that every
    // node is freed.
    auto top = Element(u"top");
    TiXmlNode* node = top.get();
    for (int depth = 0; depth < 100000; ++depth) {
        node = node->LinkEndChild(Element(u"n"));
        node->LinkEndChild(Text(u"t"));
        node->ToElement()->SetAttribute(u"a", u"attribute value that needs memory of its own");
    }
    top->Clear();
    EXPECT_EQ(top->FirstChild(), nullptr);
    node = top.get();
    for (int depth = 0; depth < 100000; ++depth)
        node = node->LinkEndChild(Element(u"n"));
    node->LinkEndChild(Text(u"bottom"));
    const TiXmlNodePtr copy = top->Clone();
    ASSERT_NE(copy, nullptr);
    int depth = 0;
    for (node = copy.get(); node->FirstChild() != nullptr; node = node->FirstChild())
        ++depth;
    EXPECT_EQ(depth, 100001);
    EXPECT_EQ(node->Value(), u"bottom");
    top.reset();
}

TEST(XmlNode, ARefusedCopyOrAttributeLeavesTheTreeAsItWas) {
    const test::ErrorLogCapture log;
    TiXmlDocument document;
    TiXmlNode* root = document.LinkEndChild(Element(u"root"));
    std::unique_ptr<TiXmlElement> subtree = Element(u"subtree");
    subtree->SetAttribute(u"a", u"1");
    subtree->LinkEndChild(Element(u"child"))->LinkEndChild(Text(u"a text longer than inline"));
    // A block for each node and one for the attributes, every one refused in turn.
    for (int grants = 0; grants < 4; ++grants) {
        const test::ScriptedHeap heap(1, false, grants);
        EXPECT_EQ(root->InsertEndChild(*subtree), nullptr) << grants;
    }
    {
        const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
        EXPECT_FALSE(root->ToElement()->SetAttribute(u"a name longer than inline", u"v"));
    }
    SetOutOfMemory(false);
    EXPECT_EQ(document.ErrorId(), kXmlErrorOutOfMemory);
    EXPECT_EQ(root->FirstChild(), nullptr);
    EXPECT_EQ(root->ToElement()->FirstAttribute(), nullptr);
    EXPECT_NE(root->InsertEndChild(*subtree), nullptr);
    EXPECT_EQ(tool::DumpXmlTree(document),
              "0 element root\n1 element subtree\n2 attribute a=1\n2 element child\n3 text a "
              "text longer than inline\n");
}

TEST(XmlNode, CloneCopiesEveryKindDeeply) {
    TiXmlDocument document;
    ASSERT_TRUE(document.Parse(
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><!--c--><r a=\"1\" b=\"2\">t<![CDATA[ x ]]>"
        u"<e><f g=\"h\"/></e><!u></r>"));
    TiXmlDocument copy;
    for (const TiXmlNode* node = document.FirstChild(); node != nullptr;
         node = node->NextSibling()) {
        ASSERT_NE(copy.InsertEndChild(*node), nullptr);
    }
    EXPECT_EQ(tool::DumpXmlTree(copy), tool::DumpXmlTree(document));
    EXPECT_EQ(test::BrokenLink(copy), "");
    EXPECT_EQ(document.Clone(), nullptr);
}

}  // namespace
}  // namespace mv
