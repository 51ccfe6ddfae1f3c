#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mv::tool {

// The recorded texts of the voice prompt words, by word in lower case: English, Russian. Read
// from the shipped table `name` (platform::FindShippedFile); empty without it.
using PromptTexts = std::map<std::string, std::pair<std::string, std::string>>;
PromptTexts ReadPromptTexts(std::string_view name = "Voice/prompts.tsv");

// Words of a voice prompt as played: each word and whether more follow.
using SaidWords = std::vector<std::pair<std::string, bool>>;

// "WORDS\tEN\tRU" of a prompt: the words as "Word/1 Word/0", then their English and Russian
// texts ("?" for a word without one).
std::string FormatPrompt(const SaidWords& said, const PromptTexts& texts);

}  // namespace mv::tool
