#include "ui/lang_manager.h"

#include <algorithm>

#include "platform/program_folder.h"
#include "platform/text.h"
#include "platform/text_case.h"
#include "ui/child_walk.h"
#include "ui/saved_cursor.h"
#include "ui/tiny_xml_document.h"

namespace mv {

LangManager::LangManager() = default;
LangManager::~LangManager() = default;

LangManager& LangManager::Instance() {
    static LangManager manager;
    return manager;
}

bool LangManager::Transliterate(std::u16string_view text, std::u16string& out,
                                std::size_t capacity) const {
    out.clear();
    for (char16_t c : text) {
        const auto found = transliteration_.find(c);
        const std::u16string_view piece = found != transliteration_.end()
                                              ? std::u16string_view(found->second)
                                              : std::u16string_view(&c, 1);
        if (out.size() + piece.size() > capacity) return false;
        out += piece;
    }
    return true;
}

void LangManager::SetTransliteration(char16_t from, std::u16string to) {
    transliteration_[from] = std::move(to);
}

StatusCode LangManager::LoadPackFile(const std::filesystem::path& path) {
    auto document = std::make_unique<TinyXMLDocument>();
    if (const StatusCode code = document->Load(path.u16string()); code != kStatusOk) return code;
    if (const StatusCode code = LoadDocument(document.get()); code != kStatusOk) return code;
    documents_.push_back(std::move(document));
    return kStatusOk;
}

StatusCode LangManager::LoadDocument(TinyXMLDocument* document) {
    if (const StatusCode code = LoadLangList(document); code != kStatusOk) return code;
    if (const StatusCode code = LoadTranslit(document); code != kStatusOk) return code;
    if (keyMapBuilder_) return keyMapBuilder_(document);
    return kStatusOk;
}

StatusCode LangManager::LoadLangList(TinyXMLDocument* document) {
    if (document == nullptr) return kStatusNoPointer;
    return ReadWithSavedCursor(*document, [&] {
        const StatusCode code = document->CursorToRoot();
        if (code != kStatusOk) return code;
        return ForEachChild(*document, u"langlist", [&] {
            std::u16string listName(document->GetAttribute(u"name", u""));
            platform::LowerCaseInPlace(listName);
            LayoutList& layouts =
                layoutLists_.try_emplace(std::move(listName), LayoutList{MV_ALLOC_TAG})
                    .first->second;
            return ForEachChild(*document, u"lang", [&] {
                KeyboardLayout& layout = layouts.emplace_back();
                document->FillAttributes(layout.properties);
                layout.id = layout.properties.GetInt(u"id", 0);
                return kStatusOk;
            });
        });
    });
}

StatusCode LangManager::LoadTranslit(TinyXMLDocument* document) {
    if (document == nullptr) return kStatusNoPointer;
    return ReadWithSavedCursor(*document, [&] {
        const StatusCode code = document->EnterPath(u"\\\\translit", 0);
        // A document without a table has nothing to give.
        if (code == kStatusNotFound) return kStatusOk;
        if (code != kStatusOk) return code;
        return ForEachChild(*document, u"item", [&] {
            PropertyBag& attributes = document->GetAttributes();
            const std::u16string name(attributes.GetString(u"name", u""));
            std::u16string value(attributes.GetString(u"value", u""));
            transliteration_[name.empty() ? u'\0' : name.front()] = std::move(value);
            return kStatusOk;
        });
    });
}

PropertyBag* LangManager::FindLayout(std::u16string_view name) {
    for (auto& [listName, layouts] : layoutLists_) {
        for (KeyboardLayout& layout : layouts) {
            const XmlString* kbd = layout.properties.Find(u"kbd");
            if (kbd != nullptr && platform::EqualIgnoringCase(*kbd, name))
                return &layout.properties;
        }
    }
    return nullptr;
}

void LangManager::ScanLangPacks() {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& pack :
         std::filesystem::directory_iterator(platform::ProgramFolder() / "LangPack", error)) {
        if (!pack.is_directory(error) || pack.path().filename().string().starts_with('.')) continue;
        for (const auto& file : std::filesystem::directory_iterator(pack.path(), error)) {
            const std::u16string extension =
                platform::Utf8ToUtf16(file.path().extension().string());
            if (file.is_regular_file(error) && platform::EqualIgnoringCase(extension, u".xml"))
                files.push_back(file.path());
        }
    }
    std::sort(files.begin(), files.end());
    // A pack file that does not load is simply missing.
    for (const std::filesystem::path& file : files)
        LoadPackFile(file);
}

void LangManager::Unload() {
    layoutLists_.clear();
    documents_.clear();
}

}  // namespace mv
