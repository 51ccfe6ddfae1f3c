// Parsing UTF-16 XML into a tree: our parser against libexpat, which reads the same bytes as
// UTF-16LE with callbacks that build a like tree. Figures are bytes of input per second.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/xml/xml_document.h"

namespace {

std::u16string Number(int value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// About `units` units of menus as the language packs hold them: attributes, text with entities
// and runs of blanks, comments, Cyrillic.
std::u16string PackLikeText(std::size_t units) {
    std::u16string text = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<pack>\n";
    for (int menu = 0; text.size() < units; ++menu) {
        text += u"  <!-- Меню " + Number(menu) + u" -->\n  <menu name=\"menu" + Number(menu) +
                u"\" columns=\"3\" rows=\"4\">\n    <items>\n";
        for (int item = 0; item < 12; ++item) {
            text += u"      <item name=\"item" + Number(item) + u"\" image=\"icon_" + Number(item) +
                    u"\" caption=\"@Выбор улицы &amp; дома\" x=\"" + Number(item * 20) +
                    u"\">Поиск &lt;адреса&gt; и   маршрута</item>\n";
        }
        text += u"    </items>\n  </menu>\n";
    }
    return text + u"</pack>\n";
}

std::u16string ManyAttributes(int count) {
    std::u16string text = u"<menu";
    for (int i = 0; i < count; ++i)
        text += u" a" + Number(i) + u"=\"value " + Number(i) + u"\"";
    return text + u"/>";
}

const std::u16string& PackText() {
    static const std::u16string text = PackLikeText(16u << 20);  // 32 MB
    return text;
}

const std::u16string& WideText() {
    static const std::u16string text = ManyAttributes(200000);
    return text;
}

void ParseOurs(benchmark::State& state, const std::u16string& text) {
    for (auto _ : state) {
        mv::TiXmlDocument document;
        if (!document.Parse(text)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(document.FirstChild());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size() * 2));
}

// The tree that expat's callbacks build: names, attributes in order, text and comments.
struct ExpatNode {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<std::unique_ptr<ExpatNode>> children;
};

struct ExpatBuilder {
    ExpatNode top;
    std::vector<ExpatNode*> open{&top};

    static void Start(void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& builder = *static_cast<ExpatBuilder*>(data);
        auto node = std::make_unique<ExpatNode>();
        node->name = name;
        for (const XML_Char** a = attributes; *a != nullptr; a += 2)
            node->attributes.emplace_back(a[0], a[1]);
        ExpatNode* raw = node.get();
        builder.open.back()->children.push_back(std::move(node));
        builder.open.push_back(raw);
    }
    static void End(void* data, const XML_Char*) {
        static_cast<ExpatBuilder*>(data)->open.pop_back();
    }
    static void Text(void* data, const XML_Char* text, int length) {
        static_cast<ExpatBuilder*>(data)->open.back()->text.append(text, length);
    }
    static void Comment(void* data, const XML_Char* text) {
        auto node = std::make_unique<ExpatNode>();
        node->text = text;
        static_cast<ExpatBuilder*>(data)->open.back()->children.push_back(std::move(node));
    }
};

void ParseExpat(benchmark::State& state, const std::u16string& text) {
    const auto* bytes = reinterpret_cast<const char*>(text.data());
    const auto size = static_cast<int>(text.size() * 2);
    for (auto _ : state) {
        ExpatBuilder builder;
        XML_Parser parser = XML_ParserCreate("UTF-16LE");
        XML_SetUserData(parser, &builder);
        XML_SetElementHandler(parser, &ExpatBuilder::Start, &ExpatBuilder::End);
        XML_SetCharacterDataHandler(parser, &ExpatBuilder::Text);
        XML_SetCommentHandler(parser, &ExpatBuilder::Comment);
        if (XML_Parse(parser, bytes, size, XML_TRUE) != XML_STATUS_OK)
            state.SkipWithError("refused");
        XML_ParserFree(parser);
        benchmark::DoNotOptimize(builder.top.children.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}

void BM_PackOurs(benchmark::State& state) {
    ParseOurs(state, PackText());
}
void BM_PackExpat(benchmark::State& state) {
    ParseExpat(state, PackText());
}
void BM_ManyAttributesOurs(benchmark::State& state) {
    ParseOurs(state, WideText());
}
void BM_ManyAttributesExpat(benchmark::State& state) {
    ParseExpat(state, WideText());
}

BENCHMARK(BM_PackOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackExpat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyAttributesOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyAttributesExpat)->Unit(benchmark::kMillisecond);

}  // namespace
