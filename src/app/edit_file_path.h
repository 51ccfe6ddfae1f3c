#pragma once

#include <string>
#include <string_view>

namespace mv {

// The correction file `name` ("user.upd", "prod.upd") of the map at `path`: the path up to and
// including the last dot of its file name, then `name`; a file name without a dot gets one.
std::u16string EditFilePath(std::u16string_view path, std::u16string_view name);

}  // namespace mv
