// Random and mutated layers files read as the program reads them: every item has a name of 1 to
// 63 bytes without a line break, and finding and setting the masks of maps, named in the file's
// own names too, stays inside the list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/document/files/layers_file.h"
#include "platform/text/code_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv;
    LayersList list;
    const i32 count = list.ReadText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (count < 0 || static_cast<std::size_t>(count) != list.Items().size()) std::abort();
    for (const LayersListItem& item : list.Items()) {
        if (item.name.empty() || item.name.size() > LayersList::kLongestName ||
            item.name.find('\n') != std::string::npos) {
            std::abort();
        }
    }
    const std::u16string first =
        list.Items().empty() ? u"region.qmf" : CodePageToUtf16(0, list.Items()[0].name);
    for (const std::u16string& path : {u"\\Maps\\" + first, std::u16string(u"/maps/REGION.QMF")}) {
        const i32 found = list.Find(path);
        if (found < -1 || found >= static_cast<i32>(list.Items().size())) std::abort();
        const std::size_t before = list.Items().size();
        list.Set(path, 5);
        if (list.Items().size() > before + 1 || (found >= 0 && list.Items().size() != before))
            std::abort();
    }
    return 0;
}
