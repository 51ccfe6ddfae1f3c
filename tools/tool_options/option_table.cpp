#include "option_table.h"

#include <algorithm>

namespace mv::tool {
namespace {

// The words an option's value takes, as many as its placeholder names ("KIND NAME": two).
std::size_t ValueWords(std::string_view value) {
    if (value.empty()) return 0;
    return 1 + static_cast<std::size_t>(std::count(value.begin(), value.end(), ' '));
}

}  // namespace

Option Switch(std::string_view name, std::string_view meaning, bool& on) {
    return {name, {}, meaning, [&on](std::span<const std::string_view>) { on = true; }};
}

Option Switch(std::string_view name, std::string_view meaning, std::function<void()> act) {
    return {
        name, {}, meaning, [act = std::move(act)](std::span<const std::string_view>) { act(); }};
}

Option Valued(std::string_view name, std::string_view value, std::string_view meaning,
              std::function<void(std::string_view)> take) {
    return {
        name, value, meaning,
        [take = std::move(take)](std::span<const std::string_view> values) { take(values[0]); }};
}

Option Valued(std::string_view name, std::string_view value, std::string_view meaning,
              std::string& text) {
    return Valued(name, value, meaning, [&text](std::string_view word) { text = word; });
}

Option Operand(std::string_view name, std::string_view meaning) {
    return {name, {}, meaning, {}};
}

OptionTable Joined(std::initializer_list<OptionTable> groups) {
    OptionTable joined;
    for (const OptionTable& group : groups)
        joined.insert(joined.end(), group.begin(), group.end());
    return joined;
}

void ReadOptions(Arguments& args, const OptionTable& table,
                 const std::function<void(std::string_view word)>& positional) {
    if (args.HelpAsked()) throw OptionHelp{table};
    while (!args.Done()) {
        const std::string_view word = args.Take();
        const auto option = std::find_if(table.begin(), table.end(),
                                         [&](const Option& o) { return o.name == word; });
        if (option != table.end()) {
            std::vector<std::string_view> values;
            for (std::size_t n = ValueWords(option->value); n > 0; --n)
                values.push_back(args.TakeValue(word));
            option->take(values);
        } else if (word.starts_with("--")) {
            ThrowUnknownOption(word);
        } else {
            positional(word);
        }
    }
}

std::function<void(std::string_view word)> KeepWords(std::vector<std::string>& words,
                                                     std::size_t most) {
    return [&words, most](std::string_view word) {
        if (words.size() >= most) ThrowUnexpected(word);
        words.emplace_back(word);
    };
}

std::string OptionLines(std::span<const Option> options) {
    // The meanings start in one column, unless a name and value would push it too far.
    constexpr std::size_t kWidest = 30;
    const auto head = [](const Option& option) {
        return std::string(option.name) +
               (option.value.empty() ? "" : " " + std::string(option.value));
    };
    std::size_t column = 0;
    for (const Option& option : options) {
        const std::size_t width = head(option).size();
        if (width <= kWidest) column = std::max(column, width);
    }
    const std::string indent(column + 4, ' ');
    std::string lines;
    for (const Option& option : options) {
        std::string line = "  " + head(option);
        // A head too long for the column has its meaning on the next line, in the column.
        if (line.size() > column + 2) line += "\n" + indent.substr(2);
        line.resize(std::max(line.size(), column + 2), ' ');
        lines += line + "  " + std::string(option.meaning) + "\n";
    }
    return lines;
}

}  // namespace mv::tool
