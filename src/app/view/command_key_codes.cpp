#include "app/view/command_key_codes.h"

#include <algorithm>

#include "app/view/key_operation_names.h"

namespace mv {

CommandKeyCodes::CommandKeyCodes(const KeyCodes& keys) {
    KeyCodes copy = keys;
    const std::array<u32*, kCount> table = KeyTable(copy);
    std::transform(table.begin(), table.end(), codes_.begin(),
                   [](const u32* code) { return *code; });
}

std::optional<KeyOperation> CommandKeyCodes::Find(u32 code) const {
    if (code == 0) return std::nullopt;
    const auto found = std::find(codes_.begin(), codes_.end(), code);
    if (found == codes_.end()) return std::nullopt;
    return static_cast<KeyOperation>(found - codes_.begin());
}

}  // namespace mv
