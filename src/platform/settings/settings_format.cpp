#include "platform/settings/settings_format.h"

#include <charconv>
#include <limits>
#include <optional>

#include "platform/text/text.h"
#include "platform/text/text_lines.h"

namespace mv::platform {
namespace {

constexpr std::string_view kIntegerKind = "dword:";
constexpr std::string_view kStringKind = "string:";

bool IsMarkup(char16_t unit) {
    return unit == u'\\' || unit == u'=' || unit == u'[';
}

// Units that would break a line or vanish in UTF-8; pairs of surrogates are taken care of before.
bool NeedsUnitEscape(char16_t unit) {
    return unit < 0x20 || unit == 0x7F || IsHighSurrogate(unit) || IsLowSurrogate(unit);
}

std::string Escape(std::u16string_view text) {
    std::string out;
    std::size_t plainStart = 0;
    const auto flushPlain = [&](std::size_t end) {
        out += Utf16ToUtf8(text.substr(plainStart, end - plainStart));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i;
            continue;
        }
        if (!IsMarkup(unit) && !NeedsUnitEscape(unit)) continue;
        flushPlain(i);
        if (IsMarkup(unit)) {
            out.push_back('\\');
            out.push_back(static_cast<char>(unit));
        } else {
            AppendUnicodeEscape(out, unit);
        }
        plainStart = i + 1;
    }
    flushPlain(text.size());
    return out;
}

std::optional<char16_t> ParseUnitEscape(std::string_view hex) {
    u16 unit = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), unit, 16);
    if (hex.size() != 4 || error != std::errc() || end != hex.data() + hex.size()) {
        return std::nullopt;
    }
    return static_cast<char16_t>(unit);
}

// Whether `text` is UTF-8 as written: decoding replaces what is not, which would not read back.
bool IsUtf8(std::string_view text) {
    return Utf16ToUtf8(Utf8ToUtf16(text)) == text;
}

// None for text that is not UTF-8 or holds a malformed escape: such a line is kept, not read.
std::optional<std::u16string> Unescape(std::string_view text) {
    if (!IsUtf8(text)) return std::nullopt;
    std::u16string out;
    std::size_t plainStart = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '\\') {
            ++at;
            continue;
        }
        out += Utf8ToUtf16(text.substr(plainStart, at - plainStart));
        if (at + 1 >= text.size()) return std::nullopt;
        const char escaped = text[at + 1];
        if (escaped == 'u') {
            const std::optional<char16_t> unit = ParseUnitEscape(text.substr(at + 2, 4));
            if (!unit) return std::nullopt;
            out.push_back(*unit);
            at += 6;
        } else if (IsMarkup(static_cast<char16_t>(escaped))) {
            out.push_back(static_cast<char16_t>(escaped));
            at += 2;
        } else {
            return std::nullopt;
        }
        plainStart = at;
    }
    out += Utf8ToUtf16(text.substr(plainStart));
    return out;
}

// The first '=' that is not escaped, or npos.
std::size_t FindSeparator(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '\\') {
            ++at;
        } else if (line[at] == '=') {
            return at;
        }
    }
    return std::string_view::npos;
}

std::optional<SettingValue> ParseValue(std::string_view text) {
    if (text.starts_with(kIntegerKind)) {
        text.remove_prefix(kIntegerKind.size());
        i64 value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
            value < std::numeric_limits<i32>::min() || value > std::numeric_limits<u32>::max()) {
            return std::nullopt;
        }
        // A DWORD holds 32 bits, whichever way they were written.
        return static_cast<i32>(static_cast<u32>(value));
    }
    if (text.starts_with(kStringKind)) {
        std::optional<std::u16string> value = Unescape(text.substr(kStringKind.size()));
        if (!value) return std::nullopt;
        return std::move(*value);
    }
    return std::nullopt;
}

std::string FormatValue(const SettingValue& value) {
    if (const i32* number = std::get_if<i32>(&value)) {
        return std::string(kIntegerKind) + std::to_string(*number);
    }
    return std::string(kStringKind) + Escape(std::get<std::u16string>(value));
}

bool SamePlace(const SettingPlace& a, const SettingPlace& b) {
    return CompareIgnoringAsciiCase(a.key, b.key) == 0 &&
           CompareIgnoringAsciiCase(a.name, b.name) == 0;
}

// The line end of a line as the file holds it: a line replaced keeps it.
std::string_view LineEnd(std::string_view line) {
    if (line.ends_with("\r\n")) return "\r\n";
    if (line.ends_with('\n')) return "\n";
    return "";
}

bool IsBlank(std::string_view line) {
    return line == "\n" || line == "\r\n";
}

}  // namespace

bool SettingPlaceLess::operator()(const SettingPlace& a, const SettingPlace& b) const {
    if (const i32 byKey = CompareIgnoringAsciiCase(a.key, b.key); byKey != 0) return byKey < 0;
    return CompareIgnoringAsciiCase(a.name, b.name) < 0;
}

std::string FormatSettingLine(std::u16string_view name, const SettingValue& value) {
    return Escape(name) + '=' + FormatValue(value);
}

SettingsText::SettingsText(std::string_view text) {
    std::optional<std::u16string> currentKey;
    while (!text.empty()) {
        const char* const start = text.data();
        std::string_view content = TakeLine(text);
        Line line{.text = std::string(start, static_cast<std::size_t>(text.data() - start))};
        // A file edited on another system may end its lines with CR LF; a CR of our own is
        // always escaped.
        if (content.ends_with('\r')) content.remove_suffix(1);
        if (content.starts_with('[')) {
            line.header = true;
            if (content.size() >= 2 && content.back() == ']') {
                line.key = Unescape(content.substr(1, content.size() - 2));
            }
            currentKey = line.key;
        } else if (const std::size_t separator = FindSeparator(content);
                   currentKey && separator != std::string_view::npos) {
            if (std::optional<std::u16string> name = Unescape(content.substr(0, separator))) {
                line.place = SettingPlace{*currentKey, std::move(*name)};
                // Like the registry, a name holds one value: the last line of it counts.
                if (std::optional<SettingValue> value = ParseValue(content.substr(separator + 1))) {
                    values_.insert_or_assign(*line.place, std::move(*value));
                } else {
                    values_.erase(*line.place);
                }
            }
        }
        lines_.push_back(std::move(line));
    }
}

void SettingsText::Set(const SettingPlace& place, const SettingValue& value) {
    const auto held = values_.find(place);
    if (held != values_.end() && held->second == value) return;
    values_.insert_or_assign(place, value);
    std::string text = FormatSettingLine(place.name, value);
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        if (!line->place || !SamePlace(*line->place, place)) continue;
        line->text = text + std::string(LineEnd(line->text));
        return;
    }
    const std::size_t at = PlaceForNew(place);
    if (at > 0 && !lines_[at - 1].text.ends_with('\n')) lines_[at - 1].text += '\n';
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{.text = text + '\n', .place = place});
}

std::size_t SettingsText::PlaceForNew(const SettingPlace& place) {
    std::optional<std::size_t> header;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].key && CompareIgnoringAsciiCase(*lines_[i].key, place.key) == 0) header = i;
    }
    if (!header) {
        if (!lines_.empty()) {
            if (!lines_.back().text.ends_with('\n')) lines_.back().text += '\n';
            if (!IsBlank(lines_.back().text)) lines_.push_back(Line{.text = "\n"});
        }
        lines_.push_back(
            Line{.text = '[' + Escape(place.key) + "]\n", .header = true, .key = place.key});
        return lines_.size();
    }
    std::size_t at = *header + 1;
    for (std::size_t i = at; i < lines_.size() && !lines_[i].header; ++i) {
        if (!lines_[i].place) continue;
        if (CompareIgnoringAsciiCase(lines_[i].place->name, place.name) > 0) return i;
        at = i + 1;
    }
    return at;
}

std::string SettingsText::Text() const {
    std::string text;
    for (const Line& line : lines_)
        text += line.text;
    return text;
}

}  // namespace mv::platform
