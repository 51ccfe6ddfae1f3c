// Font files over arbitrary bytes: written to a file, added to the system's fonts, a text drawn,
// measured and turned with every family the file brought, and the file taken back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/draw/memory_bitmap.h"
#include "platform/fonts/font_registry.h"
#include "platform/fonts/gdi_text.h"
#include "platform/text/text.h"

namespace {

// The file the bytes are written to, one a process, removed when the process ends.
class FontFile {
public:
    FontFile()
        : path_(std::filesystem::temp_directory_path() /
                ("font_file_fuzzer." + std::to_string(getpid()) + ".ttf")) {}
    ~FontFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& FontPath() {
    static const FontFile file;
    return file.Path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv::platform;
    {
        std::ofstream file(FontPath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file) return 0;
    }
    const std::u16string path = Utf8ToUtf16(FontPath().string());
    if (AddFontResource(path) == 0) return 0;
    // The families of this file only: the device's own are drawn by every other test.
    std::vector<std::u16string> families;
    EnumFontFamilies(nullptr, u"", [&](std::u16string_view family) {
        if (AddedFontFile(family) == FontPath()) families.emplace_back(family);
        return 1;
    });
    const std::unique_ptr<DeviceContext> dc = CreateCompatibleDC(nullptr);
    std::optional<MemoryBitmap> bitmap = CreateCompatibleBitmap(dc.get(), 64, 64);
    if (bitmap) dc->SelectBitmap(bitmap->Get());
    for (const std::u16string& family : families) {
        Font font = CreateFont(family, -20, kBoldWeight, false, 450);
        font.underline = true;
        font.strikeOut = true;
        dc->SelectFont(font);
        ExtTextOut(dc.get(), 10, 40, {}, nullptr, u"k,>A\u0416");
        Size extent;
        GetTextExtentExPoint(dc.get(), u"Wj*", 100, nullptr, {}, &extent);
    }
    RemoveFontResource(path);
    return 0;
}
