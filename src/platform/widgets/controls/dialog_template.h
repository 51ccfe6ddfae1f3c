#pragma once

#include <string>
#include <vector>

#include "platform/draw/device_context.h"

namespace mv::platform {

// The commands of a dialog's usual buttons, and those of a message box's.
inline constexpr u32 kIdOk = 1;
inline constexpr u32 kIdCancel = 2;
inline constexpr u32 kIdYes = 6;
inline constexpr u32 kIdNo = 7;
// The id of a control that nobody asks for by id.
inline constexpr u32 kIdStatic = 0xFFFF;

// A list box or a drop-down list that keeps its items in the list collation
// (platform/text/list_collation.h) whatever order they are added in.
inline constexpr u32 kStyleSorted = 0x0001;
// A drop-down list that also tells of its list dropping and of a choice made in it
// (kCbnDropDown, kCbnSelEndOk), or a button that tells of a double tap (kBnDblClk).
inline constexpr u32 kStyleNotify = 0x0002;
// A static text whose lines run against its right edge, the block of them centred from top to
// bottom, as labels before the controls they name.
inline constexpr u32 kStyleRightCentred = 0x0004;
// An edit whose text is a password: it shows a star for each character.
inline constexpr u32 kStylePassword = 0x0008;

// The pictures an icon control shows: those of the message boxes, and the program's own.
enum class DialogIcon { kStop, kQuestion, kExclamation, kInformation, kApplication };

// One control of a dialog: its place in the dialog's client pixels at 96 dots per inch (the
// dialog scales it to the screen's), and what it shows.
struct DialogControl {
    enum class Kind {
        kText,      // static text, wrapped into its rectangle
        kIcon,      // a picture
        kButton,    // a push button: a tap sends its id to the dialog as a command
        kGroup,     // a frame around the controls after it, its text on its top edge
        kEdit,      // a line of text the user types
        kCheck,     // a box that a tap ticks or clears, telling the dialog
        kRadio,     // one of a run of adjacent radios: a tap checks it and clears the others
        kCombo,     // a drop-down list of items, each with a number of the dialog's own
        kTab,       // a property sheet's tab: a tap sends its id, checked while its page shows
        kProgress,  // a progress bar, empty until the dialog's code fills it
        kList,      // a list box: rows of items, one selected, scrolled when they overflow
    };
    Kind kind = Kind::kText;
    u32 id = kIdStatic;
    Rect rect;
    std::u16string text;
    DialogIcon icon = DialogIcon::kApplication;
    // kStyleSorted, kStyleNotify, kStyleRightCentred, kStylePassword.
    u32 style = 0;
};

// What a dialog is made of: its caption, the size of its client area at 96 dots per inch, its
// controls and the commands that Enter and Escape stand for.
struct DialogTemplate {
    // The id the trace names the dialog by.
    u32 id = 0;
    std::u16string caption;
    Size size;
    std::vector<DialogControl> controls;
    u32 enterCommand = kIdOk;
    u32 escapeCommand = kIdCancel;
    // Whether the dialog's observer hears of it (a message box tells of itself).
    bool observed = true;
};

}  // namespace mv::platform
