#include "prompt_texts.h"

#include <fstream>

#include "platform/files/program_folder.h"

namespace mv::tool {
namespace {

std::string Lower(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

PromptTexts ReadPromptTexts(std::string_view name) {
    PromptTexts texts;
    const auto table = platform::FindShippedFile(name);
    if (!table) return texts;
    std::ifstream in(*table);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        texts[Lower(line.substr(0, first))] = {line.substr(first + 1, second - first - 1),
                                               line.substr(second + 1)};
    }
    return texts;
}

std::string FormatPrompt(const SaidWords& said, const PromptTexts& texts) {
    std::string words, english, russian;
    for (const auto& [word, moreFollow] : said) {
        const std::string separator = words.empty() ? "" : " ";
        words += separator + word + "/" + (moreFollow ? "1" : "0");
        const auto text = texts.find(Lower(word));
        english += separator + (text != texts.end() ? text->second.first : "?");
        russian += separator + (text != texts.end() ? text->second.second : "?");
    }
    return words + "\t" + english + "\t" + russian;
}

}  // namespace mv::tool
