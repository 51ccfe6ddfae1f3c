#include "platform/widgets/menus/menu_command_states.h"

namespace mv::platform {

void ApplyCommandStates(Menu& menu, const CommandStateQuery& query) {
    if (!query) return;
    for (std::size_t i = 0; i < menu.Count(); ++i) {
        MenuItem& item = menu.Item(i);
        if (item.kind != MenuItemKind::kCommand) continue;
        const std::optional<CommandState> state = query(item.id);
        item.grayed = !state || !state->enabled;
        if (state && state->checked) item.checked = *state->checked;
    }
}

}  // namespace mv::platform
