#pragma once

#include <atomic>
#include <string_view>

#include "core/map/context/map_catalog.h"
#include "platform/widgets/dialogs/dialog_box.h"

namespace mv {

// The controls the View page of either edition shares, and the older Control page's language.

// The language list `id` ("System", "Russian", "English") on the stored Language setting: 1 for
// 1251, 2 for 1252, else 0. Its OK stores the code page chosen when it is not the one in use.
void InitLanguageList(platform::Dialog& page, u32 id);
void ApplyLanguageList(platform::Dialog& page, u32 id);

// The layer list: "<Select Layer to Turn On/Off...>" selected, then each layer of `catalog`
// (hidden ones with the off suffix and negative data) in a group named after the map; list and
// group disabled without layers. A layer chosen flips its suffix and the sign of its data.
void FillLayerList(platform::Dialog& page, const MapCatalog& catalog);
bool HandleLayerCommand(platform::Dialog& page, u32 command);
// OK: when the hidden layers changed, the map's visibility and the map's entry of the layers file
// follow, and `redraw` is set. False when the layers file could not be written.
bool ApplyLayerList(platform::Dialog& page, MapCatalog& catalog, std::u16string_view documentPath,
                    std::atomic<bool>& redraw);

// The scale list ("None", "Linear", "Numeric") on `showScale`.
void InitScaleList(platform::Dialog& page, i32 showScale);

}  // namespace mv
