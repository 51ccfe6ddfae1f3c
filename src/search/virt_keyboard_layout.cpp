// Where the keyboard's parts go in its dialog's client area: the edit line and the candidate
// list top left, a column of extra buttons at the right edge, the keys below, the symbol keys
// beside them, and the bar of control buttons at the bottom.
#include <algorithm>
#include <cmath>

#include "search/virt_keyboard.h"
#include "ui/lang/lang_manager.h"
#include "ui/xml/saved_cursor.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

constexpr i32 kSmallestRowHeight = 30;
constexpr i32 kRowsInHeight = 10;
// The edit area's share of the height, and of it with the list alone.
constexpr f64 kEditShare = 0.4;
constexpr f64 kListOnlyShare = 0.85;
// Room under a list-only edit area.
constexpr i32 kListOnlyReserve = 35;
constexpr f64 kEditWidthShare = 0.833;
constexpr i32 kEditRightGap = 4;
constexpr f64 kExtraWidthShare = 0.166;
constexpr i32 kExtraRightGap = 2;
// The symbols keyboard keeps only the first extra button.
constexpr i32 kSymbolsExtras = 1;
constexpr i32 kSymbolRows = 3;

// The nearest integer, halves away from zero.
i32 Nearest(f64 value) {
    return static_cast<i32>(std::lround(value));
}

// `rect` with its right and bottom edges held to its left and top: no control of negative size.
platform::Rect NotNegative(platform::Rect rect) {
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
    return rect;
}

}  // namespace

StatusCode VirtKeyboard::Load(i32 left, i32 top, i32 right, i32 bottom, u32 flags) {
    loadArea_ = platform::Rect{left, top, right, bottom};
    loadFlags_ = flags;
    // The controls it pointed into go with this Load.
    lastFired_ = nullptr;
    const i32 width = right - left;
    const i32 height = bottom - top;
    rowHeight_ = std::max(kSmallestRowHeight, height / kRowsInHeight);
    const i32 editHeight =
        std::max(0, (flags & kMenuLoadEmpty) != 0
                        ? std::min(Nearest(height * kListOnlyShare), height - kListOnlyReserve)
                        : Nearest(height * kEditShare));
    // A button's height in the column of extras; a tiny area gives none.
    const f64 extraHeight = std::max(0.0, (height - 5) * 2.0 / 15.0);
    const i32 editRight = std::max(0, Nearest(width * kEditWidthShare) - kEditRightGap);
    editArea_ = platform::Rect{0, 0, editRight, editHeight};
    listArea_ = editArea_;
    listArea_.top = t9Mode_ ? 0 : std::min(rowHeight_ - 1, editHeight);

    TinyXMLDocument* document = GetDocument();
    if (document == nullptr) return kStatusOk;
    const KeyboardGeometry geometry{
        .width = width, .height = height, .editHeight = editHeight, .extraHeight = extraHeight};
    std::optional<StatusCode> keysResult;
    // What fails after the keys ends the Load with the keys' result; the controls made stay.
    ReadWithSavedCursor(*document, [&]() -> StatusCode {
        if (const StatusCode code = SelectMenuNode(); code != kStatusOk) return code;
        if (document->EnterPath(u"extrabuttons", 0) != kStatusOk) {
            if (const StatusCode code = SelectMenuNode(); code != kStatusOk) return code;
            return LoadParts(*document, false, geometry, keysResult);
        }
        const std::u16string ref = document->GetAttribute(u"ref", u"");
        TinyXMLDocument* shared =
            ref.empty() ? nullptr : LangManager::Instance().FindDocument(u"extrabuttons", ref);
        if (shared == nullptr) return LoadParts(*document, true, geometry, keysResult);
        return ReadWithSavedCursor(*shared, [&]() -> StatusCode {
            if (const StatusCode code = shared->EnterPath(u"\\\\extrabuttons:name=" + ref, 0);
                code != kStatusOk)
                return code;
            return LoadParts(*shared, true, geometry, keysResult);
        });
    });
    return keysResult.value_or(kStatusOk);
}

StatusCode VirtKeyboard::LoadParts(TinyXMLDocument& extras, bool hasExtras,
                                   const KeyboardGeometry& geometry,
                                   std::optional<StatusCode>& keysResult) {
    const auto [left, top, right, bottom] = loadArea_;
    const u32 flags = loadFlags_;
    const f64 step = geometry.extraHeight + 1;
    i32 extraCount = 0;
    if (hasExtras) {
        if (const StatusCode code = extras.CountChildren(u"item", &extraCount); code != kStatusOk)
            return code;
    }
    const bool symbols = (flags & kKeyboardLoadSymbols) != 0;
    const bool portrait = geometry.height > geometry.width;
    platform::Rect keys{left, Nearest(extraCount * step), right, bottom};
    platform::Rect symbolBlock;
    if (symbols && portrait) {
        keys.top = Nearest(kSymbolRows * step);
        symbolBlock = platform::Rect{left, Nearest(step), right, top + geometry.editHeight + 1};
    } else if (symbols) {
        keys = platform::Rect{left, Nearest(step), right - Nearest(kSymbolRows * step), bottom};
        symbolBlock = platform::Rect{right - Nearest(kSymbolRows * step), Nearest(step), right,
                                     bottom - GetControlBarHeight()};
    }
    keys = NotNegative(keys);
    keysResult = ReadWithSavedCursor(extras, [&] {
        return AdvancedMenuEx::Load(keys.left, keys.top, keys.right, keys.bottom, flags);
    });
    if (symbols) {
        if (TinyXMLDocument* symbolsDocument =
                LangManager::Instance().FindDocument(u"menu", u"symbols")) {
            const platform::Rect block = NotNegative(symbolBlock);
            const StatusCode code = ReadWithSavedCursor(*symbolsDocument, [&]() -> StatusCode {
                if (const StatusCode entered =
                        symbolsDocument->EnterPath(u"\\\\menu:name=symbols", 0);
                    entered != kStatusOk)
                    return entered;
                return LayoutItems(symbolsDocument, block.left, block.top, block.right,
                                   block.bottom, 0, false);
            });
            if (code != kStatusOk) return code;
        }
        extraCount = kSymbolsExtras;
    }
    const i32 extraWidth = Nearest(geometry.width * kExtraWidthShare);
    for (i32 i = 0; i < extraCount; ++i) {
        if (const StatusCode code = extras.EnterPath(u"item", i); code != kStatusOk) return code;
        const i32 extraTop = Nearest(i * step);
        const platform::Rect place = NotNegative(
            platform::Rect{right - extraWidth - kExtraRightGap, extraTop, right - kExtraRightGap,
                           Nearest(extraTop + geometry.extraHeight)});
        CreateControl(&extras, &place);
        if (const StatusCode code = extras.CursorToParent(); code != kStatusOk) return code;
    }
    return kStatusOk;
}

}  // namespace mv
