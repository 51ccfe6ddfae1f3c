#pragma once

#include <optional>

#include "platform/int_types.h"
#include "platform/widgets/menus/menu.h"

namespace mv {

// The menu resources: the main menu of the command bar, the map popup menu that the right key
// opens in menu mode and the context menu's parts, each in English and in Russian.
inline constexpr u32 kMainMenu = 128;
inline constexpr u32 kMainMenuRussian = 139;
inline constexpr u32 kMapMenu = 209;
inline constexpr u32 kMapMenuRussian = 210;
// The context menu of a tapped point, and the road edits' popups merged on top of it.
inline constexpr u32 kPointMenuEnglish = 199;
inline constexpr u32 kNoTurnMenuEnglish = 200;
inline constexpr u32 kSpeedMenuEnglish = 201;
inline constexpr u32 kOneWayMenuEnglish = 202;
inline constexpr u32 kPointMenuRussian = 203;
inline constexpr u32 kNoTurnMenuRussian = 204;
inline constexpr u32 kSpeedMenuRussian = 205;
inline constexpr u32 kOneWayMenuRussian = 206;
inline constexpr u32 kSplitMenuEnglish = 32857;
inline constexpr u32 kSplitMenuRussian = 32858;
inline constexpr u32 kFullScreenMenuEnglish = 32869;
inline constexpr u32 kFullScreenMenuRussian = 32870;

// The menu resource `id`; none for an id no menu has.
std::optional<platform::Menu> LoadMenuResource(u32 id);

}  // namespace mv
