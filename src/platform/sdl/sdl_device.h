#pragma once

namespace mv::platform {

// Gives the program the desktop's devices through SDL: the window that MakeVideoBackend makes
// when no headless display is asked for, and the loudspeaker that SystemSoundPlayer plays on.
// Called at the start of a program with a window, before it makes its display or plays.
void InstallSdlDevice();

}  // namespace mv::platform
