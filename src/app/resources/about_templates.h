#pragma once

#include <array>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

// The controls of the About box's template, as the device's dialog templates hold them.
enum class AboutControlKind { kIcon, kStatic, kButton };

struct AboutControl {
    // The control's id; kStaticControlId for a text nothing changes.
    i32 id;
    AboutControlKind kind;
    std::u16string_view text;
    // An icon's resource.
    u32 icon = 0;
};

inline constexpr i32 kStaticControlId = -1;
inline constexpr i32 kAboutIcon = 301;
inline constexpr u32 kProgramIconResource = 128;
inline constexpr i32 kAboutOkButton = 1;
inline constexpr i32 kAboutMapText = 1030;
inline constexpr i32 kAboutMapVersionText = 1031;
inline constexpr i32 kAboutCopyrightText = 1032;
inline constexpr i32 kAboutProgramVersionText = 1033;
inline constexpr i32 kAboutJamsText = 1044;

struct AboutTemplate {
    u32 id;
    std::u16string_view caption;
    std::array<AboutControl, 8> controls;
};

// The About box's templates: 100 English, 224 Russian.
extern const AboutTemplate kEnglishAboutTemplate;
extern const AboutTemplate kRussianAboutTemplate;

// The template of the user interface's language: 224 under code page 1251, else 100.
const AboutTemplate& AboutTemplateFor(i32 codePage);

}  // namespace mv
