#pragma once

namespace mv::platform {

// Queues the system's short tone on the loudspeaker and returns without waiting for it; false
// when the loudspeaker cannot be opened. User-interface thread only.
bool SoundBeepTone();

}  // namespace mv::platform
