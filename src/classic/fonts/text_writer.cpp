#include "classic/fonts/text_writer.h"

#include <algorithm>
#include <limits>

#include "platform/draw/colour_ref.h"
#include "platform/draw/text_align_flags.h"
#include "platform/fonts/gdi_text.h"

namespace mv::classic {
namespace {

constexpr platform::ColourRef kDayHalo = platform::RgbColour(255, 255, 255);
constexpr platform::ColourRef kNightHalo = platform::RgbColour(64, 64, 64);
constexpr i32 kFullTurn = 3600;

i32 SaturatingAdd(i32 a, i32 b) {
    return static_cast<i32>(std::clamp<i64>(i64{a} + b, std::numeric_limits<i32>::min(),
                                            std::numeric_limits<i32>::max()));
}

}  // namespace

void DrawText(platform::HDC dc, i32 x, i32 y, std::u16string_view face, i32 height, i32 angle,
              u32 align, u32 style, bool night, std::u16string_view text) {
    if (dc == nullptr) return;
    platform::SetTextAlign(dc, align);
    if (angle < 0) angle += kFullTurn;
    platform::Font font;
    font.faceName = std::u16string(face.substr(0, kFaceNameRoom));
    // A negative height asks for the characters' own size.
    font.height =
        height == std::numeric_limits<i32>::min() ? std::numeric_limits<i32>::max() : -height;
    font.weight = (style & kTextBold) != 0 ? platform::kBoldWeight : platform::kNormalWeight;
    font.italic = (style & kTextItalic) != 0;
    font.strikeOut = (style & kTextStrikeOut) != 0;
    font.underline = (style & kTextUnderline) != 0;
    font.escapement = angle;
    const platform::Font previous = dc->SelectFont(font);
    if ((style & kTextHalo) != 0) {
        const platform::ColourRef colour = dc->SetTextColour(night ? kNightHalo : kDayHalo);
        constexpr platform::Point kHaloSteps[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const platform::Point step : kHaloSteps)
            platform::ExtTextOut(dc, SaturatingAdd(x, step.x), SaturatingAdd(y, step.y), {},
                                 nullptr, text);
        dc->SetTextColour(colour);
    }
    platform::ExtTextOut(dc, x, y, {}, nullptr, text);
    dc->SelectFont(previous);
}

}  // namespace mv::classic
