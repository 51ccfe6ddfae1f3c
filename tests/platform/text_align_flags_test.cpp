#include "platform/draw/text_align_flags.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

using platform::TextAlign;
using platform::TextAlignX;
using platform::TextAlignY;

TEST(TextAlignFlags, TheDevicesFlagsChooseThePointOfTheText) {
    const struct {
        u32 flags;
        TextAlign align;
        u32 back;  // the flags of the alignment chosen
    } cases[] = {
        {0, {TextAlignX::kLeft, TextAlignY::kTop}, 0},
        {2, {TextAlignX::kRight, TextAlignY::kTop}, 2},
        {6, {TextAlignX::kCenter, TextAlignY::kTop}, 6},
        {8, {TextAlignX::kLeft, TextAlignY::kBottom}, 8},
        {24, {TextAlignX::kLeft, TextAlignY::kBaseline}, 24},
        {26, {TextAlignX::kRight, TextAlignY::kBaseline}, 26},
        {30, {TextAlignX::kCenter, TextAlignY::kBaseline}, 30},
        {14, {TextAlignX::kCenter, TextAlignY::kBottom}, 14},
        // Half of the centre's or the baseline's bits is the other bit's meaning, or none.
        {4, {TextAlignX::kLeft, TextAlignY::kTop}, 0},
        {16, {TextAlignX::kLeft, TextAlignY::kTop}, 0},
        // Options beyond the alignment (updating the position, right-to-left reading) are
        // ignored.
        {1 | 256 | 26, {TextAlignX::kRight, TextAlignY::kBaseline}, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const TextAlign align = platform::TextAlignFromFlags(c.flags);
        EXPECT_EQ(align.horizontal, c.align.horizontal);
        EXPECT_EQ(align.vertical, c.align.vertical);
        EXPECT_EQ(platform::TextAlignFlags(align), c.back);
    }
}

TEST(TextAlignFlags, SetTextAlignAnswersWhatWasSet) {
    platform::DeviceContext dc;
    EXPECT_EQ(platform::SetTextAlign(&dc, 26), 0u);
    EXPECT_EQ(dc.TextAlignment().horizontal, TextAlignX::kRight);
    EXPECT_EQ(dc.TextAlignment().vertical, TextAlignY::kBaseline);
    EXPECT_EQ(platform::SetTextAlign(&dc, 6), 26u);
    EXPECT_EQ(platform::SetTextAlign(nullptr, 6), 0u);
}

}  // namespace
}  // namespace mv
