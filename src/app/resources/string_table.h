#pragma once

#include <optional>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

// Ids of the shell's string table. Each text has an English and a Russian entry; the Russian
// id is the English id + 1 except where a pair below says otherwise.
struct StringPair {
    u32 english;
    u32 russian;
};

inline constexpr StringPair kIdsIndexing{135, 138};
inline constexpr StringPair kIdsSeeking{137, 140};
inline constexpr StringPair kIdsCannotFindRoute{141, 142};
inline constexpr StringPair kIdsCannotOpenComPort{143, 144};
inline constexpr StringPair kIdsSaveTraffic{145, 146};
inline constexpr StringPair kIdsResetTraffic{147, 148};
inline constexpr StringPair kIdsMovingLeft{149, 150};
inline constexpr StringPair kIdsMovingUp{151, 152};
inline constexpr StringPair kIdsMovingRight{153, 154};
inline constexpr StringPair kIdsMovingDown{155, 156};
inline constexpr StringPair kIdsStepBack{157, 158};
inline constexpr StringPair kIdsZoomingIn{159, 160};
inline constexpr StringPair kIdsZoomingOut{161, 162};
inline constexpr StringPair kIdsMoving{163, 164};
inline constexpr StringPair kIdsScaling{165, 166};
// "Cannot save <%s>", the file's path in place of %s.
inline constexpr StringPair kIdsCannotSave{32847, 32849};
// Find's question when a start or finish it found is an area, not a point.
inline constexpr StringPair kIdsAmbiguousResults{32850, 32851};

// The id of the pair in the user interface's language.
u32 LocalisedId(StringPair pair);

// The text of string `id`; none for an id the table does not hold.
std::optional<std::u16string_view> LoadResourceString(u32 id);

}  // namespace mv
