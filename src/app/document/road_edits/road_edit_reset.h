#pragma once

#include "app/document/document_context.h"

namespace mv {

// The routing chart's speed, no-turn and one-way edit tables emptied and the map's correction
// files applied again: the roads as the files leave them, edits not yet saved gone.
void RestoreFiledRoadEdits(DocumentContext& context);

}  // namespace mv
