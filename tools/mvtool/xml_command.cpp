// mvtool xml: a UTF-16 XML file as the program reads it, whole or through cursor queries.
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "commands.h"
#include "platform/text/text.h"
#include "ui/xml/tiny_xml_document.h"
#include "xml_dump.h"

namespace mv::tool {
namespace {

std::string StatusText(StatusCode status) {
    if (status == kStatusOk || status == kStatusNotFound) return std::to_string(status);
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(status));
    return text;
}

void PrintMove(const char* what, StatusCode status, const TinyXMLDocument& document) {
    const TiXmlNode* cursor = document.GetCursor();
    std::printf("%s %s %s\n", what, StatusText(status).c_str(),
                cursor != nullptr ? DescribeXmlNode(*cursor).c_str() : "- none");
}

struct CursorStep {
    std::string_view option;
    std::string_view value;
    i32 index = 0;
};

}  // namespace

int RunXml(Arguments& args) {
    std::vector<std::string> words;
    std::vector<CursorStep> steps;
    i32 index = 0;
    const auto stepOf = [&steps, &index](std::string_view option) {
        return [&steps, &index, option](std::string_view value) {
            steps.push_back({option, value, index});
        };
    };
    const OptionTable options{
        Valued("--index", "N", "the index the later path queries take (0)",
               [&index](std::string_view value) {
                   index = ParseNumber(value, "--index", std::numeric_limits<i32>::min(),
                                       std::numeric_limits<i32>::max());
               }),
        Valued("--query", "PATH", "moves the cursor along a path query", stepOf("--query")),
        Valued("--count", "NAME", "prints the count of the cursor's children NAME",
               stepOf("--count")),
        Valued("--attr", "NAME", "prints the cursor's attribute NAME", stepOf("--attr")),
        Switch("--parent", "moves the cursor to its parent",
               [&steps, &index] {
                   steps.push_back({"--parent", {}, index});
               }),
    };
    ReadOptions(args, options, KeepWords(words, 1));
    if (words.empty()) throw UsageError{"xml needs FILE"};
    const std::string& path = words[0];

    TinyXMLDocument document;
    if (document.Load(platform::Utf8ToUtf16(path)) != kStatusOk) {
        std::printf("error %d %d %d %s\n", document.ErrorId(), document.ErrorRow(),
                    document.ErrorCol(), EscapeXmlText(document.ErrorDesc()).c_str());
        return 1;
    }
    if (steps.empty()) {
        std::fputs(DumpXmlTree(document).c_str(), stdout);
        return 0;
    }
    for (const CursorStep& step : steps) {
        const std::u16string value = platform::Utf8ToUtf16(step.value);
        if (step.option == "--query") {
            PrintMove("query", document.EnterPath(value, step.index), document);
        } else if (step.option == "--parent") {
            PrintMove("parent", document.CursorToParent(), document);
        } else if (step.option == "--count") {
            i32 count = 0;
            document.CountChildren(value, &count);
            std::printf("count %d\n", count);
        } else {
            std::printf("attr %s=%s\n", EscapeXmlText(value).c_str(),
                        EscapeXmlText(document.GetAttribute(value, u"")).c_str());
        }
    }
    return 0;
}

}  // namespace mv::tool
