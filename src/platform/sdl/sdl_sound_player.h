#pragma once

#include <memory>

#include "platform/device/sound_player.h"

namespace mv::platform {

// A player of its own through SDL's audio, which it opens on its first play and closes when it
// goes: SDL reads its choice of driver ($SDL_AUDIODRIVER) at that opening. Without a sound
// output the error log gets one line and every play fails.
std::unique_ptr<SoundPlayer> MakeSdlSoundPlayer();

}  // namespace mv::platform
