#pragma once

#include "cellwriter/pixel_cell.h"

namespace mv::test {

using cellwriter::FloatAttribute;
using cellwriter::IntAttribute;

// Every class the older edition portrays, with each kind of style, over a 240 x 240 window whose
// pixels are the cell's units: plain fills (one of the grey that stands for a panel blue),
// glyph patterns of S52-2 and S52-7 over fills, a cased road, a dashed line, a double line of
// offsets, a glyph row, a line without a style, a starred style that takes the object's colour
// and width, a bearing line and an arc, a name and a symbol at points, a street name along a
// line, a text object and numeric labels at a point and along a line.
inline void AddClassicShowcase(cellwriter::PixelCell& cell) {
    cell.AddArea({{10, 10}, {110, 10}, {110, 80}, {10, 80}, {10, 10}}, {cell.Style(u"#r99CC77")});
    cell.AddArea(
        {{130, 10}, {230, 10}, {200, 90}, {140, 70}, {130, 10}},
        {cell.Style(u"#rCCDDFF#fS52-2:10;s97;dx500;dy450;r3355CC"), FloatAttribute(1674, 1.2f)});
    cell.AddArea({{15, 160}, {95, 150}, {90, 230}, {20, 225}, {15, 160}},
                 {cell.Style(u"#rE6E6FA#fS52-7:8;s97;r884400"), IntAttribute(1662, 3)});
    cell.AddLine({{0, 120}, {70, 105}, {150, 150}, {240, 130}},
                 {cell.Style(u"#w300;r505050#w200;rFFCC33")});
    cell.AddLine({{10, 200}, {120, 170}, {230, 220}}, {cell.Style(u"#w60;rCC2222;dx300:150")});
    cell.AddLine({{20, 95}, {120, 100}, {220, 100}},
                 {cell.Style(u"#w40;r2244AA;y-120#w40;r2244AA;y120")});
    cell.AddLine({{10, 235}, {110, 215}, {230, 235}},
                 {cell.Style(u"#fS52-6:12;s116;dx600;r007700")});
    cell.AddLine({{100, 40}, {170, 130}}, {});
    cell.AddLine({{120, 60}, {230, 60}}, {cell.Style(u"#w100;r000000*"),
                                          IntAttribute(16560, 0x000000AA), IntAttribute(1660, 3)});
    cell.AddPointObject(
        1656, {60, 160},
        {IntAttribute(117, 450), FloatAttribute(127, 1000.0f), cell.Style(u"#w80;r883399")});
    cell.AddPointObject(1657, {180, 185},
                        {IntAttribute(127, 25), IntAttribute(1672, 0), IntAttribute(1673, 900),
                         cell.Style(u"#w100;r118888")});
    cell.AddPointObject(
        1654, {60, 45},
        {cell.Text(1668, u"Vaduz"), IntAttribute(1671, 16 | 1), IntAttribute(1666, 6),
         IntAttribute(1667, 24), IntAttribute(16560, 0x00202020)});
    cell.AddPointObject(
        1654, {150, 200},
        {cell.Text(1668, u"!"), cell.Text(1670, u"S52-1"), IntAttribute(16560, 0x000000C0)});
    cell.AddLineObject(1654, {{20, 140}, {120, 140}, {220, 160}},
                       {cell.Text(1668, u"Landstrasse"), FloatAttribute(1661, 7.0f),
                        IntAttribute(16560, 0x00404040)});
    cell.AddPointObject(1651, {200, 115}, {cell.Style(u"#fS52-4:12;s44;r0000CC")});
    cell.AddPointObject(1655, {178, 100},
                        {IntAttribute(1669, 1234), IntAttribute(16560, 0x202080)});
    cell.AddLineObject(
        1655, {{55, 128}, {115, 128}},
        {IntAttribute(1669, -1234), IntAttribute(1676, 0x40), IntAttribute(16560, 0x802020)});
}

}  // namespace mv::test
