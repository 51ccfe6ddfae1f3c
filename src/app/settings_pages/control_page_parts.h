#pragma once

#include <atomic>
#include <functional>
#include <string_view>

#include "app/settings/document_settings.h"
#include "platform/widgets/dialogs/dialog_box.h"

namespace mv {

// What the Control page's buttons and keys work on, in either edition: the document's button
// mode and key table, and the context's touch buttons.
struct ControlPageSubject {
    DocumentSettings& settings;
    u32& touchButtons;
    // Set when the touch buttons change, so that the map is drawn again.
    std::atomic<bool>& redraw;
    // How many operations of the key table the edition offers, from the first.
    std::size_t operations;
    // Shows a message with the stop icon.
    std::function<void(std::u16string_view)> showStop;
};

// "Use buttons" from the button mode, the operation list enabled by it, the operation list
// ("<Select...>" then each operation with its key) and the map's button boxes from the subject.
void InitButtonControls(platform::Dialog& page, ControlPageSubject& subject);
// "Use buttons" clicked or an operation chosen; false for any other command.
bool HandleButtonCommand(platform::Dialog& page, ControlPageSubject& subject, u32 command);
// The page's OK for the button mode and the map's buttons (the menu's zone always kept).
void ApplyButtonControls(platform::Dialog& page, ControlPageSubject& subject);

}  // namespace mv
