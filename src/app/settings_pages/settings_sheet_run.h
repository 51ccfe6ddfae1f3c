#pragma once

#include <vector>

#include "platform/widgets/dialogs/property_sheet.h"

namespace mv {

// Runs the sheet "Settings" ("Настройки") of `pages` modally, opened on the page last closed
// with OK, which it keeps for the program's life; whether OK closed it.
bool RunSettingsPages(std::vector<platform::PropertyPage> pages);

}  // namespace mv
