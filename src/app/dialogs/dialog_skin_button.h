#pragma once

#include <optional>
#include <string_view>

#include "app/dialogs/dialog_skin_colours.h"
#include "platform/widgets/controls/owner_drawn_button.h"

namespace mv {

// A push button of a skinned dialog: a rounded frame in the skin's colours of the palette shown
// when it is drawn, with its caption in bold.
class DialogSkinButton final : public platform::OwnerDrawnButton {
public:
    // A button in `state` (kOdsSelected, kOdsFocus) over `rect`: on the skin's face, framed in
    // the frame colour; hollow with its text in the frame colour while focused, filled with the
    // frame colour otherwise and while pressed. The text is in `font`, else in the system font
    // in bold, a fifth taller. What it changes in `dc` is put back.
    static void PaintButton(u32 state, const platform::Rect& rect, platform::HDC dc,
                            std::u16string_view text, const DialogSkinColours& colours,
                            const std::optional<platform::Font>& font = std::nullopt);

private:
    void DrawItem(u32 state, const platform::Rect& rect, platform::HDC dc) override;
};

}  // namespace mv
