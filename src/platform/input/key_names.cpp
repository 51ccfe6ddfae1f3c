#include "platform/input/key_names.h"

#include <charconv>
#include <utility>

#include "platform/window/window_message.h"

namespace mv::platform {
namespace {

// The first function key's code.
constexpr u32 kF1 = 0x70;
// The function keys F1..F4 stand for the hardware buttons, which a keyboard lacks.
constexpr u32 kHardwareButtons = 4;

// N of "<prefix>N" for N from 1 to `last`, written without leading zeros.
std::optional<u32> NumberedKey(std::string_view name, std::string_view prefix, u32 last) {
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name[prefix.size()] == '0')
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    u32 number = 0;
    const auto [rest, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || rest != digits.data() + digits.size() || number < 1 ||
        number > last)
        return std::nullopt;
    return number;
}

}  // namespace

std::optional<u32> KeyCodeOfName(std::string_view name) {
    static constexpr std::pair<std::string_view, u32> kNames[] = {
        {"Left", key::kLeft},     {"Up", key::kUp},        {"Right", key::kRight},
        {"Down", key::kDown},     {"Action", key::kEnter}, {"Return", key::kEnter},
        {"Escape", key::kEscape}, {"Back", key::kBack},    {"Backspace", key::kBack},
        {"Delete", key::kDelete}, {"Home", key::kHome},    {"End", key::kEnd},
        {"Tab", key::kTab},       {"Space", key::kSpace},
    };
    for (const auto& [known, code] : kNames) {
        if (name == known) return code;
    }
    // The application buttons App1..App23 and the function keys run on from their first.
    if (const std::optional<u32> app = NumberedKey(name, "App", 23)) return key::kApp1 + *app - 1;
    if (const std::optional<u32> function = NumberedKey(name, "F", 12)) {
        return *function <= kHardwareButtons ? key::kApp1 + *function - 1 : kF1 + *function - 1;
    }
    if (name.starts_with("0x") && name.size() > 2 && name.size() <= 4) {
        u32 code = 0;
        const auto [rest, error] =
            std::from_chars(name.data() + 2, name.data() + name.size(), code, 16);
        if (error == std::errc() && rest == name.data() + name.size()) return code;
    }
    if (name.size() != 1) return std::nullopt;
    const char c = name[0];
    if (c >= '0' && c <= '9') return static_cast<u32>(c);
    if (c >= 'A' && c <= 'Z') return static_cast<u32>(c);
    if (c >= 'a' && c <= 'z') return static_cast<u32>(c - 'a' + 'A');
    return std::nullopt;
}

std::optional<char16_t> CharacterOfKey(u32 key) {
    if (key >= 'A' && key <= 'Z') return static_cast<char16_t>(key - 'A' + 'a');
    if ((key >= '0' && key <= '9') || key == key::kSpace) return static_cast<char16_t>(key);
    return std::nullopt;
}

}  // namespace mv::platform
