#pragma once

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "search/content_enumerator.h"
#include "search/search_host.h"
#include "support/list_map.h"
#include "support/test_numbers.h"

namespace mv::test {

// The list map whose context the search host points to while it is open.
class SearchMap : public ListMap {
public:
    ~SearchMap() {
        SearchHost::Instance().SetContext(nullptr);
        SearchHost::Instance().SetCodePage(0);
    }

    void Open(const std::vector<std::pair<std::string, std::string>>& lists = {},
              const std::map<u32, std::vector<u8>>& addresses = {}) {
        if (!ListMap::Open(lists, addresses)) return;
        SearchHost::Instance().SetContext(&context);
        SearchHost::Instance().SetCodePage(1252);
    }
};

}  // namespace mv::test
