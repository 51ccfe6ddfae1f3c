#include "app/dialogs/dialog_skin_button.h"

namespace mv {

void DialogSkinButton::DrawItem(u32 state, const platform::Rect& rect, platform::HDC dc) {
    PaintButton(state, rect, dc, GetWindow()->Text(), CurrentSkinColours());
}

}  // namespace mv
