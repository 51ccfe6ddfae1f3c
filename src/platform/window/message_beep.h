#pragma once

#include "platform/int_types.h"

namespace mv::platform {

// MessageBeep's sounds: the system's default one and that of a question.
inline constexpr u32 kMbOk = 0x00;
inline constexpr u32 kMbIconQuestion = 0x20;

// Sounds the system's short tone for `type` without waiting for it: on the loudspeaker when a
// user is there to hear it, recorded alone (traced "beep TYPE") on a display without one. False
// when the loudspeaker cannot be opened. User-interface thread only.
bool MessageBeep(u32 type);

}  // namespace mv::platform
