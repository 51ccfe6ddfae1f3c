#include "manifest.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mv::mvf {
namespace {

class LineError : public std::runtime_error {
public:
    LineError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message) {}
};

f64 Number(const std::string& word, int line) {
    f64 value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw LineError(line, "bad number '" + word + "'");
    }
    return value;
}

ShapePoint Point(const std::string& word, int line) {
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos) throw LineError(line, "bad point '" + word + "'");
    return {Number(word.substr(0, comma), line), Number(word.substr(comma + 1), line)};
}

u32 Hex(const std::string& word, int line) {
    u32 value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    if (error != std::errc() || end != word.data() + word.size() || word.empty()) {
        throw LineError(line, "bad code '" + word + "'");
    }
    return value;
}

// 'x' for a printable ASCII character, or U+XXXX.
char16_t Code(const std::string& word, int line) {
    if (word.size() == 3 && word.front() == '\'' && word.back() == '\'') return word[1];
    if (word.starts_with("U+")) return static_cast<char16_t>(Hex(word.substr(2), line));
    throw LineError(line, "bad character '" + word + "'");
}

ShapeStep Shape(const std::string& kind, std::vector<std::string> words, bool subtract, int line) {
    ShapeStep step;
    step.subtract = subtract;
    const auto numbers = [&](std::size_t count) {
        if (words.size() != count) throw LineError(line, kind + " takes " + std::to_string(count));
        for (const auto& word : words)
            step.numbers.push_back(Number(word, line));
    };
    const auto points = [&](std::size_t from, std::size_t least) {
        if (words.size() < from + least) throw LineError(line, kind + " needs more points");
        for (std::size_t i = from; i < words.size(); ++i)
            step.points.push_back(Point(words[i], line));
    };
    if (kind == "circle") {
        step.kind = ShapeStep::Kind::Circle;
        numbers(3);
    } else if (kind == "star") {
        step.kind = ShapeStep::Kind::Star;
        numbers(5);
    } else if (kind == "rect") {
        step.kind = ShapeStep::Kind::Rect;
        if (words.size() != 2) throw LineError(line, "rect takes two corners");
        points(0, 2);
    } else if (kind == "polygon") {
        step.kind = ShapeStep::Kind::Polygon;
        points(0, 3);
    } else if (kind == "stroke") {
        step.kind = ShapeStep::Kind::Stroke;
        if (words.empty()) throw LineError(line, "stroke needs a width");
        step.numbers.push_back(Number(words[0], line));
        points(1, 2);
    } else {
        throw LineError(line, "unknown shape '" + kind + "'");
    }
    return step;
}

}  // namespace

std::vector<ManifestFont> ReadManifest(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    std::vector<ManifestFont> fonts;
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        // '#' begins a comment: the glyph of the character '#' is named U+0023.
        if (const std::size_t hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream stream(text);
        std::vector<std::string> words;
        for (std::string word; stream >> word;)
            words.push_back(word);
        if (words.empty()) continue;
        const std::string keyword = words[0];
        words.erase(words.begin());
        if (keyword == "font") {
            if (words.size() != 1) throw LineError(line, "font takes one name");
            fonts.push_back(ManifestFont{});
            fonts.back().name = words[0];
            continue;
        }
        if (fonts.empty()) throw LineError(line, "'" + keyword + "' before any font");
        ManifestFont& font = fonts.back();
        if (keyword == "truetype") {
            if (words.size() != 2) throw LineError(line, "truetype takes a style and a file");
            (words[0] == "bold" ? font.bold : font.regular) = words[1];
        } else if (keyword == "characters") {
            for (const auto& word : words) {
                const std::size_t dash = word.find('-');
                const u32 first = Hex(word.substr(0, dash), line);
                const u32 last =
                    dash == std::string::npos ? first : Hex(word.substr(dash + 1), line);
                font.ranges.push_back({first, last});
            }
        } else if (keyword == "codepage") {
            for (const auto& word : words)
                font.codePages.push_back(static_cast<u32>(Number(word, line)));
        } else if (keyword == "halo") {
            font.halo = Number(words.at(0), line);
        } else if (keyword == "ascent") {
            font.ascent = static_cast<i32>(Number(words.at(0), line));
        } else if (keyword == "descent") {
            font.descent = static_cast<i32>(Number(words.at(0), line));
        } else if (keyword == "glyph" || keyword == "missing") {
            SymbolGlyph glyph;
            if (keyword == "glyph") glyph.code = Code(words.at(0), line);
            font.glyphs.push_back(glyph);
        } else if (keyword == "advance") {
            if (font.glyphs.empty()) throw LineError(line, "advance before any glyph");
            font.glyphs.back().hasAdvance = true;
            font.glyphs.back().advance = Number(words.at(0), line);
        } else {
            if (font.glyphs.empty()) throw LineError(line, "shape before any glyph");
            const bool subtract = keyword == "-";
            std::string kind = keyword;
            if (subtract) {
                if (words.empty()) throw LineError(line, "'-' needs a shape");
                kind = words[0];
                words.erase(words.begin());
            }
            font.glyphs.back().steps.push_back(Shape(kind, words, subtract, line));
        }
    }
    return fonts;
}

}  // namespace mv::mvf
