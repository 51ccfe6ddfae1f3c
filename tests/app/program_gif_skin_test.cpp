// A language pack's skin image in GIF, as the program shows it: the command menu's palette icon
// drawn from a GIF with its transparent border left out, and a damaged GIF a missing image that
// the error log names, the program running on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "platform/files/program_folder.h"
#include "support/file_contents.h"
#include "support/gif_bytes.h"
#include "support/golden_image.h"

namespace mv {
namespace {

// The icon's colours: the picture, and a loud one that must never show, being transparent.
constexpr u8 kIconColour[3] = {0, 160, 80};
constexpr u8 kTransparentColour[3] = {255, 255, 0};
constexpr i32 kIconSide = 31;

// A square icon of kIconColour inside a border of three pixels of the transparent index.
std::string PaletteIconGif() {
    test::GifPicture picture{
        .width = kIconSide,
        .height = kIconSide,
        .colours = {{kIconColour[0], kIconColour[1], kIconColour[2]},
                    {kTransparentColour[0], kTransparentColour[1], kTransparentColour[2]}},
        .frameWidth = kIconSide,
        .frameHeight = kIconSide,
        .indices = {},
        .transparent = 1};
    for (i32 y = 0; y < kIconSide; ++y) {
        for (i32 x = 0; x < kIconSide; ++x) {
            const bool border = x < 3 || y < 3 || x >= kIconSide - 3 || y >= kIconSide - 3;
            picture.indices.push_back(border ? 1 : 0);
        }
    }
    return test::GifBytes(picture);
}

// A program folder whose shared pack has its night palette icon as `gif` in place of the PNG.
class GifSkinHome : public test::ProgramHomeLinks {
public:
    explicit GifSkinHome(const std::string& gif) {
        std::filesystem::remove(path() / "LangPack");
        std::filesystem::copy(platform::ProgramFolder() / "LangPack", path() / "LangPack",
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(Icon(".png"));
        test::WriteFile(Icon(".gif"), gif);
    }
    std::filesystem::path Icon(const std::string& extension) const {
        return path() / "LangPack" / "general" / ("palette_night" + extension);
    }
};

// The rectangle (left, top, right, bottom) of the traced control `name`; empty when none is.
std::vector<i32> ControlRect(const std::string& out, const std::string& name) {
    for (const std::string& line : test::LinesStartingWith(out, "control\t")) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (fields.size() >= 8 && fields[2] == name)
            return {std::stoi(fields[4]), std::stoi(fields[5]), std::stoi(fields[6]),
                    std::stoi(fields[7])};
    }
    return {};
}

// How many pixels of `image` inside `rect` (all of it when empty) are `colour`, as near as the
// screen's 16 bits give it.
int CountColour(const test::RgbImage& image, const u8 (&colour)[3], std::vector<i32> rect = {}) {
    if (rect.empty()) rect = {0, 0, image.width, image.height};
    int count = 0;
    for (i32 y = std::max(rect[1], 0); y < std::min(rect[3], image.height); ++y) {
        for (i32 x = std::max(rect[0], 0); x < std::min(rect[2], image.width); ++x) {
            const u8* pixel = &image.rgb[static_cast<std::size_t>(y * image.width + x) * 3];
            bool near = true;
            for (int c = 0; c < 3; ++c)
                near = near && std::abs(pixel[c] - colour[c]) <= 8;
            count += near ? 1 : 0;
        }
    }
    return count;
}

// The command menu as a tap on its zone opens it: the palette item's rectangle and the screen.
struct ShownCommandMenu {
    std::vector<i32> palette;
    test::RgbImage screen;
};

ShownCommandMenu ShowCommandMenu(const GifSkinHome& home) {
    const std::filesystem::path shot = home.path() / "menu.png";
    test::WriteFile(home.path() / "script", "wait 100\ntap 220 40\nshot " + shot.string() + "\n");
    const test::ToolRun run =
        test::RunProgram(home,
                         "LANG=C MARAVEL_TRACE=1 MARAVEL_SCREEN=240x320 MARAVEL_SCRIPT='" +
                             (home.path() / "script").string() + "'",
                         "'" + home.SampleMap().string() + "' 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    ShownCommandMenu shown{ControlRect(run.out, "palette"), test::ReadPng(shot)};
    EXPECT_FALSE(shown.palette.empty()) << run.out;
    EXPECT_GT(shown.screen.width, 0);
    return shown;
}

TEST(ProgramGifSkin, APacksGifIconIsDrawnWithoutItsTransparentBorder) {
    const GifSkinHome home(PaletteIconGif());
    const ShownCommandMenu menu = ShowCommandMenu(home);
    ASSERT_FALSE(menu.palette.empty());
    // At this screen's size the icon is drawn unscaled: its inner square whole, its border not.
    EXPECT_EQ(CountColour(menu.screen, kIconColour, menu.palette),
              (kIconSide - 6) * (kIconSide - 6));
    EXPECT_EQ(CountColour(menu.screen, kTransparentColour), 0);
    constexpr u8 kKey[3] = {0xFF, 0x00, 0xFF};
    EXPECT_EQ(CountColour(menu.screen, kKey), 0);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "maravel.errors.txt"));
}

TEST(ProgramGifSkin, ADamagedGifIsAMissingImageThatTheErrorLogNames) {
    const std::string gif = PaletteIconGif();
    const GifSkinHome home(gif.substr(0, gif.size() / 2));
    const ShownCommandMenu menu = ShowCommandMenu(home);
    ASSERT_FALSE(menu.palette.empty());
    EXPECT_EQ(CountColour(menu.screen, kIconColour, menu.palette), 0);
    EXPECT_TRUE(test::Has(test::ReadFile(home.path() / "maravel.errors.txt"),
                          "image refused: " + home.Icon(".gif").string()));
}

}  // namespace
}  // namespace mv
