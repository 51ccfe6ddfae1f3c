#pragma once

#include <string>
#include <string_view>

namespace mv {

// `name` as a generated menu writes it into an item's "name", which is read back with its
// backslash escapes removed: every backslash doubled, so that the control's name is `name`.
std::u16string EscapeMenuName(std::u16string_view name);

}  // namespace mv
