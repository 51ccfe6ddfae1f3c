#pragma once

#include <string_view>

#include "platform/int_types.h"
#include "platform/widgets/controls/dialog_template.h"

namespace mv::classic {

// The controls of Find.
namespace find_dialog {
inline constexpr u32 kQuery = 1002;
inline constexpr u32 kType = 1003;
inline constexpr u32 kResults = 1004;
inline constexpr u32 kHouse = 1019;
inline constexpr u32 kAction = 1020;
inline constexpr u32 kHouseGroup = 1043;
}  // namespace find_dialog

inline constexpr u32 kEnglishFindTemplateId = 132;
inline constexpr u32 kRussianFindTemplateId = 141;

// Find's templates: 132 English, 141 Russian, the same controls in the same places.
extern const platform::DialogTemplate kEnglishFindTemplate;
extern const platform::DialogTemplate kRussianFindTemplate;

// Template `id`: 141 the Russian one, any other the English one.
const platform::DialogTemplate& FindTemplate(u32 id);

// The items of the action box, as the templates start it, in the order of their numbers.
inline constexpr i32 kFindActionCount = 5;
std::u16string_view FindActionItem(i32 action, bool russian);

}  // namespace mv::classic
