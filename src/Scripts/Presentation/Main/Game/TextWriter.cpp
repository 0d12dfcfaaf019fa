/*
 * Reveals a line of text gradually: ShowText compares it with the last text, cuts it into pieces
 * with Split and runs Write as a job that grows the field's content. _lastText guards against
 * restarts, while _writing holds the running job so that a newer text can stop it first. Offsets
 * and lengths are UTF-16 units throughout, and text returns to UTF-8 only when stored or shown.
 */
#include "Scripts/Presentation/Main/Game/TextWriter.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

namespace Mafia::Presentation::Main::Game {

namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

void TextWriter::BindFields(engine::ui::FieldBinder& binder) { binder.Bind("textField", _textField); }

// Plain and coloured pieces alternate, beginning and ending with a plain one: "Hi
// <color=red>Ali</color>" gives "Hi ", the tagged run and "". Punctuation inside the tags prevents
// a match, so such a run stays in a plain piece.
std::vector<TextWriter::Piece> TextWriter::Split(const std::string& text) {
    // \w and \s are Unicode-aware here: letters of any script, digits, marks, connectors.
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::RegexPattern>(
            icu::RegexPattern::compile(icu::UnicodeString::fromUTF8("<color=\\S+?>[\\w\\s]*</color>"), 0, status));
    }();
    std::vector<Piece> pieces;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern ? pattern->matcher(input, status) : nullptr);
    if (!matcher || U_FAILURE(status)) return {{text, false}};
    std::int32_t last = 0;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const std::int32_t start = matcher->start(status);
        const std::int32_t end = matcher->end(status);
        // The plain piece before a run (empty between two runs, as a split gives it).
        pieces.push_back({ToUtf8(input.tempSubStringBetween(last, start)), false});
        pieces.push_back({ToUtf8(input.tempSubStringBetween(start, end)), true});
        last = end;
    }
    if (pieces.empty()) return {{text, false}};
    pieces.push_back({ToUtf8(input.tempSubStringBetween(last)), false});
    return pieces;
}

void TextWriter::ShowText(const std::string& text) {
    if (text == _lastText) return;
    _lastText = text;
    if (_writing) {
        const engine::Job job = *_writing;
        _writing.reset();
        StopJob(job);
    }
    if (!isActiveAndEnabled()) {
        // No frames for a hidden writer: the whole text at once.
        if (_textField) _textField->set_persianText(text);
        return;
    }
    const engine::Job job = StartJob(Write(Split(text)));
    // A text without plain units never waits, so its job can already be done here; storing it
    // would leave isWriting true after Write had cleared the handle.
    if (!job.IsDone()) _writing = job;
}

engine::Job TextWriter::Write(std::vector<Piece> pieces) {
    icu::UnicodeString shown;
    if (_textField) _textField->set_persianText({});
    for (const auto& piece : pieces) {
        const icu::UnicodeString units = icu::UnicodeString::fromUTF8(piece.text);
        if (piece.whole) {
            shown.append(units);
            if (_textField) _textField->set_persianText(ToUtf8(shown));
            continue;
        }
        // With typingSpeed 0.1, a 10-unit piece waits 0.01 seconds per unit and 0.02 after a
        // surrogate pair, keeping the total at 0.1.
        const double perUnit = units.length() > 0 ? typingSpeed / units.length() : 0.0;
        for (std::int32_t i = 0; i < units.length();) {
            const std::int32_t step = U16_IS_LEAD(units[i]) && i + 1 < units.length() ? 2 : 1;
            shown.append(units, i, step);
            i += step;
            if (_textField) _textField->set_persianText(ToUtf8(shown));
            co_await engine::WaitForSeconds(perUnit * step);
        }
    }
    _writing.reset();
}

}  // namespace Mafia::Presentation::Main::Game
