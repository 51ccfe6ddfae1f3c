#pragma once

#include <string>

#include "platform/int_types.h"

namespace mv {

// The local time as "hh:mm DD.MM.YYYY", the stamp that begins time-stamped log lines.
std::string FormatLocalTime();

// Today's date in UTC as year * 10000 + month * 100 + day (3 Nov 2007 is 20071103).
i32 GetDateYYYYMMDD();

}  // namespace mv
