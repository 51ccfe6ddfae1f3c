#pragma once

#include <array>
#include <vector>

#include "app/view/command_key_codes.h"
#include "platform/widgets/dialogs/dialog_box.h"

namespace mv {

// Gives one operation a hardware key by the user pressing it. The arrow keys and the pad's centre
// are always taken; keys of the disabled list keep their meaning in the dialog; keys of the
// enabled list, the application buttons (0xC1..0xD7) and the function keys (0x70..0x7B) are
// taken; any other key does nothing. OK stores the code and clears it from every other
// operation, so that one key serves one operation; Cancel changes nothing.
class KeySettingDialog {
public:
    using KeyTable = std::array<u32*, CommandKeyCodes::kCount>;

    KeySettingDialog(const KeyTable& table, KeyOperation operation);

    // Runs the dialog (226, or 227 under code page 1251) modally; true when OK stored the code.
    bool DoModal();
    // What the dialog's handler does with each event.
    bool Handle(platform::Dialog& dialog, const platform::DialogEvent& event);

private:
    void Init(platform::Dialog& dialog);
    bool TakeKey(platform::Dialog& dialog, u32 key);
    void Store();

    KeyTable table_;
    std::size_t operation_;
    u32 code_;
    std::vector<u32> disabled_;
    std::vector<u32> enabled_;
};

}  // namespace mv
