#include "app/settings/login_scrambling.h"

#include <optional>

#include "platform/int_types.h"
#include "platform/text/code_page.h"
#include "platform/text/text.h"

namespace mv {
namespace {

constexpr std::u16string_view kFallbackLoginKey = u"mrv";
constexpr char kLoginSeparator = '|';

// `text` in the device's ANSI code page; a character it lacks becomes '?'.
std::string AnsiBytes(std::u16string_view text) {
    if (text.empty()) return {};
    const i32 length = static_cast<i32>(text.size());
    const i32 needed = WideToMultiByteString(0, text.data(), length, nullptr, 0);
    std::string bytes(static_cast<std::size_t>(needed), '\0');
    WideToMultiByteString(0, text.data(), length, bytes.data(), needed);
    return bytes;
}

std::string KeyBytes(std::u16string_view key) {
    return AnsiBytes(key.empty() ? kFallbackLoginKey : key);
}

// The pair at `at`: two digits, or a single last one; none when a digit is not hexadecimal.
std::optional<u8> PairAt(std::u16string_view stored, std::size_t at) {
    const std::optional<u8> high = platform::HexDigitValue(stored[at]);
    if (!high) return std::nullopt;
    if (at + 1 == stored.size()) return high;
    const std::optional<u8> low = platform::HexDigitValue(stored[at + 1]);
    if (!low) return std::nullopt;
    return static_cast<u8>(*high << 4 | *low);
}

}  // namespace

std::u16string EncodeLogin(std::u16string_view login, std::u16string_view password,
                           std::u16string_view key) {
    if (login.empty()) return {};
    std::string bytes = AnsiBytes(login);
    if (!password.empty()) bytes += kLoginSeparator + AnsiBytes(password);
    if (bytes.size() > kLargestScrambledBytes) bytes.resize(kLargestScrambledBytes);
    const std::string keyBytes = KeyBytes(key);
    constexpr char16_t kDigits[] = u"0123456789abcdef";
    std::u16string stored;
    stored.reserve(bytes.size() * 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const u8 scrambled = static_cast<u8>(bytes[i] ^ keyBytes[i % keyBytes.size()]);
        stored += kDigits[scrambled >> 4];
        stored += kDigits[scrambled & 0x0F];
    }
    return stored;
}

ServiceLogin DecodeLogin(std::u16string_view stored, std::u16string_view key) {
    const std::string keyBytes = KeyBytes(key);
    std::string bytes;
    for (std::size_t at = 0; at < stored.size() && bytes.size() < kLargestScrambledBytes; at += 2) {
        const std::optional<u8> pair = PairAt(stored, at);
        if (!pair) break;
        const char byte = static_cast<char>(*pair ^ keyBytes[bytes.size() % keyBytes.size()]);
        // The bytes were a zero-terminated text.
        if (byte == '\0') break;
        bytes += byte;
    }
    std::u16string text = CodePageToUtf16(0, bytes);
    const std::size_t separator = text.find(u'|');
    if (separator == std::u16string::npos || separator == 0) return {std::move(text), {}};
    return {text.substr(0, separator), text.substr(separator + 1)};
}

}  // namespace mv
