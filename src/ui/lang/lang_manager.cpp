#include "ui/lang/lang_manager.h"

#include <algorithm>

#include "ui/lang/pack_contribution.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

// Runs the readers in turn over `document` into one contribution: 0, or the first failing code.
template <typename... Readers>
StatusCode ReadParts(TinyXMLDocument& document, PackContribution& contribution,
                     Readers... readers) {
    StatusCode code = kStatusOk;
    ((code = code == kStatusOk ? readers(document, contribution) : code), ...);
    return code;
}

}  // namespace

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

u32 LangManager::SetLanguage(u32 language) {
    return std::exchange(language_, language);
}

std::u16string_view LangManager::Translate(std::u16string_view text, u32 language) const {
    if (text.empty() || text.front() != u'@') return text;
    const std::u16string_view key = text.substr(1);
    auto table = stringTables_.find(language != 0 ? language : language_);
    if (table == stringTables_.end()) table = stringTables_.find(0);
    if (table == stringTables_.end()) return key;
    const auto found = table->second.find(key);
    if (found == table->second.end() || found->second.empty()) return key;
    return found->second;
}

TinyXMLDocument* LangManager::FindDocument(std::u16string_view kind,
                                           std::u16string_view name) const {
    if (kind.empty() || name.empty()) return nullptr;
    const auto named = elementIndex_.find(kind);
    if (named == elementIndex_.end()) return nullptr;
    const auto found = named->second.find(name);
    return found != named->second.end() ? found->second : nullptr;
}

const std::filesystem::path* LangManager::DocumentPath(const TinyXMLDocument* document) const {
    for (const LoadedDocument& loaded : documents_) {
        if (loaded.document.get() == document) return &loaded.path;
    }
    return nullptr;
}

StatusCode LangManager::LoadPackFile(const std::filesystem::path& path) {
    try {
        documents_.reserve(documents_.size() + 1);
        auto document = std::make_unique<TinyXMLDocument>();
        if (const StatusCode code = document->Load(path.u16string()); code != kStatusOk)
            return code;
        if (const StatusCode code = LoadDocument(document.get()); code != kStatusOk) return code;
        documents_.push_back({std::move(document), path});
        return kStatusOk;
    } catch (const std::bad_alloc&) {
        return kStatusOutOfMemory;
    }
}

StatusCode LangManager::LoadDocument(TinyXMLDocument* document) {
    if (document == nullptr) return kStatusNoPointer;
    try {
        PackContribution contribution;
        StatusCode code =
            ReadParts(*document, contribution, ReadStringTable, ReadLangLists, ReadTranslit);
        if (code == kStatusOk && keyMapBuilder_) {
            // The key map learns the keyboards of this document whose layouts this document
            // itself lists, so it looks at them before they are taken in.
            pending_ = &contribution;
            code = keyMapBuilder_(document);
            pending_ = nullptr;
        }
        if (code == kStatusOk) code = ReadElementIndex(*document, contribution);
        if (code != kStatusOk) return code;
        return Commit(contribution, document);
    } catch (const std::bad_alloc&) {
        pending_ = nullptr;
        return kStatusOutOfMemory;
    }
}

StatusCode LangManager::LoadStringTable(TinyXMLDocument* document) {
    if (document == nullptr) return kStatusNoPointer;
    PackContribution contribution;
    const StatusCode code = ReadStringTable(*document, contribution);
    return code != kStatusOk ? code : Commit(contribution, document);
}

StatusCode LangManager::LoadLangList(TinyXMLDocument* document) {
    if (document == nullptr) return kStatusNoPointer;
    PackContribution contribution;
    const StatusCode code = ReadLangLists(*document, contribution);
    return code != kStatusOk ? code : Commit(contribution, document);
}

StatusCode LangManager::LoadTranslit(TinyXMLDocument* document) {
    if (document == nullptr) return kStatusNoPointer;
    PackContribution contribution;
    const StatusCode code = ReadTranslit(*document, contribution);
    return code != kStatusOk ? code : Commit(contribution, document);
}

StatusCode LangManager::Commit(PackContribution& contribution, TinyXMLDocument* document) {
    try {
        for (PackContribution::Text& text : contribution.strings) {
            StringTable& table =
                stringTables_.try_emplace(text.language, StringTable{MV_ALLOC_TAG}).first->second;
            table.insert_or_assign(std::move(text.key), std::move(text.value));
        }
        for (PackContribution::Layout& entry : contribution.layouts) {
            layoutLists_.try_emplace(std::move(entry.list), LayoutList{MV_ALLOC_TAG})
                .first->second.push_back(std::move(entry.layout));
        }
        for (auto& [from, to] : contribution.transliteration)
            transliteration_.insert_or_assign(from, std::move(to));
        for (PackContribution::IndexEntry& entry : contribution.index) {
            NamedDocuments& named =
                elementIndex_.try_emplace(std::move(entry.kind), NamedDocuments{MV_ALLOC_TAG})
                    .first->second;
            named.insert_or_assign(std::move(entry.name), document);
        }
        return kStatusOk;
    } catch (const std::bad_alloc&) {
        ForgetDocument(document);
        return kStatusOutOfMemory;
    }
}

void LangManager::ForgetDocument(const TinyXMLDocument* document) {
    for (auto& [kind, named] : elementIndex_)
        std::erase_if(named, [&](const auto& entry) { return entry.second == document; });
}

void LangManager::Unload() {
    stringTables_.clear();
    layoutLists_.clear();
    language_ = 0;
    elementIndex_.clear();
    documents_.clear();
}

}  // namespace mv
