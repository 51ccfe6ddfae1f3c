// mvtool lang's actions: one question to the loaded language packs and the skin image cache
// each, one line each.
#include "lang_actions.h"

#include <cstdio>
#include <limits>
#include <optional>

#include "platform/images/png_file.h"
#include "platform/text/text.h"
#include "tool_options/arguments.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"

namespace mv::tool {
namespace {

// What callers of the transliteration hand it: a buffer of 512 units with its terminator.
constexpr std::size_t kTransliterationUnits = 511;
constexpr i32 kLargestButtonSide = 4096;

std::u16string Wide(const std::string& text) {
    return platform::Utf8ToUtf16(text);
}

std::string Shown(const std::optional<std::u16string>& text) {
    return text ? platform::Utf16ToUtf8(*text) : "-";
}

// "-" stands for none among the words of --image.
std::u16string WideOrNone(const std::string& word) {
    return word == "-" ? std::u16string() : Wide(word);
}

bool ParsePressed(const std::string& word) {
    return ParseNumber(word, "PRESSED", 0, 1) == 1;
}

std::pair<i32, i32> ParseButtonSize(const std::string& word) {
    const auto [w, h] = SplitPair(word, 'x', "WxH");
    return {ParseNumber(w, "button width", 1, kLargestButtonSide),
            ParseNumber(h, "button height", 1, kLargestButtonSide)};
}

void PrintLine(const char* what, const std::string& first, const std::string& second = {}) {
    std::printf("%s\t%s%s%s\n", what, first.c_str(), second.empty() ? "" : "\t", second.c_str());
}

std::string SizeText(const platform::MemoryBitmap* bitmap) {
    if (bitmap == nullptr) return "none";
    return std::to_string(bitmap->Width()) + "x" + std::to_string(bitmap->Height());
}

bool RunButton(const LangAction& action) {
    const auto [width, height] = ParseButtonSize(action.values[1]);
    const bool pressed = ParsePressed(action.values[2]);
    const std::u16string skinClass = Wide(action.values[0]);
    const auto dc = platform::CreateCompatibleDC(nullptr);
    const auto memoryDc = platform::CreateCompatibleDC(nullptr);
    const platform::MemoryBitmap* button = ImageCache::Instance().GetButtonBitmap(
        width, height, skinClass, dc.get(), memoryDc.get(), pressed);
    const std::string key =
        platform::Utf16ToUtf8(ImageCache::ButtonKey(skinClass, width, height, pressed));
    PrintLine("button", key, SizeText(button));
    return button == nullptr || platform::WritePng(action.values[3], button->Pixels());
}

}  // namespace

namespace {

void CheckLangAction(const LangAction& action) {
    if (action.option == "--language") {
        ParseNumber(action.values[0], "--language", 0u, std::numeric_limits<u32>::max());
    } else if (action.option == "--image") {
        ParsePressed(action.values[3]);
    } else if (action.option == "--button") {
        ParseButtonSize(action.values[1]);
        ParsePressed(action.values[2]);
    }
}

}  // namespace

OptionTable LangActionOptions(std::vector<LangAction>& actions) {
    // Each is an action with its words as given, checked before anything runs.
    const auto action = [&actions](std::string_view name, std::string_view words,
                                   std::string_view meaning) {
        return Option{name, words, meaning,
                      [&actions, name](std::span<const std::string_view> values) {
                          LangAction taken{std::string(name), {}};
                          for (const std::string_view value : values)
                              taken.values.emplace_back(value);
                          CheckLangAction(taken);
                          actions.push_back(std::move(taken));
                      }};
    };
    return {
        action("--translate", "TEXT", "prints TEXT in the current language"),
        action("--language", "N", "switches to language N and prints whether it could"),
        action("--find", "KIND NAME", "prints the pack document that holds element NAME of KIND"),
        action("--next", "NAME", "prints the layout after NAME in its list"),
        action("--prev", "NAME", "prints the layout before NAME in its list"),
        action("--has-all-layouts", "", "prints whether every layout list is whole"),
        action("--translit", "TEXT", "prints TEXT transliterated to Latin letters"),
        action("--image", "NAME SUFFIX PACK PRESSED",
               "prints the image file an image name stands for (- for none)"),
        action("--button", "CLASS WxH PRESSED FILE.png",
               "writes a button's background stretched to WxH"),
    };
}

bool RunLangAction(const LangAction& action, const std::filesystem::path& packsFolder) {
    LangManager& manager = LangManager::Instance();
    const std::vector<std::string>& values = action.values;
    if (action.option == "--translate") {
        const std::u16string text = Wide(values[0]);
        PrintLine("translate", platform::Utf16ToUtf8(manager.Translate(text)));
    } else if (action.option == "--language") {
        const u32 language =
            ParseNumber(values[0], "--language", 0u, std::numeric_limits<u32>::max());
        PrintLine("language", std::to_string(manager.SetLanguage(language)));
    } else if (action.option == "--find") {
        const TinyXMLDocument* document = manager.FindDocument(Wide(values[0]), Wide(values[1]));
        const std::filesystem::path* path = manager.DocumentPath(document);
        PrintLine("find", path != nullptr ? PathBelow(*path, packsFolder) : "-");
    } else if (action.option == "--next") {
        PrintLine("next", Shown(manager.NextLayout(Wide(values[0]))));
    } else if (action.option == "--prev") {
        PrintLine("prev", Shown(manager.PrevLayout(Wide(values[0]))));
    } else if (action.option == "--has-all-layouts") {
        PrintLine("has-all-layouts", manager.HasAllKeyboardLayouts() ? "1" : "0");
    } else if (action.option == "--translit") {
        const std::u16string text = Wide(values[0]);
        std::u16string out;
        if (!manager.Transliterate(text, out, kTransliterationUnits)) out = text;
        PrintLine("translit", platform::Utf16ToUtf8(out));
    } else if (action.option == "--image") {
        const std::u16string name = WideOrNone(values[0]);
        const std::u16string suffix = WideOrNone(values[1]);
        const std::u16string pack = WideOrNone(values[2]);
        const bool pressed = ParsePressed(values[3]);
        const platform::MemoryBitmap* bitmap =
            ImageCache::Instance().GetBitmap(name, suffix, pack, pressed);
        PrintLine("image",
                  platform::Utf16ToUtf8(ImageCache::BitmapKey(name, suffix, pack, pressed)),
                  SizeText(bitmap));
    } else {
        return RunButton(action);
    }
    return true;
}

std::string PathBelow(const std::filesystem::path& path, const std::filesystem::path& folder) {
    return path.lexically_relative(folder).generic_string();
}

}  // namespace mv::tool
