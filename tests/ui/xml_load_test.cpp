#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/error_log_capture.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "ui/xml/xml_document.h"
#include "xml_test_support.h"

namespace mv {
namespace {

class XmlLoad : public ::testing::Test {
protected:
    std::u16string Write(std::string_view name, std::string_view bytes) {
        const std::filesystem::path path = folder.path() / name;
        test::WriteFile(path, bytes);
        return platform::Utf8ToUtf16(path.string());
    }

    std::string Load(std::string_view bytes) {
        TiXmlDocument document;
        document.LoadFile(Write("file.xml", bytes));
        return test::TreeOrError(document);
    }

    test::TempDir folder;
};

TEST_F(XmlLoad, ByteOrderMarkAndCrLfChangeNothing) {
    const std::u16string pack = test::XmlTestFile("pack_strings.xml");
    std::u16string crlf;
    for (char16_t unit : pack) {
        if (unit == u'\n') crlf += u'\r';
        crlf += unit;
    }
    const std::string plain = Load(test::Utf16LeBytes(pack));
    EXPECT_TRUE(plain.starts_with("0 declaration version=1.0")) << plain;
    EXPECT_EQ(Load(test::Utf16LeBytes(u"\uFEFF" + crlf)), plain);
    EXPECT_EQ(Load(test::Utf16LeBytes(u"\uFEFF" + pack)), plain);
    // A lone CR is a line end too, inside attribute values as well.
    EXPECT_EQ(Load(test::Utf16LeBytes(u"<a v=\"x\ry\r\nz\"/>")),
              "0 element a\n1 attribute v=x\\ny\\nz\n");
}

TEST_F(XmlLoad, RowsAndColumnsCountFromTheFirstAngleBracket) {
    EXPECT_EQ(Load(test::Utf16LeBytes(u"\uFEFF  junk\r\n<a>\r\n <b></c></a>")), "error 9 1 4");
}

TEST_F(XmlLoad, OtherEncodingsAreNoDocument) {
    const std::string utf8 = "<?xml version=\"1.0\"?><a>Текст</a>";
    EXPECT_EQ(Load(utf8), "error 13 -1 -1");
    EXPECT_EQ(Load("\xEF\xBB\xBF" + utf8), "error 13 -1 -1");
    std::string bigEndian;
    for (char16_t unit : std::u16string(u"\uFEFF<a>Текст</a>")) {
        bigEndian.push_back(static_cast<char>(unit >> 8));
        bigEndian.push_back(static_cast<char>(unit & 0xFF));
    }
    EXPECT_EQ(Load(bigEndian), "error 13 -1 -1");
}

TEST_F(XmlLoad, TheTextEndsAtItsFirstNulAndAFinalOddByteIsIgnored) {
    EXPECT_EQ(Load(test::Utf16LeBytes(std::u16string(u"<a/>\0<b/>", 9))), "0 element a\n");
    EXPECT_EQ(Load(test::Utf16LeBytes(u"<a/>") + "<"), "0 element a\n");
    EXPECT_EQ(Load(test::Utf16LeBytes(std::u16string(u"\0<a/>", 5))), "error 13 -1 -1");
}

TEST_F(XmlLoad, FilesThatCannotBeReadAreRefusedBeforeReading) {
    const test::ErrorLogCapture log;
    TiXmlDocument document;
    EXPECT_FALSE(document.LoadFile(platform::Utf8ToUtf16((folder.path() / "none.xml").string())));
    EXPECT_EQ(document.ErrorId(), kXmlErrorOpeningFile);
    EXPECT_EQ(document.Value(), platform::Utf8ToUtf16((folder.path() / "none.xml").string()));

    EXPECT_FALSE(document.LoadFile(platform::Utf8ToUtf16(folder.path().string())));
    EXPECT_EQ(document.ErrorId(), kXmlErrorOpeningFile);

    EXPECT_FALSE(document.LoadFile(Write("empty.xml", "")));
    EXPECT_EQ(document.ErrorId(), kXmlErrorDocumentEmpty);
    EXPECT_FALSE(document.LoadFile(Write("blank.xml", test::Utf16LeBytes(u"  \n  "))));
    EXPECT_EQ(document.ErrorId(), kXmlErrorDocumentEmpty);

    // A file past the limit is refused by its size: the sparse file is never read.
    const std::filesystem::path huge = folder.path() / "huge.xml";
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, kMaxXmlFileBytes + 2);
    EXPECT_FALSE(document.LoadFile(platform::Utf8ToUtf16(huge.string())));
    EXPECT_EQ(document.ErrorId(), kXmlErrorOutOfMemory);
    EXPECT_EQ(document.FirstChild(), nullptr);

    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "XML error at [-1,-1]: Failed to open file",
                               "XML error at [-1,-1]: Failed to open file",
                               "XML error at [-1,-1]: Error document empty.",
                               "XML error at [-1,-1]: Error document empty.",
                               "XML error at [-1,-1]: Memory allocation failed.",
                           }));
}

TEST_F(XmlLoad, ALoadReplacesTheTreeEvenWhenItFails) {
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(Write("a.xml", test::Utf16LeBytes(u"<old><x/></old>"))));
    EXPECT_FALSE(document.LoadFile(Write("b.xml", test::Utf16LeBytes(u"<new><y></new>"))));
    EXPECT_EQ(tool::DumpXmlTree(document), "0 element new\n1 element y\n");
    EXPECT_TRUE(document.LoadFile(Write("a.xml", test::Utf16LeBytes(u"<old/>"))));
    EXPECT_EQ(document.ErrorId(), 0);
    EXPECT_EQ(tool::DumpXmlTree(document), "0 element old\n");
}

TEST_F(XmlLoad, TestFilesReadAsExpected) {
    const struct {
        const char* file;
        const char* expected;
    } cases[] = {
        {"unclosed.xml", "error 9 3 2"},
        {"duplicate_attribute.xml", "error 7 0 17"},
        {"bad_reference.xml", "error 4 1 18"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Load(test::Utf16LeBytes(test::XmlTestFile(c.file))), c.expected) << c.file;
    EXPECT_EQ(Load(test::Utf16LeBytes(test::XmlTestFile("top_level_nodes.xml"))),
              "0 declaration version=1.0 encoding= standalone=\n0 comment  first \n"
              "0 element first\n1 attribute id=1\n1 element inner\n0 comment  between \n"
              "0 element second\n1 attribute id=2\n");
}

}  // namespace
}  // namespace mv
