#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "cellwriter/cell_writer.h"
#include "cellwriter/pixel_cell.h"
#include "classic/draw/pres_1650.h"
#include "classic/draw/screen_context.h"
#include "classic/fonts/symbol_fonts.h"
#include "classic/window/view_state.h"
#include "core/map/context/ctx_chart.h"
#include "platform/device/power_notifications.h"
#include "platform/draw/bitmap_pixels.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/temp_dir.h"

namespace mv::test {

using cellwriter::FloatAttribute;
using cellwriter::IntAttribute;
using cellwriter::PixelCell;

// A window of `kWidth` x `kHeight` pixels whose view shows a PixelCell's units as pixels, with
// the cell attached and portrayed by the older edition's jPres1650.
class ClassicPortrayalFixture : public ::testing::Test {
protected:
    static constexpr i32 kWidth = 240;
    static constexpr i32 kHeight = 240;
    static constexpr platform::ColourRef kPaper = 0x00FFFFFF;

    ClassicPortrayalFixture() {
        fonts.CheckSymbolFonts(platform::Utf8ToUtf16(platform::ProgramFolder().string()));
        screen = platform::CreateCompatibleBitmap(nullptr, kWidth, kHeight);
        dc->SelectBitmap(screen->Get());
        Place(0.0);
    }

    PixelCell NewCell() const { return PixelCell(context.Projection().UnitsPerMm()); }

    // Writes, loads and attaches the cell; the presentation is ready to draw.
    classic::jPres1650& Attach(const PixelCell& cell) {
        EXPECT_TRUE(cellwriter::WriteCellFile(dir.path() / "cell", cell.contents));
        chart = std::make_unique<jCtxChart>();
        EXPECT_EQ(chart->LoadFile(dir.path() / "cell"), kChartLoaded);
        EXPECT_TRUE(chart->Attach(context));
        // The cell's units are the window's pixels from its top left corner.
        EXPECT_TRUE(chart->Geo()->Inverse(kWidth / 2, kHeight / 2, centre_));
        Place(0.0);
        chart->presentation = std::make_unique<classic::jPres1650>(*chart);
        chart->presentation->Rebuild();
        return static_cast<classic::jPres1650&>(*chart->presentation);
    }

    // Turns the view by `rotation` radians clockwise about the window's middle.
    void Place(f64 rotation) {
        classic::PlaceView(context, {kWidth, kHeight, centre_, 10000.0, rotation});
        if (chart) chart->RenewTransform();
    }

    // One frame of the attached cell on white paper.
    void Draw() {
        std::fill_n(screen->Get()->pixels, std::size_t{kWidth} * kHeight,
                    platform::BitmapChannels(screen->Pixels()).ToPixel(kPaper));
        context.Draw(dc.get(), 0, 0, kWidth - 1, kHeight - 1);
    }

    classic::jPres1650& Presentation() {
        return static_cast<classic::jPres1650&>(*chart->presentation);
    }

    // Pixels of the frame in the colour the bitmap keeps of `colour`.
    std::size_t Count(platform::ColourRef colour) const {
        const platform::Bitmap16& pixels = screen->Pixels();
        const u16 wanted = platform::BitmapChannels(pixels).ToPixel(colour);
        return static_cast<std::size_t>(
            std::count(pixels.pixels, pixels.pixels + std::size_t{kWidth} * kHeight, wanted));
    }
    // The colour of one pixel of the frame.
    platform::ColourRef At(i32 x, i32 y) const {
        const platform::Bitmap16& pixels = screen->Pixels();
        return platform::BitmapChannels(pixels).ToColour(pixels.pixels[y * kWidth + x]);
    }

    GeoPoint centre_{0.8, 0.16};
    TempDir dir;
    classic::SymbolFonts fonts;
    platform::PowerNotifications power;
    classic::ScreenContext context{power};
    std::unique_ptr<jCtxChart> chart;
    std::optional<platform::MemoryBitmap> screen;
    std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
};

}  // namespace mv::test
