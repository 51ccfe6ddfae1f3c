#include "ui/lang/pack_contribution.h"

#include "platform/text/text_case.h"
#include "ui/xml/child_walk.h"
#include "ui/xml/saved_cursor.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

// The first child `name` of the root, read by `read`; a document without one gives nothing.
template <typename Read>
StatusCode ReadFirstRootChild(TinyXMLDocument& document, std::u16string_view path, Read&& read) {
    return ReadWithSavedCursor(document, [&] {
        const StatusCode code = document.EnterPath(path, 0);
        if (code == kStatusNotFound) return kStatusOk;
        if (code != kStatusOk) return code;
        return read();
    });
}

}  // namespace

StatusCode ReadStringTable(TinyXMLDocument& document, PackContribution& contribution) {
    return ReadFirstRootChild(document, u"\\\\stringtable", [&] {
        return ForEachChild(document, u"table", [&] {
            // The device reads the id with the C library's decimal reader, whatever the locale.
            const u32 language = static_cast<u32>(document.GetAttributes().GetInt(u"langid", 0));
            return ForEachChild(document, u"string", [&] {
                PropertyBag& attributes = document.GetAttributes();
                PackContribution::Text text{language, attributes.GetString(u"name", u""), {}};
                text.value = attributes.GetString(u"value", u"");
                contribution.strings.push_back(std::move(text));
                return kStatusOk;
            });
        });
    });
}

StatusCode ReadLangLists(TinyXMLDocument& document, PackContribution& contribution) {
    return ReadWithSavedCursor(document, [&] {
        const StatusCode code = document.CursorToRoot();
        if (code != kStatusOk) return code;
        return ForEachChild(document, u"langlist", [&] {
            std::u16string listName(document.GetAttribute(u"name", u""));
            platform::LowerCaseInPlace(listName);
            return ForEachChild(document, u"lang", [&] {
                PackContribution::Layout& entry = contribution.layouts.emplace_back();
                entry.list = listName;
                document.FillAttributes(entry.layout.properties);
                entry.layout.id = entry.layout.properties.GetInt(u"id", 0);
                return kStatusOk;
            });
        });
    });
}

StatusCode ReadTranslit(TinyXMLDocument& document, PackContribution& contribution) {
    return ReadFirstRootChild(document, u"\\\\translit", [&] {
        return ForEachChild(document, u"item", [&] {
            PropertyBag& attributes = document.GetAttributes();
            const std::u16string name(attributes.GetString(u"name", u""));
            // An empty name gives the key 0, which no text reaches.
            contribution.transliteration.emplace_back(name.empty() ? u'\0' : name.front(),
                                                      attributes.GetString(u"value", u""));
            return kStatusOk;
        });
    });
}

StatusCode ReadElementIndex(TinyXMLDocument& document, PackContribution& contribution) {
    return ReadWithSavedCursor(document, [&] {
        for (const std::u16string_view kind : kIndexedElementKinds) {
            StatusCode code = document.CursorToRoot();
            if (code == kStatusOk) {
                code = ForEachChild(document, kind, [&] {
                    const std::u16string name(document.GetAttribute(u"name", u""));
                    if (!name.empty()) contribution.index.push_back({std::u16string(kind), name});
                    return kStatusOk;
                });
            }
            if (code != kStatusOk) return code;
        }
        return kStatusOk;
    });
}

}  // namespace mv
