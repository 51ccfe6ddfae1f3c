#pragma once

#include "platform/widgets/dialogs/dialog_box.h"

namespace mv {

// The receiver's port list ("None", "COM1:" .. "COM19:", the item index the port's number) and
// speed list ("1200" .. "115200", the item index the baud code - 1), selecting the stored ones;
// a stored value that no item stands for selects nothing.
void InitPortControls(platform::Dialog& page, i32 comPort, i32 baudIndex);

struct PortChoice {
    i32 comPort = 0;
    i32 baudIndex = 0;
};

// The port and baud code the lists hold on OK; a list left without a selection keeps the stored
// value, so that a port the list cannot show is not lost.
PortChoice ChosenPort(platform::Dialog& page, i32 comPort, i32 baudIndex);

}  // namespace mv
