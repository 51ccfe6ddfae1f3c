#pragma once

#include <optional>

#include "platform/int_types.h"
#include "platform/widgets/menu.h"

namespace mv {

// The menu resources: the main menu of the command bar and the map popup menu that the right
// key opens in menu mode, each in English and in Russian.
inline constexpr u32 kMainMenu = 128;
inline constexpr u32 kMainMenuRussian = 139;
inline constexpr u32 kMapMenu = 209;
inline constexpr u32 kMapMenuRussian = 210;

// The menu resource `id`; none for an id no menu has.
std::optional<platform::Menu> LoadMenuResource(u32 id);

}  // namespace mv
