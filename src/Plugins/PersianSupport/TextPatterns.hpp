#pragma once
// The regular expressions of the shaper, compiled once (ICU, over UTF-16 code units).

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace Plugins::PersianSupport::TextPatterns {

enum class Pattern {
    RichTextTag,        // <[0-9a-zA-Z=# /]*>
    AsciiRun,           // [ ]*[!-9<-@[-`{-~][!-9<-@[-`{-~ ]*[ ]*
    TagPlaceholder,     //  *\^+\+*\^+ *
    PersianCharacter,   // [\u0600-\u06FF\uFB8A\u067E\u0686\u06AF\u200C\u200F]+
};

struct Match {
    std::size_t start = 0;
    std::size_t length = 0;
};

// Every match in text, left to right, as a scan from the start finds them.
std::vector<Match> FindAll(Pattern pattern, std::u16string_view text);
// Whether the pattern matches anywhere in text.
bool Find(Pattern pattern, std::u16string_view text);

}  // namespace Plugins::PersianSupport::TextPatterns
