#include "platform/settings_format.h"

#include <charconv>
#include <optional>

#include "platform/text.h"
#include "platform/text_lines.h"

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

std::optional<std::u16string> Unescape(std::string_view text) {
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
        i32 value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            return std::nullopt;
        }
        return value;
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

}  // namespace

bool SettingPlaceLess::operator()(const SettingPlace& a, const SettingPlace& b) const {
    if (const i32 byKey = CompareIgnoringAsciiCase(a.key, b.key); byKey != 0) return byKey < 0;
    return CompareIgnoringAsciiCase(a.name, b.name) < 0;
}

std::string FormatSettings(const Settings& settings) {
    std::string out;
    const std::u16string* currentKey = nullptr;
    for (const auto& [place, value] : settings) {
        if (currentKey == nullptr || CompareIgnoringAsciiCase(*currentKey, place.key) != 0) {
            if (currentKey != nullptr) out += '\n';
            out += '[' + Escape(place.key) + "]\n";
            currentKey = &place.key;
        }
        out += FormatSettingLine(place.name, value) + '\n';
    }
    return out;
}

std::string FormatSettingLine(std::u16string_view name, const SettingValue& value) {
    return Escape(name) + '=' + FormatValue(value);
}

Settings ParseSettings(std::string_view text) {
    Settings settings;
    std::optional<std::u16string> currentKey;
    while (!text.empty()) {
        std::string_view line = TakeLine(text);
        // A file edited on another system may end its lines with CR LF; a CR of our own is
        // always escaped.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        if (line.front() == '[') {
            currentKey = line.size() >= 2 && line.back() == ']'
                             ? Unescape(line.substr(1, line.size() - 2))
                             : std::nullopt;
            continue;
        }
        const std::size_t separator = FindSeparator(line);
        if (!currentKey || separator == std::string_view::npos) continue;
        std::optional<std::u16string> name = Unescape(line.substr(0, separator));
        std::optional<SettingValue> value = ParseValue(line.substr(separator + 1));
        if (name && value) {
            settings[SettingPlace{*currentKey, std::move(*name)}] = std::move(*value);
        }
    }
    return settings;
}

}  // namespace mv::platform
