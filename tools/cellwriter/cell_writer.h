#pragma once

#include <filesystem>
#include <vector>

#include "cellwriter/cell_contents.h"
#include "platform/int_types.h"

namespace mv::cellwriter {

// The body size: the bytes that the pools and tables of the cell take in memory, which is the
// key that masks the counts of the file. Computed in 64 bits so that a cell too big for the
// format's 24 bits shows as such.
u64 ComputeBodySize(const CellContents& cell);

// The bytes of the cell file. Throws std::length_error for contents the format cannot hold (a
// body size of 2^24 or more, an object of 2^14 attributes or more) and std::invalid_argument for
// an object's count flags above 3.
std::vector<u8> WriteCell(const CellContents& cell);

// Writes the cell file so that a failure leaves any earlier file at `path` as it was; false when
// it could not be written.
bool WriteCellFile(const std::filesystem::path& path, const CellContents& cell);

}  // namespace mv::cellwriter
