#include "ui/xml/xml_path.h"

#include <new>

namespace mv {

StatusCode SplitPath(std::u16string_view text, std::u16string_view separator,
                     std::vector<std::u16string_view>* list) {
    if (list == nullptr) return kStatusNoPointer;
    list->clear();
    if (separator.empty()) return kStatusInvalidArgument;
    try {
        for (std::size_t found; (found = text.find(separator)) != std::u16string_view::npos;) {
            list->push_back(text.substr(0, found));
            text.remove_prefix(found + separator.size());
        }
        list->push_back(text);
        return kStatusOk;
    } catch (const std::bad_alloc&) {
        list->clear();
        return kStatusOutOfMemory;
    }
}

}  // namespace mv
