#pragma once

#include <filesystem>
#include <optional>

#include "app/document/cannot_save_text.h"
#include "app/document/files/track_log.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {

// Write Track and its failures, for the document of either edition. A log that fails is said
// once, with its path, and Write Track then shows it off.

// A failure of the track log that was not told yet: "Cannot save <path>"; whether there was one.
template <class Doc>
bool TellTrackLogFailure(Doc& doc) {
    const std::optional<std::filesystem::path> path = doc.context.TakeTrackLogFailure();
    if (path) doc.ShowMessage(CannotSaveText(*path), platform::kMessageBoxIconExclamation);
    return path.has_value();
}

// The log opened when it is closed and closed when it is open, and said: on or off, or the log
// that could not be opened, or whose last lines the close could not write.
template <class Doc>
void SwitchWriteTrack(Doc& doc) {
    doc.context.WriteTrackMark(!doc.context.TrackLogOpen());
    if (TellTrackLogFailure(doc)) return;
    doc.ShowMessage(WriteTrackMessage(doc.context.TrackLogOpen()),
                    platform::kMessageBoxIconInformation);
}

}  // namespace mv
