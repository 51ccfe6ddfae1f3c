#pragma once

#include <stdexcept>

namespace mv::mapmaker {

// Why a map could not be made: an input that cannot be read, data that no cell can hold, an
// archive that cannot be written. The message is one line.
class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mv::mapmaker
