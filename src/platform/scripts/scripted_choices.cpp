#include "platform/scripts/scripted_choices.h"

#include <deque>

namespace mv::platform {
namespace {

std::deque<std::optional<u32>>& MenuPicks() {
    static std::deque<std::optional<u32>> picks;
    return picks;
}

std::deque<std::optional<std::string>>& CommandMenuChoices() {
    static std::deque<std::optional<std::string>> choices;
    return choices;
}

template <typename Queue>
std::optional<typename Queue::value_type> TakeOldest(Queue& queue) {
    if (queue.empty()) return std::nullopt;
    typename Queue::value_type oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

}  // namespace

void QueueMenuPick(std::optional<u32> command) {
    MenuPicks().push_back(command);
}

std::optional<std::optional<u32>> TakeMenuPick() {
    return TakeOldest(MenuPicks());
}

void QueueCommandMenuChoice(std::optional<std::string> keyword) {
    CommandMenuChoices().push_back(std::move(keyword));
}

std::optional<std::optional<std::string>> TakeCommandMenuChoice() {
    return TakeOldest(CommandMenuChoices());
}

void ClearScriptedChoices() {
    MenuPicks().clear();
    CommandMenuChoices().clear();
}

}  // namespace mv::platform
