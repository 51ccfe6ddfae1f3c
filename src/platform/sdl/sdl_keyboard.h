#pragma once

#include "platform/int_types.h"

namespace mv::platform {

// The device code of the keyboard's key of SDL keycode `keycode`, found by the key's name as a
// script names it (KeyCodeOfName); 0 for a key the device does not have.
u32 DeviceKeyOfKeyboard(i32 keycode);

}  // namespace mv::platform
