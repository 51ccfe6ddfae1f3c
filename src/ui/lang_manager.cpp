#include "ui/lang_manager.h"

namespace mv {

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

}  // namespace mv
