#pragma once

#include <string>
#include <string_view>

namespace mv {

// A value of the program file's version resource: "FileVersion" gives "2.5.0.N", N the build
// number the build was configured with; any other name gives an empty text, as a value the
// resource does not hold.
std::u16string GetFileVersionString(std::u16string_view name);

}  // namespace mv
