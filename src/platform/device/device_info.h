#pragma once

#include <string>

#include "platform/int_types.h"

namespace mv::platform {

// The maker's text for the device (the OEM information): "Linux", or $MARAVEL_OEMINFO.
std::u16string OemInfo();

// The major version of the device's operating system: 5, or $MARAVEL_OSMAJOR when it is a
// number from 0 to 99.
u32 OsMajorVersion();

// The English name of the system's language, from the language code that begins $LANG:
// "Russian", "German", "French", "Spanish", "Italian", "Polish", "Ukrainian"; "English" for
// English, the C and POSIX locales and no $LANG; any other code as it is written.
std::u16string SystemLanguageName();

}  // namespace mv::platform
