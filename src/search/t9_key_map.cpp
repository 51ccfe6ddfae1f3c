#include "search/t9_key_map.h"

#include "platform/text/text_case.h"
#include "ui/lang/lang_manager.h"
#include "ui/xml/child_walk.h"
#include "ui/xml/saved_cursor.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {

T9KeyMap& GetT9KeyMap() {
    static T9KeyMap map;
    return map;
}

void ConnectT9KeyMap() {
    LangManager::Instance().SetKeyMapBuilder(
        [](TinyXMLDocument* document) { return GetT9KeyMap().Build(document); });
}

StatusCode T9KeyMap::BuildMenuKeys(TinyXMLDocument& document) {
    return ReadWithSavedCursor(document, [&] {
        const StatusCode code = document.EnterPath(u"items", 0);
        if (code != kStatusOk) return code;
        return ForEachChild(document, u"item", [&] {
            const std::u16string name(document.GetAttribute(u"name", u""));
            if (!name.empty()) {
                const char16_t key = platform::LowerCaseUnit(name.front());
                for (char16_t character : name)
                    keys_[character] = key;
            }
            return kStatusOk;
        });
    });
}

StatusCode T9KeyMap::Build(TinyXMLDocument* document) {
    if (document == nullptr) return kStatusNoPointer;
    return ReadWithSavedCursor(*document, [&] {
        const StatusCode code = document->CursorToRoot();
        if (code != kStatusOk) return code;
        return ForEachChild(*document, u"menu", [&] {
            const std::u16string type(document->GetAttribute(u"type", u""));
            const std::u16string name(document->GetAttribute(u"name", u""));
            if (LangManager::Instance().HasLayout(name) &&
                platform::EqualIgnoringCase(type, u"kbd")) {
                // A keyboard whose items cannot be read keeps what it gave; the next one is
                // tried.
                BuildMenuKeys(*document);
            }
            return kStatusOk;
        });
    });
}

void T9KeyMap::ConvertInPlace(std::span<char16_t> text) const {
    for (char16_t& character : text) {
        if (const auto found = keys_.find(character); found != keys_.end())
            character = found->second;
    }
}

std::u16string_view T9KeyMap::Convert(std::u16string_view text) {
    buffer_.assign(text);
    ConvertInPlace(buffer_);
    return buffer_;
}

}  // namespace mv
