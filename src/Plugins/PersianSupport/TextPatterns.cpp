#include "Plugins/PersianSupport/TextPatterns.hpp"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <array>
#include <climits>
#include <memory>

namespace Plugins::PersianSupport::TextPatterns {

namespace {

constexpr std::array<const char16_t*, 4> kSources = {
    u"<[0-9a-zA-Z=# /]*>",
    u"[ ]*[\\u0021-\\u0039\\u003C-\\u0040\\u005B-\\u0060\\u007B-\\u007E]"
    u"[\\u0021-\\u0039\\u003C-\\u0040\\u005B-\\u0060\\u007B-\\u007E ]*[ ]*",
    u" *\\^+\\+*\\^+ *",
    u"[\\u0600-\\u06FF\\uFB8A\\u067E\\u0686\\u06AF\\u200C\\u200F]+",
};

class Compiled {
public:
    Compiled() {
        for (std::size_t i = 0; i < kSources.size(); ++i) {
            UErrorCode status = U_ZERO_ERROR;
            UParseError parseError{};
            _patterns[i].reset(icu::RegexPattern::compile(icu::UnicodeString(kSources[i]), parseError, status));
            if (U_FAILURE(status)) _patterns[i].reset();
        }
    }
    const icu::RegexPattern* Get(Pattern pattern) const { return _patterns[static_cast<std::size_t>(pattern)].get(); }

private:
    std::array<std::unique_ptr<icu::RegexPattern>, kSources.size()> _patterns;
};

const icu::RegexPattern* Get(Pattern pattern) {
    static const Compiled compiled;  // a compiled pattern is safe to share between matchers
    return compiled.Get(pattern);
}

// Runs visit(start, end) for each match; visit returns false to stop.
template <class Visit>
void Scan(Pattern pattern, std::u16string_view text, Visit visit) {
    const icu::RegexPattern* compiled = Get(pattern);
    if (compiled == nullptr || text.empty() || text.size() > static_cast<std::size_t>(INT32_MAX)) return;
    // A read-only alias: no copy of the text.
    const icu::UnicodeString input(false, text.data(), static_cast<int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(input, status));
    if (U_FAILURE(status) || !matcher) return;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        if (U_FAILURE(status)) return;
        if (!visit(static_cast<std::size_t>(start), static_cast<std::size_t>(end))) return;
    }
}

}  // namespace

std::vector<Match> FindAll(Pattern pattern, std::u16string_view text) {
    std::vector<Match> matches;
    Scan(pattern, text, [&](std::size_t start, std::size_t end) {
        matches.push_back({start, end - start});
        return true;
    });
    return matches;
}

bool Find(Pattern pattern, std::u16string_view text) {
    bool found = false;
    Scan(pattern, text, [&](std::size_t, std::size_t) {
        found = true;
        return false;
    });
    return found;
}

}  // namespace Plugins::PersianSupport::TextPatterns
