#pragma once

#include <memory>

#include "platform/int_types.h"
#include "platform/ports/serial_port.h"

namespace mv {

// Opens the receiver's port "COMn:" (or "\\.\COMn" from 10 on) through `open` and, for a baud
// index other than 0, sets its line speed (1..8 the baud table, any other value the rate itself)
// and makes every read return at once with what has arrived. A port whose state cannot be read
// is opened again, five reads at most. `openAttempts` opens of the device are tried, 500 ms
// apart (a Bluetooth radio just switched on may need a moment). Null for port 0 and on failure;
// a failed configuration is logged.
std::shared_ptr<platform::SerialPort> OpenReceiverPort(const platform::SerialPortOpener& open,
                                                       i32 comPort, i8 baudIndex, i32 openAttempts);

}  // namespace mv
