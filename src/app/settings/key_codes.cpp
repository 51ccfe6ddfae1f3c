#include "app/settings/key_codes.h"
#include "platform/text/text.h"

#include <algorithm>
#include <optional>

namespace mv {
namespace {

constexpr std::size_t kLongestKeyCode = 8;

bool IsKeyListBlank(char16_t unit) {
    return unit == u' ' || unit == u'\t';
}

std::optional<u32> KeyCodeValue(std::u16string_view token) {
    if (token.empty() || token.size() > kLongestKeyCode) return std::nullopt;
    u32 value = 0;
    for (const char16_t unit : token) {
        const std::optional<u8> digit = platform::HexDigitValue(unit);
        if (!digit) return std::nullopt;
        value = value << 4 | *digit;
    }
    return value;
}

}  // namespace

std::size_t ReadKeyList(std::u16string_view text, std::span<u32> codes) {
    std::ranges::fill(codes, 0u);
    std::size_t read = 0;
    std::size_t at = 0;
    while (read < codes.size()) {
        while (at < text.size() && IsKeyListBlank(text[at]))
            ++at;
        const std::size_t end =
            std::find_if(text.begin() + at, text.end(), IsKeyListBlank) - text.begin();
        const std::optional<u32> value = KeyCodeValue(text.substr(at, end - at));
        if (!value) break;
        codes[read++] = *value;
        at = end;
    }
    return read;
}

std::u16string FormatKeyList(std::span<const u32> codes) {
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string text;
    for (const u32 code : codes) {
        if (!text.empty()) text += u' ';
        std::u16string digits;
        u32 rest = code;
        do {
            digits.insert(digits.begin(), kDigits[rest & 0x0F]);
            rest >>= 4;
        } while (rest != 0);
        text += digits;
    }
    return text;
}

void ReadButtons(std::u16string_view text, KeyCodes& keys) {
    std::array<u32, KeyCodes::kButtons> buttons{};
    ReadKeyList(text, buttons);
    const auto unused = buttons.begin() + KeyCodes::kUnusedButton;
    std::copy(unused + 1, buttons.end(), std::copy(buttons.begin(), unused, keys.commands.begin()));
}

std::u16string FormatButtons(const KeyCodes& keys) {
    std::array<u32, KeyCodes::kButtons> buttons{};
    const auto unused = keys.commands.begin() + KeyCodes::kUnusedButton;
    std::copy(unused, keys.commands.end(),
              std::copy(keys.commands.begin(), unused, buttons.begin()) + 1);
    return FormatKeyList(buttons);
}

}  // namespace mv
