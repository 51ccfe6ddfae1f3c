#include "app/dialogs/scripted_dialog_answers.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <iterator>

#include "app/view/app_context.h"
#include "core/map/geometry/angle_units.h"
#include "platform/text/text.h"

namespace mv {
namespace {

// The most rows an atlas line may name: far more than a device holds maps.
constexpr u32 kLargestAtlasRow = 100'000;
// The most bookmarks a line may name.
constexpr u32 kLargestBookmark = 1'000'000;

constexpr std::string_view kBlanks = " \t\r";

// The first word of `text` taken off it; empty at its end.
std::string_view TakeWord(std::string_view& text) {
    const std::size_t start = std::min(text.find_first_not_of(kBlanks), text.size());
    const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

template <typename Number>
bool ReadNumber(std::string_view word, Number& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// Degrees of a latitude (within 90) or a longitude (within 180) as radians.
bool ReadDegrees(std::string_view word, f64 largest, f64& radians) {
    f64 degrees = 0;
    if (!ReadNumber(word, degrees) || !std::isfinite(degrees) || std::fabs(degrees) > largest)
        return false;
    radians = degrees * kRadiansPerDegree;
    return true;
}

std::optional<i32> SearchKindOfWord(std::string_view word) {
    static constexpr std::pair<std::string_view, i32> kKinds[] = {
        {"none", 0},
        {"show", kSearchShow},
        {"showall", kSearchShowAll},
        {"start", kSearchSetStart},
        {"finish", kSearchSetFinish},
        {"bookmark", kSearchAddToBookmark},
    };
    for (const auto& [name, kind] : kKinds) {
        if (word == name) return kind;
    }
    return std::nullopt;
}

template <typename Answer>
std::deque<Answer>& AnswerQueue() {
    static std::deque<Answer> queue;
    return queue;
}

template <typename Answer>
std::optional<Answer> TakeOldest() {
    std::deque<Answer>& queue = AnswerQueue<Answer>();
    if (queue.empty()) return std::nullopt;
    Answer oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

}  // namespace

std::optional<FullSearchResult> ReadSearchLine(std::string_view rest) {
    FullSearchResult result;
    const std::optional<i32> kind = SearchKindOfWord(TakeWord(rest));
    if (!kind) return std::nullopt;
    result.kind = *kind;
    if (!ReadDegrees(TakeWord(rest), 90, result.first.latitude) ||
        !ReadDegrees(TakeWord(rest), 180, result.first.longitude) ||
        !ReadDegrees(TakeWord(rest), 90, result.second.latitude) ||
        !ReadDegrees(TakeWord(rest), 180, result.second.longitude)) {
        return std::nullopt;
    }
    result.name = platform::Utf8ToUtf16(WithoutBlanks(rest));
    return result;
}

std::optional<ScriptedBookmarksAnswer> ReadBookmarksLine(std::string_view rest) {
    using Choice = ScriptedBookmarksAnswer::Choice;
    ScriptedBookmarksAnswer answer;
    const std::string_view choice = TakeWord(rest);
    if (choice == "start" || choice == "finish") {
        answer.choice = choice == "start" ? Choice::kStart : Choice::kFinish;
        if (!ReadNumber(TakeWord(rest), answer.bookmark) || answer.bookmark > kLargestBookmark)
            return std::nullopt;
    } else if (choice != "close") {
        return std::nullopt;
    }
    const std::string_view changed = TakeWord(rest);
    answer.changed = changed == "changed";
    if ((!changed.empty() && !answer.changed) || !TakeWord(rest).empty()) return std::nullopt;
    return answer;
}

std::optional<ScriptedAtlasAnswer> ReadAtlasLine(std::string_view rest) {
    using StepKind = ScriptedAtlasStep::Kind;
    ScriptedAtlasAnswer answer;
    for (std::string_view verb = TakeWord(rest); !verb.empty(); verb = TakeWord(rest)) {
        ScriptedAtlasStep step;
        if (verb == "check") {
            step.kind = StepKind::kCheck;
        } else if (verb == "uncheck") {
            step.kind = StepKind::kUncheck;
        } else if (verb == "open") {
            step.kind = StepKind::kOpen;
        } else {
            return std::nullopt;
        }
        if (!ReadNumber(TakeWord(rest), step.row) || step.row == 0 || step.row > kLargestAtlasRow)
            return std::nullopt;
        answer.push_back(step);
    }
    return answer;
}

void QueueSearchAnswer(FullSearchResult answer) {
    AnswerQueue<FullSearchResult>().push_back(std::move(answer));
}

std::optional<FullSearchResult> TakeSearchAnswer() {
    return TakeOldest<FullSearchResult>();
}

void QueueBookmarksAnswer(ScriptedBookmarksAnswer answer) {
    AnswerQueue<ScriptedBookmarksAnswer>().push_back(answer);
}

std::optional<ScriptedBookmarksAnswer> TakeBookmarksAnswer() {
    return TakeOldest<ScriptedBookmarksAnswer>();
}

void QueueAtlasAnswer(ScriptedAtlasAnswer answer) {
    AnswerQueue<ScriptedAtlasAnswer>().push_back(std::move(answer));
}

std::optional<ScriptedAtlasAnswer> TakeAtlasAnswer() {
    return TakeOldest<ScriptedAtlasAnswer>();
}

void ClearScriptedDialogAnswers() {
    AnswerQueue<FullSearchResult>().clear();
    AnswerQueue<ScriptedBookmarksAnswer>().clear();
    AnswerQueue<ScriptedAtlasAnswer>().clear();
}

BookmarksDialogResult PlayBookmarksAnswer(const ScriptedBookmarksAnswer& answer,
                                          AppContext& context) {
    using Choice = ScriptedBookmarksAnswer::Choice;
    BookmarksDialogResult result{.result = 0, .changed = answer.changed};
    if (answer.choice == Choice::kClose || answer.bookmark >= context.bookmarks.size())
        return result;
    const BookmarkNode& chosen = *std::next(context.bookmarks.begin(), answer.bookmark);
    if (answer.choice == Choice::kStart) {
        context.SetRouteStart(chosen.latitude, chosen.longitude, kNoHeading);
        result.result = kBookmarkBecameStart;
    } else {
        context.SetRouteFinish(chosen.latitude, chosen.longitude);
        result.result = kBookmarkBecameFinish;
    }
    return result;
}

std::u16string PlayAtlasAnswer(const ScriptedAtlasAnswer& answer, std::vector<AtlasRow>& rows) {
    std::u16string opened;
    for (const ScriptedAtlasStep& step : answer) {
        if (step.row > rows.size()) continue;
        AtlasRow& row = rows[step.row - 1];
        switch (step.kind) {
            case ScriptedAtlasStep::Kind::kCheck:
                row.checked = true;
                break;
            case ScriptedAtlasStep::Kind::kUncheck:
                row.checked = false;
                break;
            case ScriptedAtlasStep::Kind::kOpen:
                opened = row.path;
                break;
        }
    }
    return opened;
}

}  // namespace mv
