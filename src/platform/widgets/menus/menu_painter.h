#pragma once

#include <optional>

#include "platform/draw/device_context.h"
#include "platform/widgets/menus/menu.h"
#include "platform/widgets/menus/menu_layout.h"
#include "platform/widgets/menus/menu_metrics.h"

namespace mv::platform {

// The colours of the device's menus and bar.
inline constexpr ColourRef kMenuBackground = RgbColour(255, 255, 255);
inline constexpr ColourRef kMenuText = RgbColour(0, 0, 0);
inline constexpr ColourRef kMenuGrayedText = RgbColour(128, 128, 128);
inline constexpr ColourRef kMenuHighlight = RgbColour(0, 0, 128);
inline constexpr ColourRef kMenuHighlightText = RgbColour(255, 255, 255);

// Draws an open menu: white inside a black border, its texts in black (grey when greyed), the
// selected item in white on the highlight, check marks left of the texts, an arrow right of
// each popup's, a grey line for each separator; a scrolled menu's arrows black where they can
// scroll, else grey. The context's drawing state is put back.
void PaintMenu(HDC dc, const Menu& menu, const MenuLayout& layout,
               std::optional<std::size_t> selected, const MenuMetrics& metrics);

}  // namespace mv::platform
