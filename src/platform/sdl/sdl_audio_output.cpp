#include "platform/sdl/sdl_audio_output.h"

#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"

namespace mv::platform {
namespace {

Mutex& AudioStartLock() {
    static Mutex lock;
    return lock;
}

}  // namespace

SDL_AudioDeviceID OpenSdlAudioOutput(const SDL_AudioSpec& wanted, SDL_AudioSpec* obtained,
                                     int allowedChanges) {
    const LockGuard lock(AudioStartLock());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    const SDL_AudioDeviceID output =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, obtained, allowedChanges);
    if (output == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return output;
}

void CloseSdlAudioOutput(SDL_AudioDeviceID output) {
    const LockGuard lock(AudioStartLock());
    SDL_CloseAudioDevice(output);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace mv::platform
