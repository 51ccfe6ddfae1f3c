#include "app/dialogs/classic/classic_dialog_colours.h"

#include "app/dialogs/dialog_skin_colours.h"
#include "platform/draw/system_colours.h"

namespace mv::classic {

ClassicDialogColours GetClassicDialogColours(bool night) {
    const ClassicDialogColours day{
        .frame = platform::GetSysColor(platform::kColourActiveCaption),
        .face = platform::GetSysColor(platform::kColourButtonFace),
        .selectedFace = platform::RgbColour(255, 255, 255),
    };
    if (!night) return day;
    return {NightGrey(day.frame), NightGrey(day.face), NightGrey(day.selectedFace)};
}

}  // namespace mv::classic
