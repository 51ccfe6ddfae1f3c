#pragma once

#include <string>

#include "app/settings/key_codes.h"
#include "platform/int_types.h"

namespace mv {

// The settings the document keeps for itself, read when it is made and written back by the
// bulk writer and its close.
struct DocumentSettings {
    // The hardware buttons: not asked for, asked for (UseButtons), or taken.
    enum class Buttons : u8 { kNotRequested = 0, kRequested = 1, kTaken = 2 };

    // Keep the data connection between exchanges.
    bool holdInternet = true;
    // Applied jams expire.
    bool clearJams = true;
    std::u16string updateServer;
    std::u16string trafficServer;
    std::u16string login;
    std::u16string password;
    u16 updatePort = 1965;
    u16 trafficPort = 1966;
    // Minutes between automatic update checks; 0 none.
    u16 updatePeriod = 0;
    // The update exchange writes its log.
    bool updateLog = true;
    // The "Select View by Stylus" command is on.
    bool stylusSelect = false;
    Buttons hardwareButtons = Buttons::kNotRequested;
    KeyCodes keys;
    u16 connectAttempts = 3;
    u16 attemptWait = 1;
    u16 connectTimeout = 60;
    // T9 fast input in the search and bookmarks dialogs.
    bool fastFind = true;
    // A failed update says so by voice instead of a message.
    bool warnOnUpdateError = false;
};

}  // namespace mv
