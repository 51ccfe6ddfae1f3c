#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/map/support/alloc.h"
#include "support/error_log_capture.h"
#include "support/file_contents.h"
#include "support/scripted_heap.h"
#include "support/temp_dir.h"
#include "ui/xml/xml_document.h"
#include "xml_test_support.h"

namespace mv {
namespace {

// Every allocation of a load refused in turn: each ends with code 3 and a tree whose links
// hold, and the sanitizer build checks that nothing leaks, until the heap grants enough.
TEST(XmlHostileInput, EveryRefusedAllocationEndsTheLoadWithCode3) {
    const test::ErrorLogCapture log;
    const test::TempDir folder;
    const std::filesystem::path path = folder.path() / "pack.xml";
    test::WriteFile(path, test::Utf16LeBytes(test::XmlTestFile("pack_menus.xml") +
                                             test::XmlTestFile("pack_strings.xml")));
    const std::u16string widePath = platform::Utf8ToUtf16(path.string());

    TiXmlDocument whole;
    ASSERT_TRUE(whole.LoadFile(widePath));
    const std::string expected = tool::DumpXmlTree(whole);

    int grants = 0;
    for (;; ++grants) {
        TiXmlDocument document;
        bool loaded = false;
        {
            const test::ScriptedHeap heap(1, false, grants);
            loaded = document.LoadFile(widePath);
        }
        EXPECT_EQ(test::BrokenLink(document), "") << grants;
        if (loaded) {
            EXPECT_EQ(tool::DumpXmlTree(document), expected);
            break;
        }
        ASSERT_EQ(document.ErrorId(), kXmlErrorOutOfMemory) << grants;
        EXPECT_EQ(document.ErrorRow(), -1);
        ASSERT_LT(grants, 10000);
    }
    SetOutOfMemory(false);
    EXPECT_GT(grants, 50);
}

// A pack cut after every unit loads as an error or as a tree of no more nodes, never anything
// else.
TEST(XmlHostileInput, EveryCutOfAPackIsAnErrorOrASmallerTree) {
    const test::ErrorLogCapture log;
    const std::u16string pack = test::XmlTestFile("pack_menus.xml");
    TiXmlDocument whole;
    ASSERT_TRUE(whole.Parse(pack));
    const std::string complete = tool::DumpXmlTree(whole);
    for (std::size_t length = 0; length < pack.size(); ++length) {
        TiXmlDocument document;
        if (document.Parse(std::u16string_view(pack).substr(0, length))) {
            const std::string tree = tool::DumpXmlTree(document);
            EXPECT_LE(std::count(tree.begin(), tree.end(), '\n'),
                      std::count(complete.begin(), complete.end(), '\n'))
                << length;
        } else {
            EXPECT_NE(document.ErrorId(), kXmlErrorOutOfMemory) << length;
        }
        EXPECT_EQ(test::BrokenLink(document), "") << length;
    }
}

}  // namespace
}  // namespace mv
