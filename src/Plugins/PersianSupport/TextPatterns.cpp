#include "Plugins/PersianSupport/TextPatterns.hpp"

namespace Plugins::PersianSupport::TextPatterns {

namespace {

// [0-9a-zA-Z=# /]
bool IsTagCharacter(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'=' ||
           c == u'#' || c == u' ' || c == u'/';
}

// [!-9<-@[-`{-~]: ASCII punctuation, symbols and digits, without ':' and ';'.
bool IsRunCharacter(char16_t c) {
    return (c >= 0x21 && c <= 0x39) || (c >= 0x3C && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
           (c >= 0x7B && c <= 0x7E);
}

bool IsPersianCharacter(char16_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || c == 0xFB8A || c == 0x200C || c == 0x200F;
}

// Each scanner finds the leftmost match at or after `from` (the longest one there, as the
// greedy pattern does) in one pass; npos when there is none. No position is looked at twice
// across the calls of one FindAll.
constexpr std::size_t npos = std::u16string_view::npos;

Match NextTag(std::u16string_view text, std::size_t from) {
    for (std::size_t i = text.find(u'<', from); i != npos; i = text.find(u'<', i)) {
        std::size_t j = i + 1;
        while (j < text.size() && IsTagCharacter(text[j])) ++j;
        if (j < text.size() && text[j] == u'>') return {i, j + 1 - i};
        // Everything between i and j is a tag character, so no '<' starts a match before j.
        i = j;
    }
    return {npos, 0};
}

Match NextRun(std::u16string_view text, std::size_t from) {
    std::size_t spaces = from;  // where the spaces in front of the current position begin
    for (std::size_t i = from; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u' ') continue;
        if (!IsRunCharacter(c)) {
            spaces = i + 1;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && (text[end] == u' ' || IsRunCharacter(text[end]))) ++end;
        return {spaces, end - spaces};
    }
    return {npos, 0};
}

Match NextPersian(std::u16string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (!IsPersianCharacter(text[i])) continue;
        std::size_t end = i + 1;
        while (end < text.size() && IsPersianCharacter(text[end])) ++end;
        return {i, end - i};
    }
    return {npos, 0};
}

// A run of '^', then '+'s and a run of '^', or just two '^' or more, with the spaces around.
Match NextTagPlaceholder(std::u16string_view text, std::size_t from) {
    auto runOf = [&](std::size_t at, char16_t c) {
        std::size_t end = at;
        while (end < text.size() && text[end] == c) ++end;
        return end;
    };
    for (std::size_t i = text.find(u'^', from); i != npos; i = text.find(u'^', i)) {
        const std::size_t carets = runOf(i, u'^');
        const std::size_t pluses = runOf(carets, u'+');
        std::size_t end = npos;
        if (pluses > carets && pluses < text.size() && text[pluses] == u'^') end = runOf(pluses, u'^');
        else if (carets - i >= 2) end = carets;
        if (end == npos) {
            i = pluses;
            continue;
        }
        std::size_t start = i;
        while (start > from && text[start - 1] == u' ') --start;
        end = runOf(end, u' ');
        return {start, end - start};
    }
    return {npos, 0};
}

Match Next(Pattern pattern, std::u16string_view text, std::size_t from) {
    switch (pattern) {
        case Pattern::RichTextTag: return NextTag(text, from);
        case Pattern::AsciiRun: return NextRun(text, from);
        case Pattern::TagPlaceholder: return NextTagPlaceholder(text, from);
        case Pattern::PersianCharacter: return NextPersian(text, from);
    }
    return {npos, 0};
}

}  // namespace

std::vector<Match> FindAll(Pattern pattern, std::u16string_view text) {
    std::vector<Match> matches;
    for (Match m = Next(pattern, text, 0); m.start != npos; m = Next(pattern, text, m.start + m.length))
        matches.push_back(m);
    return matches;
}

bool Find(Pattern pattern, std::u16string_view text) { return Next(pattern, text, 0).start != npos; }

}  // namespace Plugins::PersianSupport::TextPatterns
