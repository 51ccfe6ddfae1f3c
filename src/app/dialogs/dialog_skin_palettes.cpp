// The skinned dialogs' day and night colours, which both editions' dialogs share.
#include "app/dialogs/dialog_skin_colours.h"

#include "platform/draw/system_colours.h"

namespace mv {
namespace {

constexpr platform::ColourRef kDaySkinText = platform::RgbColour(255, 255, 255);
constexpr platform::ColourRef kNightSkinText = platform::RgbColour(0xAA, 0xAA, 0xAA);

}  // namespace

const DialogSkinColours& DaySkinColours() {
    static const DialogSkinColours day{
        .skin = platform::GetSysColor(platform::kColourButtonFace),
        .frame = platform::GetSysColor(platform::kColourActiveCaption),
        .text = kDaySkinText,
    };
    return day;
}

const DialogSkinColours& NightSkinColours() {
    static const DialogSkinColours night{
        .skin = NightGrey(DaySkinColours().skin),
        .frame = NightGrey(DaySkinColours().frame),
        .text = kNightSkinText,
    };
    return night;
}

}  // namespace mv
