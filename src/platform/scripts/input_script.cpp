#include "platform/scripts/input_script.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/device/device_trace.h"
#include "platform/input/key_names.h"
#include "platform/scripts/scripted_choices.h"
#include "platform/scripts/scripted_updates.h"
#include "platform/text/text.h"
#include "platform/text/text_lines.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv::platform {
namespace {

// The longest wait a line may ask for: a day.
constexpr u32 kLongestWait = 86'400'000;
// The most presses one key-down line may stand for.
constexpr u32 kMostRepeats = 10'000;
// Command ids are the low word of the command message's parameter.
constexpr u32 kLargestCommand = 0xFFFF;

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

std::string_view TrimmedScriptBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

template <typename Number>
bool ParseNumber(std::string_view text, Number low, Number high, Number& value) {
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && rest == text.data() + text.size() && value >= low &&
           value <= high;
}

// A coordinate of a stylus line; the stylus may be far outside the window, not without bound.
bool ParseCoordinate(std::string_view word, i32& value) {
    constexpr i32 kFar = 1'000'000;
    return ParseNumber(word, -kFar, kFar, value);
}

bool ParsePoint(const std::vector<std::string_view>& words, ScriptStep& step) {
    return words.size() == 3 && ParseCoordinate(words[1], step.x) &&
           ParseCoordinate(words[2], step.y);
}

// The moves of a stroke: ten even steps from its start to its end.
constexpr i32 kStrokeMoves = 10;

i32 StrokeCoordinate(i32 from, i32 to, i32 k) {
    const i64 scaled = static_cast<i64>(to - from) * k;
    const i64 half = kStrokeMoves / 2;
    // Rounded half away from zero.
    const i64 step =
        scaled >= 0 ? (scaled + half) / kStrokeMoves : -((-scaled + half) / kStrokeMoves);
    return from + static_cast<i32>(step);
}

// The rest of the line after its verb, without the blanks around it.
std::string_view RestAfterVerb(std::string_view line, std::string_view verb) {
    std::string_view rest = TrimmedScriptBlanks(line);
    rest.remove_prefix(std::min(rest.size(), verb.size()));
    return TrimmedScriptBlanks(rest);
}

bool ParseKey(std::string_view name, ScriptStep& step) {
    const std::optional<u32> code = KeyCodeOfName(name);
    if (code) step.key = *code;
    return code.has_value();
}

// The texts of "menu PATH": the rest of the line after the verb, split at '/'; none empty.
bool ParseMenuPath(std::string_view line, ScriptStep& step) {
    std::string_view rest = RestAfterVerb(line, "menu");
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view text = TrimmedScriptBlanks(rest.substr(0, slash));
        if (text.empty()) return false;
        step.menuPath.push_back(Utf8ToUtf16(text));
        if (slash == std::string_view::npos) return true;
        rest = rest.substr(slash + 1);
    }
}

bool ParseLine(std::string_view line, const std::vector<std::string_view>& words,
               ScriptStep& step) {
    using Kind = ScriptStep::Kind;
    const std::string_view verb = words[0];
    if (verb == "down" || verb == "move" || verb == "up") {
        step.kind = verb == "down" ? Kind::kDown : verb == "move" ? Kind::kMove : Kind::kUp;
        return ParsePoint(words, step);
    }
    if (verb == "key" || verb == "keyup") {
        step.kind = verb == "key" ? Kind::kKey : Kind::kKeyUp;
        return words.size() == 2 && ParseKey(words[1], step);
    }
    if (verb == "keydown") {
        step.kind = Kind::kKeyDown;
        return (words.size() == 2 || words.size() == 3) && ParseKey(words[1], step) &&
               (words.size() == 2 || ParseNumber<u32>(words[2], 1, kMostRepeats, step.repeat));
    }
    if (verb == "type") {
        step.kind = Kind::kType;
        step.text = std::string(RestAfterVerb(line, verb));
        return !step.text.empty();
    }
    if (verb == "wait") {
        step.kind = Kind::kWait;
        return words.size() == 2 && ParseNumber<u32>(words[1], 0, kLongestWait, step.ms);
    }
    if (verb == "shot") {
        step.kind = Kind::kShot;
        if (words.size() != 2) return false;
        step.file = std::string(words[1]);
        return true;
    }
    if (verb == "answer") {
        step.kind = Kind::kAnswer;
        if (words.size() == 2 && words[1] == "wait") {
            step.answer = kMessageBoxWaitForInput;
            return true;
        }
        const std::optional<i32> answer =
            words.size() == 2 ? MessageBoxAnswerOfName(words[1]) : std::nullopt;
        if (answer) step.answer = *answer;
        return answer.has_value();
    }
    if (verb == "command" || verb == "press") {
        step.kind = verb == "command" ? Kind::kCommand : Kind::kPress;
        return words.size() == 2 && ParseNumber<u32>(words[1], 0, kLargestCommand, step.command);
    }
    if (verb == "activate" || verb == "deactivate") {
        step.kind = verb == "activate" ? Kind::kActivate : Kind::kDeactivate;
        return words.size() == 1;
    }
    if (verb == "hibernate") {
        step.kind = Kind::kHibernate;
        return words.size() == 1;
    }
    if (verb == "menu") {
        step.kind = Kind::kMenu;
        return ParseMenuPath(line, step);
    }
    if (verb == "tap" || verb == "rdown" || verb == "rup") {
        step.kind = verb == "tap"     ? Kind::kTap
                    : verb == "rdown" ? Kind::kRightDown
                                      : Kind::kRightUp;
        return ParsePoint(words, step);
    }
    if (verb == "hold") {
        step.kind = Kind::kHold;
        return words.size() == 4 && ParseCoordinate(words[1], step.x) &&
               ParseCoordinate(words[2], step.y) &&
               ParseNumber<u32>(words[3], 0, kLongestWait, step.ms);
    }
    if (verb == "stroke") {
        step.kind = Kind::kStroke;
        return words.size() == 5 && ParseCoordinate(words[1], step.x) &&
               ParseCoordinate(words[2], step.y) && ParseCoordinate(words[3], step.x2) &&
               ParseCoordinate(words[4], step.y2);
    }
    if (verb == "pick") {
        step.kind = Kind::kPick;
        if (words.size() != 2) return false;
        step.none = words[1] == "none";
        return step.none || ParseNumber<u32>(words[1], 0, kLargestCommand, step.command);
    }
    if (verb == "cmdmenu") {
        step.kind = Kind::kCommandMenu;
        if (words.size() != 2) return false;
        step.none = words[1] == "-";
        step.text = std::string(words[1]);
        return true;
    }
    if (verb == "update-reply") {
        step.kind = Kind::kUpdateReply;
        if (words.size() < 2) return false;
        const auto [end, error] =
            std::from_chars(words[1].data(), words[1].data() + words[1].size(), step.result, 16);
        step.files.assign(words.begin() + 2, words.end());
        return error == std::errc() && end == words[1].data() + words[1].size();
    }
    if (verb == "update-note") {
        step.kind = Kind::kUpdateNote;
        step.text = std::string(RestAfterVerb(line, verb));
        for (std::size_t at; (at = step.text.find("\\r\\n")) != std::string::npos;)
            step.text.replace(at, 4, "\r\n");
        return true;
    }
    if (verb == "mark") {
        step.kind = Kind::kMark;
        step.text = std::string(RestAfterVerb(line, verb));
        return true;
    }
    if (const ScriptLineReader* reader = FindScriptLine(verb)) {
        step.kind = Kind::kProgram;
        std::optional<ScriptLineAction> action = (*reader)(RestAfterVerb(line, verb));
        if (action) step.action = std::move(*action);
        return action.has_value();
    }
    step.kind = Kind::kQuit;
    return verb == "quit" && words.size() == 1;
}

// Plays a script's steps one at a time, for the outermost loop and for every modal loop that
// runs while a step is handled, each taking the next step in turn.
class ScriptPlayer {
public:
    ScriptPlayer(Display& display, ScriptTime& time, std::span<const ScriptStep> steps,
                 std::string& error, const ScriptMenuPlayer& menus,
                 const ScriptStepObserver& observer)
        : display_(display),
          time_(time),
          steps_(steps),
          error_(error),
          menus_(menus),
          observer_(observer) {}

    // Plays the next step and handles the messages it brought; false, from then on, once the
    // steps end, after "quit", when the display quits or when a step failed.
    bool PlayNext() {
        if (over_ || next_ == steps_.size() || display_.QuitRequested()) {
            over_ = true;
            return false;
        }
        const ScriptStep& step = steps_[next_++];
        if (!Play(step)) {
            over_ = true;
            return false;
        }
        if (step.kind != ScriptStep::Kind::kWait) display_.PumpMessages(0);
        if (observer_ && !observer_(step)) over_ = true;
        return true;
    }
    bool Failed() const { return failed_; }

private:
    bool Fail(std::string error) {
        error_ = std::move(error);
        failed_ = true;
        return false;
    }

    // A key going down as the keyboard gives it: each press followed by the character it types.
    void PressKey(u32 key, u32 presses) {
        display_.InjectInput(Message{.kind = MessageKind::kKeyDown, .key = key, .repeat = presses});
        if (const std::optional<char16_t> typed = CharacterOfKey(key)) {
            for (u32 i = 0; i < presses; ++i)
                display_.InjectInput(Message{.kind = MessageKind::kChar, .key = *typed});
        }
    }

    // False when the script ends with this step.
    bool Play(const ScriptStep& step) {
        using Kind = ScriptStep::Kind;
        switch (step.kind) {
            case Kind::kDown:
            case Kind::kMove:
            case Kind::kUp: {
                const MessageKind kind = step.kind == Kind::kDown   ? MessageKind::kStylusDown
                                         : step.kind == Kind::kMove ? MessageKind::kStylusMove
                                                                    : MessageKind::kStylusUp;
                display_.InjectInput(Message{.kind = kind, .x = step.x, .y = step.y});
                return true;
            }
            case Kind::kKey:
                PressKey(step.key, 1);
                display_.InjectInput(Message{.kind = MessageKind::kKeyUp, .key = step.key});
                return true;
            case Kind::kKeyDown:
                PressKey(step.key, step.repeat);
                return true;
            case Kind::kType:
                for (const char16_t unit : Utf8ToUtf16(step.text))
                    display_.InjectInput(Message{.kind = MessageKind::kChar, .key = unit});
                return true;
            case Kind::kKeyUp:
                display_.InjectInput(Message{.kind = MessageKind::kKeyUp, .key = step.key});
                return true;
            case Kind::kWait: {
                std::string error;
                return time_.Wait(display_, step.ms, error) || Fail(error);
            }
            case Kind::kShot:
                return display_.GetScreen().WritePng(step.file) ||
                       Fail("cannot write " + step.file);
            case Kind::kAnswer:
                QueueMessageBoxAnswer(step.answer);
                return true;
            case Kind::kCommand:
                display_.PostMessage(kWmCommand, step.command);
                return true;
            case Kind::kPress:
                return PressDialogControl(step.command) ||
                       Fail("line " + std::to_string(step.line) + ": no control " +
                            std::to_string(step.command));
            case Kind::kActivate:
            case Kind::kDeactivate:
                display_.InjectInput(Message{.kind = MessageKind::kActivate,
                                             .wParam = step.kind == Kind::kActivate ? 1 : 0});
                return true;
            case Kind::kHibernate:
                display_.PostMessage(kWmHibernate, 0);
                return true;
            case Kind::kMenu: {
                const MenuPathResult played =
                    menus_ ? menus_(step.menuPath) : NoMenuForPath(step.menuPath);
                if (played.missing) {
                    return Fail("line " + std::to_string(step.line) + ": no menu item \"" +
                                Utf16ToUtf8(*played.missing) + "\"");
                }
                if (played.command) display_.PostMessage(kWmCommand, *played.command);
                return true;
            }
            case Kind::kTap:
                Stylus(MessageKind::kStylusDown, step.x, step.y);
                Stylus(MessageKind::kStylusUp, step.x, step.y);
                return true;
            case Kind::kHold: {
                Stylus(MessageKind::kStylusDown, step.x, step.y);
                std::string error;
                if (!time_.Wait(display_, step.ms, error)) return Fail(error);
                Stylus(MessageKind::kStylusUp, step.x, step.y);
                return true;
            }
            case Kind::kStroke:
                Stylus(MessageKind::kStylusDown, step.x, step.y);
                for (i32 k = 1; k <= kStrokeMoves; ++k) {
                    Stylus(MessageKind::kStylusMove, StrokeCoordinate(step.x, step.x2, k),
                           StrokeCoordinate(step.y, step.y2, k));
                }
                Stylus(MessageKind::kStylusUp, step.x2, step.y2);
                return true;
            case Kind::kRightDown:
            case Kind::kRightUp:
                Stylus(
                    step.kind == Kind::kRightDown ? MessageKind::kRightDown : MessageKind::kRightUp,
                    step.x, step.y);
                return true;
            case Kind::kPick:
                QueueMenuPick(step.none ? std::nullopt : std::optional<u32>(step.command));
                return true;
            case Kind::kCommandMenu:
                QueueCommandMenuChoice(step.none ? std::nullopt
                                                 : std::optional<std::string>(step.text));
                return true;
            case Kind::kMark:
                DeviceTrace("mark " + step.text);
                return true;
            case Kind::kProgram:
                if (step.action) step.action();
                if (std::optional<std::string> failure = TakeScriptLineFailure())
                    return Fail("line " + std::to_string(step.line) + ": " + *failure);
                return true;
            case Kind::kUpdateReply:
                QueueUpdateReply(ScriptedUpdateReply{
                    step.result,
                    std::vector<std::filesystem::path>(step.files.begin(), step.files.end())});
                return true;
            case Kind::kUpdateNote:
                QueueUpdateNote(Utf8ToUtf16(step.text));
                return true;
            case Kind::kQuit:
                return false;
        }
        return false;
    }

    // One stylus message, handled before the next: a stroke's moves are not merged.
    void Stylus(MessageKind kind, i32 x, i32 y) {
        display_.InjectInput(Message{.kind = kind, .x = x, .y = y});
        display_.PumpMessages(0);
    }

    Display& display_;
    ScriptTime& time_;
    std::span<const ScriptStep> steps_;
    std::string& error_;
    const ScriptMenuPlayer& menus_;
    const ScriptStepObserver& observer_;
    std::size_t next_ = 0;
    bool over_ = false;
    bool failed_ = false;
};

}  // namespace

std::optional<std::vector<ScriptStep>> ParseInputScript(std::string_view text, std::string& error) {
    std::vector<ScriptStep> steps;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::string_view line = TakeLine(text);
        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        ScriptStep step;
        step.line = number;
        if (!ParseLine(line, words, step)) {
            error = "line " + std::to_string(number) + ": cannot read '" + std::string(line) + "'";
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

bool RunInputScript(Display& display, ManualClock& clock, std::span<const ScriptStep> steps,
                    std::string& error, const ScriptMenuPlayer& menus,
                    const ScriptStepObserver& observer) {
    ManualScriptTime time(clock);
    return RunInputScript(display, time, steps, error, menus, observer);
}

bool RunInputScript(Display& display, ScriptTime& time, std::span<const ScriptStep> steps,
                    std::string& error, const ScriptMenuPlayer& menus,
                    const ScriptStepObserver& observer) {
    ScriptPlayer player(display, time, steps, error, menus, observer);
    display.SetModalFeed([&player] { return player.PlayNext(); });
    while (player.PlayNext()) {
    }
    display.SetModalFeed({});
    return !player.Failed();
}

}  // namespace mv::platform
