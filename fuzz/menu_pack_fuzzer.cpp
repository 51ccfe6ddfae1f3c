// The full-screen menus over an arbitrary pack file: the bytes are read as the loader reads a
// file, the document is taken in by the program's language manager, and every menu it holds is
// laid out on a portrait and a landscape screen, each of its controls fired, each arrow pressed
// and the pen put down, moved and lifted on every cell. Each menu is also laid out as the
// on-screen keyboard, plain, with its symbols and as a ticked list, painted, and every key typed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pack_file_units.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/window/window_message.h"
#include "search/virt_keyboard.h"
#include "ui/lang/lang_manager.h"
#include "ui/menus/advanced_menu.h"
#include "ui/xml/tiny_xml_document.h"

namespace {

using namespace mv;

void Exercise(const std::u16string& name, i32 width, i32 height, u32 flags) {
    AdvancedMenu menu;
    if (menu.LoadMenu(name, false) != kStatusOk) return;
    if (menu.Load(0, 0, width, height, flags) != kStatusOk) return;
    std::vector<std::u16string> names;
    std::vector<platform::Rect> cells;
    for (const auto& control : menu.GetControls()) {
        names.push_back(control->GetName());
        cells.push_back(control->GetRect());
    }
    for (const u32 key :
         {platform::key::kLeft, platform::key::kUp, platform::key::kRight, platform::key::kDown}) {
        menu.NavigateByArrowKey(key);
    }
    for (const platform::Rect& cell : cells) {
        const i32 x = static_cast<i32>((i64{cell.left} + cell.right) / 2);
        const i32 y = static_cast<i32>((i64{cell.top} + cell.bottom) / 2);
        menu.OnPenDown(0, x, y);
        menu.OnPenMove(0, x + 1, y);
        menu.OnTick(254);
        menu.OnPenUp(0, x, y);
    }
    for (const std::u16string& control : names) {
        if (menu.FireControlByName(control) < 0) return;
    }
    menu.Back();
    menu.NextPage();
    menu.PrevPage();
}

void ExerciseKeyboard(const std::u16string& name, u32 flags) {
    ContentIndex content;
    for (const std::u16string_view entry : {u"Alte Landstrasse", u"Landstrasse", u"Aeule"})
        content.Append(u"street", entry, 0, 0, false);
    SEngine::BuildWordLists(content, *content.GetGroup(u"street", false));
    std::vector<u8> ticks(content.Count(), 0);
    VirtKeyboard keyboard;
    if ((flags & kMenuLoadEmpty) != 0) keyboard.SetContent(&content, u"street", ticks.data());
    if (keyboard.LoadMenu(name, false) != kStatusOk) return;
    keyboard.Load(0, 0, 240, 320, flags);
    std::optional<platform::MemoryBitmap> bitmap =
        platform::CreateCompatibleBitmap(nullptr, 240, 320);
    const std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
    if (bitmap) dc->SelectBitmap(bitmap->Get());
    keyboard.Draw(dc.get(), 0, 0, 240, 320);
    std::vector<std::u16string> names;
    for (const auto& control : keyboard.GetControls())
        names.push_back(control->GetName());
    for (const std::u16string& control : names) {
        if (keyboard.FireControlByName(control) < 0) return;
        keyboard.FireControlByName(control);
    }
    keyboard.OnTick(254);
    keyboard.OnBackKey();
    keyboard.MoveRight();
    keyboard.SelectNext();
    keyboard.OnPenDown(0, 20, 40);
    keyboard.OnPenUp(0, 20, 40);
    keyboard.ActivateEdit();
    dc->SelectBitmap(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<char16_t> text = PackFileUnits(data, size);
    TinyXMLDocument document;
    document.NormaliseAndParse(text);
    if (document.RootElement() != nullptr) document.SetCursor(document.RootElement());

    LangManager& manager = LangManager::Instance();
    if (manager.LoadDocument(&document) == kStatusOk) {
        std::vector<std::u16string> menus;
        if (const auto found = manager.GetElementIndex().find(u"menu");
            found != manager.GetElementIndex().end()) {
            for (const auto& [name, holder] : found->second)
                menus.push_back(name);
        }
        for (const std::u16string& name : menus) {
            Exercise(name, 240, 320, 0);
            Exercise(name, 320, 240, kMenuLoadNoPageButton);
            for (const u32 flags : {0u, kKeyboardLoadSymbols, kMenuLoadEmpty | 0x10u})
                ExerciseKeyboard(name, flags);
        }
    }
    manager.Unload();
    return 0;
}
