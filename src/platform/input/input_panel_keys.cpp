#include "platform/input/input_panel_keys.h"

#include <array>
#include <string_view>

#include "platform/text/text.h"

namespace mv::platform {
namespace {

// Every row is this many units wide; a key takes one unit unless the row says otherwise.
constexpr i32 kRowUnits = 12;
constexpr i32 kRows = 5;
// The panel's height in rows of the screen's height.
constexpr i32 kScreenRowsPerPanelRow = 20;

// One key of a row as the layout writes it: a character key's character, or a special key,
// and its width in units.
struct LayoutKey {
    PanelKeyKind kind = PanelKeyKind::kCharacter;
    char16_t character = 0;
    i32 units = 1;
};

std::vector<LayoutKey> CharacterRow(std::u16string_view characters) {
    std::vector<LayoutKey> row;
    for (const char16_t c : characters)
        row.push_back(LayoutKey{PanelKeyKind::kCharacter, c, 1});
    return row;
}

// The rows of an alphabet: digits with Back, three of letters (Enter closing the second), and
// the bottom row; logins want "@", "_" and ".", addresses "-", "/", "'" and ",".
// Shifted, the letters are capitals.
std::array<std::vector<LayoutKey>, kRows> Layout(PanelAlphabet alphabet, bool shifted) {
    const bool latin = alphabet == PanelAlphabet::kLatin;
    std::array<std::vector<LayoutKey>, kRows> rows;
    if (latin) {
        rows = {CharacterRow(u"1234567890-"),
                CharacterRow(shifted ? u"QWERTYUIOP@_" : u"qwertyuiop@_"),
                CharacterRow(shifted ? u"ASDFGHJKL.," : u"asdfghjkl.,"),
                CharacterRow(shifted ? u"ZXCVBNM'/#" : u"zxcvbnm'/#"),
                {}};
    } else {
        rows = {CharacterRow(u"1234567890-"),
                CharacterRow(shifted ? u"ЙЦУКЕНГШЩЗХЪ" : u"йцукенгшщзхъ"),
                CharacterRow(shifted ? u"ФЫВАПРОЛДЖЭ" : u"фывапролджэ"),
                CharacterRow(shifted ? u"ЯЧСМИТЬБЮЁ" : u"ячсмитьбюё"),
                {}};
    }
    rows[0].push_back(LayoutKey{PanelKeyKind::kBack, 0, 1});
    rows[2].push_back(LayoutKey{PanelKeyKind::kEnter, 0, 1});
    rows[3].insert(rows[3].begin(), LayoutKey{PanelKeyKind::kShift, 0, 2});
    rows[4] = {LayoutKey{PanelKeyKind::kAlphabet, 0, 2},
               LayoutKey{PanelKeyKind::kCharacter, u' ', latin ? 10 : 6}};
    if (!latin) {
        for (const char16_t c : std::u16string_view(u".,@_"))
            rows[4].push_back(LayoutKey{PanelKeyKind::kCharacter, c, 1});
    }
    return rows;
}

std::u16string Caption(const LayoutKey& key, PanelAlphabet alphabet) {
    switch (key.kind) {
        case PanelKeyKind::kShift:
            return u"\u21E7";
        case PanelKeyKind::kBack:
            return u"\u232B";
        case PanelKeyKind::kEnter:
            return u"\u21B5";
        case PanelKeyKind::kAlphabet:
            // The alphabet the key switches to.
            return alphabet == PanelAlphabet::kLatin ? u"\u0410\u0411\u0412" : u"ABC";
        default:
            break;
    }
    return key.character == u' ' ? std::u16string() : std::u16string(1, key.character);
}

std::string Name(const PanelKey& key) {
    switch (key.kind) {
        case PanelKeyKind::kShift:
            return "Shift";
        case PanelKeyKind::kBack:
            return "Back";
        case PanelKeyKind::kEnter:
            return "Enter";
        case PanelKeyKind::kAlphabet:
            return "Alphabet";
        default:
            return key.character == u' ' ? "Space" : Utf16ToUtf8(std::u16string(1, key.character));
    }
}

}  // namespace

i32 InputPanelHeight(Size screen) {
    return kRows * (screen.cy / kScreenRowsPerPanelRow);
}

std::vector<PanelKey> InputPanelKeys(const Rect& panel, PanelAlphabet alphabet, bool shifted) {
    std::vector<PanelKey> keys;
    const i32 width = panel.right - panel.left;
    const i32 rowHeight = (panel.bottom - panel.top) / kRows;
    i32 top = panel.top;
    for (const std::vector<LayoutKey>& row : Layout(alphabet, shifted)) {
        i32 units = 0;
        for (const LayoutKey& key : row) {
            PanelKey made;
            made.kind = key.kind;
            made.caption = Caption(key, alphabet);
            made.character = key.character;
            // Edges on whole units of the width, so the row ends at the panel's right edge.
            made.rect = Rect{panel.left + width * units / kRowUnits, top,
                             panel.left + width * (units + key.units) / kRowUnits, top + rowHeight};
            made.name = Name(made);
            units += key.units;
            keys.push_back(std::move(made));
        }
        top += rowHeight;
    }
    return keys;
}

}  // namespace mv::platform
