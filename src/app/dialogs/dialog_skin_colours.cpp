#include "app/dialogs/dialog_skin_colours.h"

#include "app/document/maravel_doc.h"

namespace mv {

const DialogSkinColours& CurrentSkinColours() {
    MaravelDoc* doc = GetActiveDoc();
    const bool night = doc != nullptr && doc->context.GetNightPalette();
    return night ? NightSkinColours() : DaySkinColours();
}

}  // namespace mv
