#pragma once

namespace mv {

class MaravelDoc;

// The Settings command: the sheet "Settings" with its five pages, opened on the page last closed
// with OK, out of full screen while it shows; the settings written whatever closed it, and the
// map redrawn.
void RunSettingsSheet(MaravelDoc& doc);

}  // namespace mv
