#pragma once

#include <array>
#include <optional>

#include "app/settings/key_codes.h"

namespace mv {

// The operations a hardware key can be given, in the order of the key table.
enum class KeyOperation : u8 {
    kZoomIn,
    kZoomOut,
    kStepBack,
    kPosition,
    kBookmarks,
    kFind,
    kHighlightOff,
    kRouteOverview,
    kRemoveRoute,
    kGps,
    kUpdate,
    kJams,
    kFullScreen,
    kNightPalette,
    kMinimize,
    kSwitchScreen,
    kLeft,
    kUp,
    kRight,
    kDown,
    kCursor,
};

// The 21 key codes the view compares every key with, 0 for none: the 16 command keys of the
// Buttons setting (its positions 1 to 9 and 11 to 17), then the Joystick's left, up, right,
// down and, for the cursor, its action key.
class CommandKeyCodes {
public:
    static constexpr std::size_t kCount = 21;

    explicit CommandKeyCodes(const KeyCodes& keys);

    u32 Code(KeyOperation operation) const { return codes_[static_cast<std::size_t>(operation)]; }
    // The operation of the lowest index that has `code`; none for code 0 or an unassigned one.
    std::optional<KeyOperation> Find(u32 code) const;

private:
    std::array<u32, kCount> codes_{};
};

}  // namespace mv
