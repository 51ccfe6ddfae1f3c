#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "platform/images/png_file.h"

namespace mv::test {

// An 8-bit RGB image read from a PNG file; empty when the file cannot be read.
struct RgbImage {
    i32 width = 0;
    i32 height = 0;
    std::vector<u8> rgb;
};

inline RgbImage ReadPng(const std::filesystem::path& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    RgbImage result;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return result;
    image.format = PNG_FORMAT_RGB;
    std::vector<u8> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) return result;
    result = RgbImage{static_cast<i32>(image.width), static_cast<i32>(image.height), rgb};
    return result;
}

// Compares a bitmap exactly with the golden PNG `name` under `folder`. With
// MARAVEL_UPDATE_GOLDEN=1 the golden file is written instead (look at it before you keep it);
// on a mismatch the drawn image is left as NAME.actual.png beside the test program.
inline ::testing::AssertionResult MatchesGolden(const platform::Bitmap16& bitmap,
                                                const std::filesystem::path& folder,
                                                const std::string& name) {
    const std::filesystem::path golden = folder / (name + ".png");
    if (const char* update = std::getenv("MARAVEL_UPDATE_GOLDEN");
        update != nullptr && std::string(update) == "1") {
        if (!platform::WritePng(golden, bitmap)) {
            return ::testing::AssertionFailure() << "cannot write " << golden;
        }
        return ::testing::AssertionSuccess() << "rewrote " << golden;
    }
    const RgbImage expected = ReadPng(golden);
    const std::vector<u8> actual = platform::BitmapToRgb(bitmap);
    if (expected.width == bitmap.width && expected.height == bitmap.height &&
        expected.rgb == actual) {
        return ::testing::AssertionSuccess();
    }
    const std::filesystem::path drawn = platform::ProgramFolder() / (name + ".actual.png");
    platform::WritePng(drawn, bitmap);
    std::size_t differing = 0;
    if (expected.rgb.size() == actual.size()) {
        for (std::size_t i = 0; i < actual.size(); i += 3)
            differing += std::memcmp(&actual[i], &expected.rgb[i], 3) != 0;
    }
    return ::testing::AssertionFailure()
           << golden << " (" << expected.width << "x" << expected.height << ") differs from the "
           << bitmap.width << "x" << bitmap.height << " drawing in " << differing
           << " pixels; the drawing is in " << drawn;
}

// Compares the PNG file `drawn` exactly with the golden PNG `name` under `folder`, as
// MatchesGolden does a bitmap; with MARAVEL_UPDATE_GOLDEN=1 the file becomes the golden.
inline ::testing::AssertionResult MatchesGoldenFile(const std::filesystem::path& drawn,
                                                    const std::filesystem::path& folder,
                                                    const std::string& name) {
    const std::filesystem::path golden = folder / (name + ".png");
    if (const char* update = std::getenv("MARAVEL_UPDATE_GOLDEN");
        update != nullptr && std::string(update) == "1") {
        std::error_code error;
        std::filesystem::copy_file(drawn, golden, std::filesystem::copy_options::overwrite_existing,
                                   error);
        if (error) return ::testing::AssertionFailure() << "cannot write " << golden;
        return ::testing::AssertionSuccess() << "rewrote " << golden;
    }
    const RgbImage expected = ReadPng(golden);
    const RgbImage actual = ReadPng(drawn);
    if (actual.rgb.empty()) return ::testing::AssertionFailure() << "cannot read " << drawn;
    if (expected.width == actual.width && expected.height == actual.height &&
        expected.rgb == actual.rgb)
        return ::testing::AssertionSuccess();
    const std::filesystem::path kept = platform::ProgramFolder() / (name + ".actual.png");
    std::error_code error;
    std::filesystem::copy_file(drawn, kept, std::filesystem::copy_options::overwrite_existing,
                               error);
    return ::testing::AssertionFailure() << golden << " differs from the drawing in " << kept;
}

}  // namespace mv::test
