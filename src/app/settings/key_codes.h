#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

// The document's hardware-key codes, 0 for no key: the 16 command keys of the Buttons setting
// (its positions 1 to 9 and 11 to 17) followed by the five of the Joystick setting (action, left,
// up, right, down), which the view compares each key press with.
struct KeyCodes {
    static constexpr std::size_t kButtons = 17;
    static constexpr std::size_t kJoystick = 5;
    // The position of Buttons that holds no command: read and dropped, written as 0.
    static constexpr std::size_t kUnusedButton = 9;

    std::array<u32, kButtons - 1> commands{};
    std::array<u32, kJoystick> joystick{};
};

// Reads blank-separated hexadecimal numbers into `codes` from the first position on; a token of
// more than 8 digits or one that is not hexadecimal ends the list, as does its end. Positions
// not reached are 0. The numbers read.
std::size_t ReadKeyList(std::u16string_view text, std::span<u32> codes);
// The codes as upper-case hexadecimal numbers without leading zeros, one blank between them.
std::u16string FormatKeyList(std::span<const u32> codes);

// The Buttons setting to and from the command keys.
void ReadButtons(std::u16string_view text, KeyCodes& keys);
std::u16string FormatButtons(const KeyCodes& keys);

}  // namespace mv
