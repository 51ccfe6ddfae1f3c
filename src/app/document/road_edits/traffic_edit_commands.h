#pragma once

#include <filesystem>

#include "app/document/cannot_save_text.h"
#include "app/resources/string_table.h"
#include "core/route/correction_files.h"
#include "platform/widgets/dialogs/message_box.h"
#include "platform/window/window.h"

namespace mv {

// The Traffic menu's Save and Reset of the user's road edits, for the document of either
// edition: both work only on unsaved edits of a loaded routing chart, and ask first.

template <class Doc>
bool HasTrafficEdits(Doc& doc) {
    return doc.modified && doc.context.GetLoadedRoutingChart() != nullptr;
}

// Reset, asked with Yes and No: Yes runs `drop`, which takes the roads back to what the
// correction files say.
template <class Doc, class Drop>
void ResetTrafficEdits(Doc& doc, Drop drop) {
    if (!HasTrafficEdits(doc)) return;
    if (doc.ShowMessageId(kIdsResetTraffic,
                          platform::kMessageBoxYesNo | platform::kMessageBoxIconQuestion) ==
        platform::kMessageBoxAnswerYes) {
        drop();
    }
}

// The road edits written to `path` under the wait cursor; "Cannot save <path>" when they could
// not be, the edits kept in memory. Whether the file was written.
template <class Doc>
bool WriteTrafficEditsTo(Doc& doc, const std::filesystem::path& path) {
    platform::ShowWaitCursor(true);
    const bool saved =
        SaveRoadEdits(doc.context, static_cast<i16>(doc.context.catalog.version), path) != 0;
    platform::ShowWaitCursor(false);
    if (!saved) doc.ShowMessage(CannotSaveText(path), platform::kMessageBoxIconExclamation);
    return saved;
}

// Before the close, unsaved edits asked about with Yes, No and Cancel: false, the close
// cancelled, for Cancel alone. Edits that Yes could not write are said and the close goes on: a
// user who cannot save must still be able to leave.
template <class Doc>
bool SaveTrafficEditsBeforeClose(Doc& doc) {
    if (!doc.modified) return true;
    const i32 answer = doc.ShowMessageId(
        kIdsSaveTraffic, platform::kMessageBoxYesNoCancel | platform::kMessageBoxIconQuestion);
    if (answer == platform::kMessageBoxAnswerCancel) return false;
    if (answer != platform::kMessageBoxAnswerNo && doc.WriteTrafficEdits()) doc.modified = false;
    return true;
}

// Save, asked with Yes and No: any answer but No writes the edits to the map's "user.upd"; the
// document stays modified when the file could not be written.
template <class Doc>
void SaveTrafficEdits(Doc& doc) {
    if (!HasTrafficEdits(doc)) return;
    if (doc.ShowMessageId(kIdsSaveTraffic,
                          platform::kMessageBoxYesNo | platform::kMessageBoxIconQuestion) ==
        platform::kMessageBoxAnswerNo) {
        return;
    }
    if (doc.WriteTrafficEdits()) doc.modified = false;
}

}  // namespace mv
