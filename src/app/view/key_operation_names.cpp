#include "app/view/key_operation_names.h"

#include <cstdio>

#include "app/shell/ui_code_page.h"
#include "platform/text/text.h"
#include "platform/window/window_message.h"

namespace mv {
namespace {

struct OperationName {
    std::u16string_view english;
    std::u16string_view russian;
};

constexpr std::array<OperationName, CommandKeyCodes::kCount> kOperationNames{{
    {u"Zoom In", u"Увеличить масштаб"},
    {u"Zoom Out", u"Уменьшить масштаб"},
    {u"Step Back", u"Шаг назад"},
    {u"Position", u"Местоположение"},
    {u"Bookmarks", u"Закладки"},
    {u"Find", u"Искать на карте"},
    {u"Highlight Off", u"Убрать найденное"},
    {u"Route Overview", u"Показать маршрут"},
    {u"Remove Route", u"Удалить маршрут"},
    {u"GPS On/Off", u"Вкл/выкл GPS"},
    {u"Update", u"Обновление"},
    {u"Jams", u"Пробки"},
    {u"Full Screen", u"Полный экран"},
    {u"Night Palette", u"Ночная палитра"},
    {u"Minimize", u"Свернуть"},
    {u"Switch Screen", u"Переключение экрана"},
    {u"Left", u"Влево"},
    {u"Up", u"Вверх"},
    {u"Right", u"Вправо"},
    {u"Down", u"Вниз"},
    {u"Cursor", u"Курсор"},
}};

// The Joystick setting's positions.
enum JoystickSlot : std::size_t { kSlotAction, kSlotLeft, kSlotUp, kSlotRight, kSlotDown };

}  // namespace

std::u16string_view KeyOperationName(KeyOperation operation) {
    const OperationName& name = kOperationNames[static_cast<std::size_t>(operation)];
    return Localised(name.english, name.russian);
}

std::u16string_view NamedKeyText(u32 code) {
    switch (code) {
        case platform::key::kEnter:
            return Localised(u"Action", u"Ввод");
        case platform::key::kLeft:
            return Localised(u"Left", u"Влево");
        case platform::key::kUp:
            return Localised(u"Up", u"Вверх");
        case platform::key::kRight:
            return Localised(u"Right", u"Вправо");
        case platform::key::kDown:
            return Localised(u"Down", u"Вниз");
        default:
            return {};
    }
}

std::u16string KeyCodeText(u32 code) {
    if (code == 0) return {};
    const std::u16string_view name = NamedKeyText(code);
    if (!name.empty()) return std::u16string(name);
    char text[16];
    std::snprintf(text, sizeof text, "[%X]", code);
    return platform::Utf8ToUtf16(text);
}

std::array<u32*, CommandKeyCodes::kCount> KeyTable(KeyCodes& keys) {
    std::array<u32*, CommandKeyCodes::kCount> table{};
    for (std::size_t i = 0; i < keys.commands.size(); ++i)
        table[i] = &keys.commands[i];
    table[static_cast<std::size_t>(KeyOperation::kLeft)] = &keys.joystick[kSlotLeft];
    table[static_cast<std::size_t>(KeyOperation::kUp)] = &keys.joystick[kSlotUp];
    table[static_cast<std::size_t>(KeyOperation::kRight)] = &keys.joystick[kSlotRight];
    table[static_cast<std::size_t>(KeyOperation::kDown)] = &keys.joystick[kSlotDown];
    table[static_cast<std::size_t>(KeyOperation::kCursor)] = &keys.joystick[kSlotAction];
    return table;
}

}  // namespace mv
