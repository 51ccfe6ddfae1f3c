#include "platform/sdl/sdl_keyboard.h"

#include <SDL_keyboard.h>

#include "platform/input/key_names.h"

namespace mv::platform {

u32 DeviceKeyOfKeyboard(i32 keycode) {
    // The keypad's Enter is the Return key's twin; SDL names it apart.
    if (keycode == SDLK_KP_ENTER) keycode = SDLK_RETURN;
    // SDL names a letter's key by its capital, as the device codes it.
    return KeyCodeOfName(SDL_GetKeyName(keycode)).value_or(0);
}

}  // namespace mv::platform
