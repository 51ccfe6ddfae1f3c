#pragma once

#include <string_view>

namespace mv {

class MapCatalog;

// What both editions' documents do with a map document just loaded: read the list files beside
// it into its list records and show or hide its layers as the layers file keeps them, tracing
// the layers hidden then.
void ApplyListsAndLayers(MapCatalog& catalog, std::u16string_view documentPath);

}  // namespace mv
