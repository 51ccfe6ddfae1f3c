#include "app/command_key_codes.h"

#include <algorithm>

namespace mv {
namespace {

// The Joystick setting's positions.
enum JoystickPosition : std::size_t { kAction, kJoyLeft, kJoyUp, kJoyRight, kJoyDown };

}  // namespace

CommandKeyCodes::CommandKeyCodes(const KeyCodes& keys) {
    std::copy(keys.commands.begin(), keys.commands.end(), codes_.begin());
    codes_[static_cast<std::size_t>(KeyOperation::kLeft)] = keys.joystick[kJoyLeft];
    codes_[static_cast<std::size_t>(KeyOperation::kUp)] = keys.joystick[kJoyUp];
    codes_[static_cast<std::size_t>(KeyOperation::kRight)] = keys.joystick[kJoyRight];
    codes_[static_cast<std::size_t>(KeyOperation::kDown)] = keys.joystick[kJoyDown];
    codes_[static_cast<std::size_t>(KeyOperation::kCursor)] = keys.joystick[kAction];
}

std::optional<KeyOperation> CommandKeyCodes::Find(u32 code) const {
    if (code == 0) return std::nullopt;
    const auto found = std::find(codes_.begin(), codes_.end(), code);
    if (found == codes_.end()) return std::nullopt;
    return static_cast<KeyOperation>(found - codes_.begin());
}

}  // namespace mv
