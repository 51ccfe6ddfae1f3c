// The language packs as the build installs them beside the program, loaded as the program loads
// them at start-up.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "search/content_enumerator.h"
#include "search/lang_manager_startup.h"
#include "search/t9_key_map.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"
#include "ui/xml/tiny_xml_document.h"
#include "ui/xml/xml_element.h"

namespace mv {
namespace {

// The '@' keys that the program's code asks for, beside those the menus name as tips.
constexpr std::u16string_view kCodeKeys[] = {
    u"select street", u"select house", u"select distance", u"select object", u"house",
    u"everywhere",    u"within",       u"GPSOff",          u"GPSOn",         u"Screen2D",
    u"Screen3D",      u"PaletteDay",   u"PaletteNight",    u"jams_off",      u"jams_on"};

constexpr std::u16string_view kRequiredMenus[] = {u"alpha-ru",
                                                  u"alpha-ru-cap",
                                                  u"alpha-eng",
                                                  u"alpha-eng-cap",
                                                  u"numeric",
                                                  u"symbols",
                                                  u"main",
                                                  u"atlas",
                                                  u"bookmarks",
                                                  u"bmaction",
                                                  u"action",
                                                  u"index",
                                                  u"GeneratedBookmarks",
                                                  u"GeneratedCommandMenu",
                                                  u"GeneratedTypes"};

// Controls that end or steer a dialog: a keyboard types any other control, so only a bar of
// control buttons may hold them.
const std::set<std::u16string, std::less<>> kBarOnlyControls = {
    u"Button_Done", u"Button1", u"Button2", u"load", u"setcheck", u"StdButtonClose"};

class InstalledPacks : public ::testing::Test {
protected:
    InstalledPacks() {
        LangManagerStartup(platform::ProgramFolder() / "LangPack", 1251,
                           [&](const std::filesystem::path& file, StatusCode result) {
                               files.push_back(file.filename().string());
                               results.push_back(result);
                           });
    }
    ~InstalledPacks() override {
        ShutdownSearchUi();
        LangManager::Instance().SetKeyMapBuilder(nullptr);
    }

    // Every element of every indexed document, with the element's parent.
    void ForEachElement(
        const std::function<void(const TiXmlElement&, const TiXmlElement*)>& visit) const {
        std::set<const TinyXMLDocument*> documents;
        for (const auto& [kind, named] : LangManager::Instance().GetElementIndex()) {
            for (const auto& [name, document] : named)
                documents.insert(document);
        }
        std::function<void(const TiXmlNode&, const TiXmlElement*)> walk =
            [&](const TiXmlNode& node, const TiXmlElement* parent) {
                const TiXmlElement* element = node.ToElement();
                if (element != nullptr) visit(*element, parent);
                for (const TiXmlNode* child = node.FirstChild(); child != nullptr;
                     child = child->NextSibling())
                    walk(*child, element != nullptr ? element : parent);
            };
        for (const TinyXMLDocument* document : documents)
            walk(*document, nullptr);
    }

    static std::u16string AttributeOf(const TiXmlElement* element, std::u16string_view name) {
        const TiXmlAttribute* attribute = element != nullptr ? element->Attribute(name) : nullptr;
        return attribute != nullptr ? std::u16string(attribute->Value()) : std::u16string();
    }

    std::vector<std::string> files;
    std::vector<StatusCode> results;
};

TEST_F(InstalledPacks, EveryFileLoads) {
    EXPECT_EQ(files, (std::vector<std::string>{"strings.xml", "keyboard.xml", "menus.xml",
                                               "translit.xml", "strings.xml"}));
    EXPECT_EQ(results, std::vector<StatusCode>(files.size(), kStatusOk));
}

TEST_F(InstalledPacks, EveryMenuTheProgramAsksForIsThereWithItsItems) {
    LangManager& manager = LangManager::Instance();
    EXPECT_TRUE(manager.HasAllKeyboardLayouts());
    for (const std::u16string_view name : kRequiredMenus) {
        SCOPED_TRACE(platform::Utf16ToUtf8(name));
        TinyXMLDocument* document = manager.FindDocument(u"menu", name);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->EnterPath(u"\\\\menu:name=" + std::u16string(name) + u"\\items", 0),
                  kStatusOk);
    }
    EXPECT_NE(manager.FindDocument(u"controlbuttons", u"fullkeyboard"), nullptr);
    for (const auto& [kind, named] : manager.GetElementIndex()) {
        for (const auto& [name, document] : named)
            EXPECT_EQ(name.find_first_of(u"\\:="), std::u16string::npos)
                << platform::Utf16ToUtf8(name);
    }
}

TEST_F(InstalledPacks, DialogControlsStandOnlyInBarsOfControlButtons) {
    ForEachElement([&](const TiXmlElement& element, const TiXmlElement* parent) {
        if (element.Value() != u"item" || parent == nullptr) return;
        const std::u16string name = AttributeOf(&element, u"name");
        if (kBarOnlyControls.contains(name)) {
            EXPECT_EQ(parent->Value(), u"controlbuttons") << platform::Utf16ToUtf8(name);
        }
    });
}

TEST_F(InstalledPacks, EveryKeyHasItsTextInBothLanguages) {
    std::set<std::u16string> keys(std::begin(kCodeKeys), std::end(kCodeKeys));
    ForEachElement([&](const TiXmlElement& element, const TiXmlElement*) {
        const std::u16string tip = AttributeOf(&element, u"tip");
        if (tip.starts_with(u'@')) keys.insert(tip.substr(1));
    });
    const auto& tables = LangManager::Instance().GetStringTables();
    for (const u32 language : {1251u, 0u}) {
        ASSERT_TRUE(tables.contains(language)) << language;
        const auto& table = tables.at(language);
        for (const std::u16string& key : keys) {
            const auto text = table.find(key);
            EXPECT_TRUE(text != table.end() && !text->second.empty())
                << platform::Utf16ToUtf8(key) << " in " << language;
        }
        const std::u16string& within = table.at(u"within");
        EXPECT_EQ(within.find(u'%'), within.rfind(u'%'));
        EXPECT_NE(within.find(u"%s"), std::u16string::npos);
    }
    EXPECT_EQ(tables.size(), 2u);
}

TEST_F(InstalledPacks, EveryImageThatIsNamedIsThere) {
    const auto& registrations = ImageCache::Instance().GetRegistrations();
    for (const std::u16string_view look : {u"text", u"control"}) {
        for (const bool pressed : {false, true})
            EXPECT_TRUE(
                registrations.contains(ImageCache::BitmapKey(u"button", look, u"", pressed)));
    }
    EXPECT_TRUE(registrations.contains(u"button_next"));
    int named = 0;
    ForEachElement([&](const TiXmlElement& element, const TiXmlElement*) {
        for (const std::u16string_view attribute : {u"image", u"caps_image"}) {
            const std::u16string image = AttributeOf(&element, attribute);
            if (image.empty()) continue;
            ++named;
            const std::u16string key =
                ImageCache::BitmapKey(image, u"", AttributeOf(&element, u"lang"), false);
            EXPECT_TRUE(registrations.contains(key)) << platform::Utf16ToUtf8(key);
            EXPECT_NE(ImageCache::Instance().GetBitmap(image, u"", u"", false), nullptr);
        }
    });
    EXPECT_GT(named, 0);
}

TEST_F(InstalledPacks, T9MapsBothAlphabets) {
    T9KeyMap& keys = GetT9KeyMap();
    EXPECT_EQ(keys.Convert(u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"),
              u"222233333444455556666777788889999");
    EXPECT_EQ(keys.Convert(u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"),
              u"222233333444455556666777788889999");
    EXPECT_EQ(keys.Convert(u"abcdefghijklmnopqrstuvwxyz"), u"22233344455566677778889999");
    EXPECT_EQ(keys.Convert(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"), u"22233344455566677778889999");
}

}  // namespace
}  // namespace mv
