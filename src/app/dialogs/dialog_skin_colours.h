#pragma once

#include "platform/draw/colour_ref.h"

namespace mv {

// The colours of the program's skinned dialogs in one palette: their face, the frames and fills
// of their buttons, and the buttons' texts.
struct DialogSkinColours {
    platform::ColourRef skin = 0;
    platform::ColourRef frame = 0;
    platform::ColourRef text = 0;
};

// The night's grey of a day colour: each component two thirds of its red.
constexpr platform::ColourRef NightGrey(platform::ColourRef day) {
    const u8 grey = static_cast<u8>(2 * platform::RedOf(day) / 3);
    return platform::RgbColour(grey, grey, grey);
}

// The day's and the night's colours, taken from the system's once, when first asked.
const DialogSkinColours& DaySkinColours();
const DialogSkinColours& NightSkinColours();

// Those of the palette that the active document's map shows now: the night's while it is night
// there, the day's otherwise (also without a document). User-interface thread only.
const DialogSkinColours& CurrentSkinColours();
inline platform::ColourRef GetDialogSkinColour() {
    return CurrentSkinColours().skin;
}

}  // namespace mv
