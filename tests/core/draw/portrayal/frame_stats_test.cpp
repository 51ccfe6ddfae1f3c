// The counts of a frame: the features the presentation went through, those a renderer took, and
// the labels placed.
#include <gtest/gtest.h>

#include "core/draw/portrayal/pres_inform.h"
#include "core/draw/portrayal_fixture.h"

namespace mv {
namespace {

using test::IntAttribute;

class FrameStatsCount : public test::PortrayalFixture {};

TEST_F(FrameStatsCount, WhatTheFrameDrew) {
    test::PixelCell cell = NewCell();
    cell.AddArea({{10, 10}, {60, 10}, {60, 60}, {10, 10}}, {cell.Style(u"#r99CC77")});
    cell.AddLine({{10, 100}, {200, 100}}, {cell.Style(u"#w60;r505050")});
    // Outside the view: gone through, not drawn.
    cell.AddLine({{-900, -900}, {-800, -900}}, {cell.Style(u"#w60;r505050")});
    // A class the portrayal has no renderer for.
    cell.AddPointObject(1600, {100, 150}, {});
    // A glyph stack is drawn but is no label.
    cell.AddPointObject(kClassTextObject, {150, 150}, {cell.Style(u"#fS52-C:32;s44;r4A4A4A")});
    // Labels: a road's name, a place's name, a numeric label, and a numeric label without a
    // value that shows nothing.
    cell.AddLineObject(kClassSymbol, {{20, 125}, {220, 125}},
                       {cell.Text(1668, u"Landstrasse"), IntAttribute(1666, 6),
                        IntAttribute(1667, 24), IntAttribute(1671, 16)});
    cell.AddPointObject(kClassSymbol, {60, 200},
                        {cell.Text(1668, u"Vaduz"), IntAttribute(1661, 12)});
    cell.AddPointObject(kClassLabel, {180, 200}, {IntAttribute(kAttributeLabelValue, 1234)});
    cell.AddPointObject(kClassLabel, {200, 40},
                        {IntAttribute(kAttributeLabelValue, kNoLabelValue)});
    Attach<jPresInform>(cell);
    ASSERT_TRUE(context.PrepareBuffers(nullptr, kWidth, kHeight));

    // The second frame counts afresh.
    for (int frame = 0; frame < 2; ++frame) {
        context.Draw(context.MapDC(), 0, 0, kWidth - 1, kHeight - 1);
        EXPECT_EQ(context.frameStats.features, 9u);
        EXPECT_EQ(context.frameStats.drawn, 7u);
        EXPECT_EQ(context.frameStats.labels, 3u);
    }
}

}  // namespace
}  // namespace mv
