#pragma once

#include "app/resources/string_table.h"
#include "platform/message_box.h"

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
