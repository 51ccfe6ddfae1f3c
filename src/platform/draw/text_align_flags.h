#pragma once

#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv::platform {

// The device's text-alignment flags, as callers of its SetTextAlign give them.
inline constexpr u32 kTaLeft = 0;
inline constexpr u32 kTaRight = 2;
inline constexpr u32 kTaCenter = 6;
inline constexpr u32 kTaTop = 0;
inline constexpr u32 kTaBottom = 8;
inline constexpr u32 kTaBaseline = 24;

// The alignment that `flags` ask for. As on the device, the centre needs both of its bits and
// the baseline both of its bits; the bits of other options are ignored.
TextAlign TextAlignFromFlags(u32 flags);

// The flags of an alignment.
u32 TextAlignFlags(TextAlign align);

// Sets the context's alignment from the device's flags and answers the flags of the alignment
// it had; 0 without a context.
u32 SetTextAlign(HDC dc, u32 flags);

}  // namespace mv::platform
