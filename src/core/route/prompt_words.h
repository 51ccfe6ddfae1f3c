#pragma once

#include <array>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

// Every word the engine speaks: the names of the recorded prompts in the "Voice" folder.
inline constexpr std::array<std::string_view, 25> kPromptWords = {
    "Finish", "Left",   "Right",  "KeepLeft", "KeepRight", "Uturn",  "Circle",  "Exit", "SidePass",
    "then",   "in0200", "in0300", "in0400",   "in0500",    "in1000", "1",       "2",    "3",
    "4",      "5",      "6",      "7",        "8",         "9",      "NewRoute"};

// The word of a manoeuvre kind (1 Finish, 3 Left, 4 Right, 5 KeepLeft, 6 KeepRight, 7 Uturn,
// 8 Circle, 9 Exit); empty for the kinds that are not spoken.
constexpr std::string_view ManeuverWord(i32 kind) {
    constexpr std::array<std::string_view, 10> kWords = {
        "", "Finish", "", "Left", "Right", "KeepLeft", "KeepRight", "Uturn", "Circle", "Exit"};
    return kind >= 0 && kind < static_cast<i32>(kWords.size()) ? kWords[kind] : "";
}

// The count word "1" to "9" (an exit number or a count of turnings); empty beyond.
constexpr std::string_view CountWord(i32 count) {
    constexpr std::array<std::string_view, 10> kCounts = {"",  "1", "2", "3", "4",
                                                          "5", "6", "7", "8", "9"};
    return count >= 1 && count <= 9 ? kCounts[count] : "";
}

}  // namespace mv
