#include "app/shell/file_version.h"

#include "app/shell/file_version_value.h"

namespace mv {

std::u16string GetFileVersionString(std::u16string_view name) {
    return name == u"FileVersion" ? std::u16string(kFileVersion) : std::u16string();
}

}  // namespace mv
