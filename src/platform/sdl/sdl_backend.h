#pragma once

#include <memory>
#include <string>

#include "platform/window/video_backend.h"

namespace mv::platform {

// The desktop display: a window of the screen's size, through SDL's video. Null, with `error`
// set, when no window can be made.
std::unique_ptr<VideoBackend> MakeSdlBackend(Size screen, std::string& error);

}  // namespace mv::platform
