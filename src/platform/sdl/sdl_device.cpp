#include "platform/sdl/sdl_device.h"

#include "platform/device/sound_player.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_sound_player.h"
#include "platform/window/video_backend.h"

namespace mv::platform {

void InstallSdlDevice() {
    InstallWindowBackend(&MakeSdlBackend);
    InstallSystemSoundPlayer(MakeSdlSoundPlayer());
}

}  // namespace mv::platform
