#pragma once

#include "platform/widgets/dialogs/property_sheet.h"

namespace mv {

class MaravelDoc;

// The pages of the settings sheet, each over the document, in the sheet's order; the templates
// are those of the user interface's language. A page's start fills its controls from the
// document, its OK writes what changed back (and into the engine where it acts at once), its
// Cancel drops what the user changed.
platform::PropertyPage ViewSettingsPage(MaravelDoc& doc);
platform::PropertyPage ControlSettingsPage(MaravelDoc& doc);
platform::PropertyPage RouterSettingsPage(MaravelDoc& doc);
platform::PropertyPage GpsSettingsPage(MaravelDoc& doc);
platform::PropertyPage TrafficSettingsPage(MaravelDoc& doc);

}  // namespace mv
