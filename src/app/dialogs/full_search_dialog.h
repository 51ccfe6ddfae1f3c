#pragma once

#include <string>

#include "search/full_search_result.h"

namespace mv {

class MaravelDoc;
namespace platform {
class Display;
}

// Runs the full search over `display` for the document and traces what it ended with:
// "search result KIND LAT1 LON1 LAT2 LON2 "NAME" marks N" (degrees; N the marks on the map).
FullSearchResult RunFullSearchDialog(platform::Display& display, MaravelDoc& doc, bool fastInput);

// The trace line of a search's end, with `marks` marks on the map.
std::string SearchResultTraceLine(const FullSearchResult& result, std::size_t marks);

}  // namespace mv
