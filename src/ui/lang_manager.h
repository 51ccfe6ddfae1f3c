#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace mv {

// The language manager: the texts, keyboard layouts and transliteration of the language packs.
// One for the whole program.
class LangManager {
public:
    static LangManager& Instance();

    // Writes `text` with every character of the transliteration table replaced by its
    // replacement, at most `capacity` units; false when the text does not fit.
    bool Transliterate(std::u16string_view text, std::u16string& out, std::size_t capacity) const;

    // The replacement of one character; the language packs fill the table.
    void SetTransliteration(char16_t from, std::u16string to);

private:
    std::unordered_map<char16_t, std::u16string> transliteration_;
};

}  // namespace mv
