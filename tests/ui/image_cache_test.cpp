#include "ui/lang/image_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/text/text.h"
#include "support/pack_document.h"
#include "ui/lang/lang_manager.h"

namespace mv {
namespace {

// Images made up by the test: a file "WxH" loads as a bitmap of that size whose pixels are
// numbered 1, 2, 3... row by row, so that each copied pixel shows where it came from; any other
// file does not load. Every load is counted.
class ImageCacheTest : public ::testing::Test {
protected:
    std::optional<platform::MemoryBitmap> Load(const std::filesystem::path& file) {
        ++loads[file.string()];
        i32 width = 0;
        i32 height = 0;
        if (std::sscanf(file.string().c_str(), "%dx%d", &width, &height) != 2) return std::nullopt;
        auto bitmap = platform::CreateCompatibleBitmap(nullptr, width, height);
        for (i32 i = 0; i < width * height; ++i)
            bitmap->Get()->pixels[i] = static_cast<u16>(i + 1);
        return bitmap;
    }
    static u16 At(const platform::MemoryBitmap& bitmap, i32 x, i32 y) {
        return bitmap.Pixels().pixels[y * bitmap.Width() + x];
    }

    std::map<std::string, int> loads;
    ImageCache cache{[this](const std::filesystem::path& file) { return Load(file); }};
    std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
};

TEST_F(ImageCacheTest, KeysNameTheirPackAndLook) {
    const struct {
        std::u16string_view name, suffix, pack;
        bool pressed;
        std::u16string_view key;
    } cases[] = {
        {u"Ok", u"text", u"", true, u"ok_down_text"},
        {u"Ok", u"text", u"eng", true, u"eng:ok_down_text"},
        {u"Ok", u"Control", u"", false, u"ok_up_control"},
        {u"general:Icon", u"", u"eng", false, u"icon"},
        {u"GENERAL:Icon", u"", u"", true, u"icon"},
        {u"eng:Icon", u"", u"rus", false, u"eng:icon"},
        {u"Icon", u"", u"Rus", false, u"rus:icon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.name) + " " + platform::Utf16ToUtf8(c.suffix));
        EXPECT_EQ(ImageCache::BitmapKey(c.name, c.suffix, c.pack, c.pressed), c.key);
    }
    EXPECT_EQ(ImageCache::ButtonKey(u"Text", 118, 104, true), u"Text_118x104_1");
    EXPECT_EQ(ImageCache::ButtonKey(u"control", 5, 7, false), u"control_5x7_0");
}

TEST_F(ImageCacheTest, AtNamesAreTranslatedBeforeTheKeyIsMade) {
    LangManager& manager = LangManager::Instance();
    auto document = test::LoadPackText(
        u"<p><stringtable><table><string name='gps' value='GPS_On'/></table></stringtable></p>");
    ASSERT_EQ(manager.LoadDocument(document.get()), kStatusOk);
    EXPECT_EQ(ImageCache::BitmapKey(u"@gps", u"", u"eng", false), u"eng:gps_on");
    manager.Unload();
}

TEST_F(ImageCacheTest, LoadsRegisteredImagesOnceAndStoresNoFailures) {
    cache.RegisterImageFile(u"Eng:Icon", "3x2");
    cache.RegisterImageFilePair(u"button_down_text", "5x5", "9x9");
    cache.RegisterImageFilePair(u"button_up_text", "9x9", "7x7");
    cache.RegisterImageFile(u"broken", "unreadable");
    platform::MemoryBitmap* icon = cache.GetBitmap(u"icon", u"", u"ENG", false);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Width(), 3);
    // Without a suffix the look is not part of the key: the first look serves both.
    EXPECT_EQ(cache.GetBitmap(u"eng:ICON", u"", u"", true), icon);
    EXPECT_EQ(loads["3x2"], 1);

    EXPECT_EQ(cache.GetBitmap(u"button", u"text", u"", true)->Width(), 5);   // pressed file
    EXPECT_EQ(cache.GetBitmap(u"button", u"text", u"", false)->Width(), 7);  // normal file

    EXPECT_EQ(cache.GetBitmap(u"broken", u"", u"", false), nullptr);
    EXPECT_EQ(cache.GetBitmap(u"broken", u"", u"", false), nullptr);
    EXPECT_EQ(loads["unreadable"], 2);

    EXPECT_EQ(cache.GetBitmap(u"Nowhere", u"", u"", false), nullptr);
    EXPECT_FALSE(cache.FindEntry(u"nowhere").present);
    EXPECT_TRUE(cache.FindEntry(u"ENG:ICON").present);
    EXPECT_EQ(cache.FindEntry(u"eng:icon").key, u"Eng:Icon");

    cache.Clear();
    EXPECT_TRUE(cache.GetRegistrations().empty());
    EXPECT_EQ(cache.GetBitmap(u"icon", u"", u"eng", false), nullptr);
}

TEST_F(ImageCacheTest, ButtonsKeepTheSkinsCornersAndStretchItsMiddle) {
    cache.RegisterImageFile(u"button_down_text", "21x21");
    for (const auto& [width, height] : {std::pair{118, 104}, std::pair{118, 50}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        platform::MemoryBitmap* button =
            cache.GetButtonBitmap(width, height, u"text", dc.get(), nullptr, true);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->Width(), width);
        ASSERT_EQ(button->Height(), height);
        const platform::MemoryBitmap& skin = *cache.GetBitmap(u"button", u"text", u"", true);
        for (i32 y = 0; y < 10; ++y) {
            for (i32 x = 0; x < 10; ++x) {
                ASSERT_EQ(At(*button, x, y), At(skin, x, y));
                ASSERT_EQ(At(*button, width - 10 + x, y), At(skin, 11 + x, y));
                ASSERT_EQ(At(*button, x, height - 10 + y), At(skin, x, 11 + y));
                ASSERT_EQ(At(*button, width - 10 + x, height - 10 + y), At(skin, 11 + x, 11 + y));
            }
        }
        EXPECT_EQ(At(*button, width / 2, 3), At(skin, 10, 3));            // top edge
        EXPECT_EQ(At(*button, width / 2, height - 2), At(skin, 10, 19));  // bottom edge
        EXPECT_EQ(At(*button, 4, height / 2), At(skin, 4, 10));           // left edge
        EXPECT_EQ(At(*button, width - 1, height / 2), At(skin, 20, 10));  // right edge
        EXPECT_EQ(At(*button, width / 2, height / 2), At(skin, 10, 10));  // fill
        EXPECT_EQ(cache.GetButtonBitmap(width, height, u"text", dc.get(), nullptr, true), button);
    }
    EXPECT_NE(cache.GetButtonBitmap(118, 104, u"text", dc.get(), nullptr, true),
              cache.GetButtonBitmap(118, 50, u"text", dc.get(), nullptr, true));
}

TEST_F(ImageCacheTest, CellsSmallerThanTheCornersShrinkTheWholeSkin) {
    cache.RegisterImageFile(u"button_up_control", "21x21");
    for (const auto& [width, height] : {std::pair{5, 5}, std::pair{20, 30}, std::pair{1, 1}}) {
        platform::MemoryBitmap* button =
            cache.GetButtonBitmap(width, height, u"control", dc.get(), nullptr, false);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Width(), width);
        // Every pixel comes from the skin: none is left black.
        for (i32 i = 0; i < width * height; ++i)
            EXPECT_NE(button->Pixels().pixels[i], 0) << i;
    }
}

TEST_F(ImageCacheTest, NoButtonWithoutAContextClassSizeOrSkin) {
    cache.RegisterImageFile(u"button_up_text", "21x21");
    auto memory = platform::CreateCompatibleDC(nullptr);
    platform::Bitmap16 selected{};
    memory->SelectBitmap(&selected);
    EXPECT_EQ(cache.GetButtonBitmap(10, 10, u"text", nullptr, memory.get(), false), nullptr);
    EXPECT_EQ(cache.GetButtonBitmap(10, 10, u"", dc.get(), memory.get(), false), nullptr);
    EXPECT_EQ(cache.GetButtonBitmap(0, 10, u"text", dc.get(), memory.get(), false), nullptr);
    EXPECT_EQ(cache.GetButtonBitmap(10, -1, u"text", dc.get(), memory.get(), false), nullptr);
    EXPECT_EQ(cache.GetButtonBitmap(10, 10, u"text", dc.get(), memory.get(), true), nullptr);
    ASSERT_NE(cache.GetButtonBitmap(30, 30, u"text", dc.get(), memory.get(), false), nullptr);
    EXPECT_EQ(memory->SelectedBitmap(), &selected);  // the memory context is left as it was
}

}  // namespace
}  // namespace mv
