#pragma once

#include <SDL.h>

namespace mv::platform {

// Starts SDL's audio and opens an output on it; 0 when either fails, with SDL's error left for
// SDL_GetError. The beep opens its output on the UI thread and the prompts theirs on the sound
// thread, and SDL counts the users of its audio without a lock: every start and stop goes through
// here.
SDL_AudioDeviceID OpenSdlAudioOutput(const SDL_AudioSpec& wanted, SDL_AudioSpec* obtained,
                                     int allowedChanges);

// Closes an output opened above and lets SDL's audio stop when it was the last.
void CloseSdlAudioOutput(SDL_AudioDeviceID output);

}  // namespace mv::platform
