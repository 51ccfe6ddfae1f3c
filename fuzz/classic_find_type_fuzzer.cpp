// The older edition's restore of Find's last search, over arbitrary UTF-16 values as the shared
// settings file may hold them: the kind is the text before the first bar and holds none, and the
// query is always the end of the kept text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "classic/find/find_type.h"
#include "utf16_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv;
    const std::u16string kept = Utf16Text(data, size);
    const classic::FindTypeRestore restore = classic::ParseFindType(kept);
    if (!restore.kind) {
        if (!kept.empty() && kept != classic::kFindTypeBookmarks) std::abort();
        if (!restore.query.empty()) std::abort();
        return 0;
    }
    if (restore.kind->find(u'|') != std::u16string::npos || !kept.starts_with(*restore.kind))
        std::abort();
    if (!kept.ends_with(restore.query) || restore.query.size() >= kept.size()) std::abort();
    return 0;
}
