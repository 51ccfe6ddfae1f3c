#pragma once

#include "platform/int_types.h"

namespace mv {

// Codes of the attributes the portrayal reads from its objects. One code often means the same
// for several classes (an angle, a shift, a colour); where it differs, the class is named.
// The scale limits and the name are codes of the chart records (core/map/cells/chart_records.h).

// Tenths of a degree: the angle of a text, a glyph stack or a numeric label; a ray's direction.
inline constexpr u16 kAttributeAngle = 117;
// A ray's length and an arc's radius.
inline constexpr u16 kAttributeLength = 127;
// The style text ("#..." styles) of lines, areas and glyph stacks.
inline constexpr u16 kAttributeStyle = 1655;
// 1/100 mm: the horizontal and vertical shift of a text or a glyph stack from its point; the
// vertical one also moves a line, and a road's name, across its line.
inline constexpr u16 kAttributeOffsetX = 1658;
inline constexpr u16 kAttributeOffsetY = 1659;
// 1/100 mm: the pen width of a line's overridden styles.
inline constexpr u16 kAttributeWidth = 1660;
// Points: the size of a text.
inline constexpr u16 kAttributeTextSize = 1661;
// 1/100 mm added to the column and row steps of an area's glyph patterns.
inline constexpr u16 kAttributeColumnStep = 1662;
inline constexpr u16 kAttributeRowStep = 1663;
// The alignment codes of a text: horizontal 0, 2 or 6; vertical 0, 8 or 24.
inline constexpr u16 kAttributeHorizontalAlignment = 1666;
inline constexpr u16 kAttributeVerticalAlignment = 1667;
// The text of a point symbol or a road's name.
inline constexpr u16 kAttributeSymbolText = 1668;
// The value of a numeric label, in hundredths of its unit.
inline constexpr u16 kAttributeLabelValue = 1669;
// The font name of a text.
inline constexpr u16 kAttributeFontName = 1670;
// The style, halo and turning flags of a text.
inline constexpr u16 kAttributeTextFlags = 1671;
// Tenths of a degree: where an arc starts and ends.
inline constexpr u16 kAttributeArcStart = 1672;
inline constexpr u16 kAttributeArcEnd = 1673;
// A factor on a size: of the glyphs of an area pattern or a glyph stack, or of a numeric
// label's decimal digit.
inline constexpr u16 kAttributeSizeFactor = 1674;
// The flags of a numeric label.
inline constexpr u16 kAttributeLabelFlags = 1676;
// 1/100 mm: the shift of a numeric label's decimal digit.
inline constexpr u16 kAttributeDecimalOffsetX = 1679;
inline constexpr u16 kAttributeDecimalOffsetY = 1680;
// 0x00BBGGRR: the colour of an object, or of its styles that take the object's colour.
inline constexpr u16 kAttributeColour = 16560;

}  // namespace mv
