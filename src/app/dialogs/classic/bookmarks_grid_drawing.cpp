// The grid buttons of the older bookmarks dialog: a frame and a face, and either the bookmark's
// name or the paging arrows.
#include <array>
#include <string>

#include "app/dialogs/classic/bookmarks_grid_dialog.h"
#include "app/dialogs/classic/classic_dialog_colours.h"
#include "app/view/classic/classic_app_context.h"
#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_draw_text.h"
#include "platform/widgets/controls/dialog_metrics.h"
#include "platform/widgets/controls/text_wrap.h"
#include "platform/widgets/menus/saved_drawing_state.h"

namespace mv::classic {
namespace {

// The frame of the button that holds the keys.
constexpr i32 kFocusPenWidth = 4;
// The system's edge width, of which the arrows take one and a half in passes.
constexpr i32 kEdgeWidth = 2;

// The colour of pass `pass` of `passes`: from the frame colour toward the face.
platform::ColourRef PassColour(platform::ColourRef frame, platform::ColourRef face, i32 pass,
                               i32 passes) {
    const auto mix = [&](u8 a, u8 b) {
        return static_cast<u8>((a * (passes - pass) + b * pass) / passes);
    };
    return platform::RgbColour(mix(platform::RedOf(frame), platform::RedOf(face)),
                               mix(platform::GreenOf(frame), platform::GreenOf(face)),
                               mix(platform::BlueOf(frame), platform::BlueOf(face)));
}

// Two chevrons of width q and height 2q, tips at xc and xc - q pointing left (`direction` -1) or
// at xc and xc + q pointing right (1), drawn in passes that thicken them and fade to the face.
void DrawChevrons(platform::HDC dc, const platform::Rect& rect, i32 direction,
                  const ClassicDialogColours& colours) {
    const i32 q = (rect.bottom - rect.top) / 4;
    const i32 xc = (rect.left + rect.right) / 2;
    const i32 yc = (rect.top + rect.bottom) / 2;
    const i32 passes = std::max(platform::DialogScaled(kEdgeWidth) * 3 / 2, 1);
    for (i32 pass = 0; pass < passes; ++pass) {
        dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, 0,
                                          PassColour(colours.frame, colours.face, pass, passes)));
        for (const i32 shift : {pass, -pass}) {
            for (const i32 tip : {xc, xc + direction * q}) {
                const i32 x = tip + shift;
                const std::array<platform::Point, 3> chevron{
                    {{x - direction * q, yc - q}, {x, yc}, {x - direction * q, yc + q}}};
                platform::Polyline(dc, chevron);
            }
        }
    }
}

// The name in the large font, centred across and down, wrapped at blanks.
void DrawName(platform::HDC dc, std::u16string_view name, const platform::Rect& rect,
              const platform::Font& font) {
    dc->SelectFont(font);
    dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    platform::Rect box{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    std::u16string text;
    for (const std::u16string& line : platform::WrapText(dc, name, box.right - box.left)) {
        if (!text.empty()) text += u"\r\n";
        text += line;
    }
    platform::Rect measured = box;
    platform::DrawText(dc, text, &measured, platform::kDtCenter | platform::kDtCalcRect);
    box.top += ((box.bottom - box.top) - (measured.bottom - measured.top)) / 2;
    platform::DrawText(dc, text, box, platform::kDtCenter);
}

}  // namespace

void CBookMarksDlg::DrawGridButton(u32 id, u32 state, const platform::Rect& rect,
                                   platform::HDC dc) {
    if (dc == nullptr || id < kGridFirstButton ||
        id >= kGridFirstButton + static_cast<u32>(shape_.slots))
        return;
    const platform::SavedDrawingState saved(*dc);
    const ClassicDialogColours colours = GetClassicDialogColours(context_.NightPalette());
    const i32 pen = (state & platform::kOdsFocus) != 0 ? kFocusPenWidth : 0;
    dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, pen, colours.frame));
    dc->SelectBrush(platform::CreateSolidBrush(
        static_cast<i32>(id) == selected_ ? colours.selectedFace : colours.face));
    platform::Rectangle(dc, rect.left + pen / 2, rect.top + pen / 2, rect.right - pen / 2,
                        rect.bottom - pen / 2);
    const platform::Window* button = Item(id);
    const i64 shows = button != nullptr ? button->UserData() : kGridHidden;
    const u32 lastSlot = kGridFirstButton + static_cast<u32>(shape_.slots) - 1;
    if (id == kGridFirstButton && shows == kGridBack) {
        DrawChevrons(dc, rect, -1, colours);
    } else if (id == lastSlot && shows == kGridForward) {
        DrawChevrons(dc, rect, 1, colours);
    } else if (button != nullptr) {
        DrawName(dc, button->Text(), rect, largeFont_);
    }
}

}  // namespace mv::classic
