#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/update_check.h"

namespace mv {

// Runs the update check the user asked for on a thread of its own, under a box that says it is
// connecting and offers Cancel, so that the window goes on painting and taking the close however
// long the server takes. Cancel, and the close (which cancels the box), break the exchange off
// at once; the notes received before the break come back all the same. `setNetworkBusy` takes
// (true) and lets go of (false) the network lock on the check's thread. Returns the check's
// result and appends the notes received to `notes`. User-interface thread.
u32 RunUpdateCheckInBox(const UpdateCheckRequest& request, std::vector<std::u16string>& notes,
                        const std::function<void(bool busy)>& setNetworkBusy);

}  // namespace mv
