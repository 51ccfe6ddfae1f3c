#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mv::classic {

// Where the older edition's symbol font files lie: the program folder when it holds them, else
// the folder of the program (the first file found decides), and the files found in neither.
struct SymbolFontFiles {
    std::filesystem::path folder;
    std::vector<std::u16string> missing;
};
SymbolFontFiles FindSymbolFontFiles();

}  // namespace mv::classic
