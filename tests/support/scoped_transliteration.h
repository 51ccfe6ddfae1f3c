#pragma once

#include <string>
#include <string_view>

#include "ui/lang/lang_manager.h"

namespace mv::test {

// A letter that no shipped language pack transliterates. The manager keeps its table for the
// whole process, across unloads: a test's replacement of this letter is the only one whatever
// packs the tests before it loaded.
inline constexpr char16_t kLetterNoPackTransliterates = u'\uA656';

// Gives a letter a replacement in the language manager's table for the life of the object, and
// then the one it had before.
class ScopedTransliteration {
public:
    ScopedTransliteration(char16_t letter, std::u16string replacement) : letter_(letter) {
        LangManager::Instance().Transliterate(std::u16string_view(&letter_, 1), before_,
                                              std::u16string::npos);
        LangManager::Instance().SetTransliteration(letter_, std::move(replacement));
    }
    ~ScopedTransliteration() { LangManager::Instance().SetTransliteration(letter_, before_); }
    ScopedTransliteration(const ScopedTransliteration&) = delete;
    ScopedTransliteration& operator=(const ScopedTransliteration&) = delete;

private:
    char16_t letter_;
    std::u16string before_;
};

}  // namespace mv::test
