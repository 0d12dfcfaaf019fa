// Setting tags and ASCII runs aside while a text is shaped: the result equals what the former
// placeholder scheme (a placeholder per part that grew with its number, each replaced over the
// whole text) gave, on generated texts, and marker-like text of the writer's own stays as written.

#include "Plugins/PersianSupport/PersianFixer.hpp"
#include "Plugins/PersianSupport/PersianFixerTool.hpp"
#include "Plugins/PersianSupport/PersianUtilities.hpp"
#include "Plugins/PersianSupport/TextOps.hpp"
#include "plugins/Utf16Print.hpp"

#include <gtest/gtest.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Plugins::PersianSupport;
using pluginstest::Escaped;

struct Span {
    std::size_t start;
    std::size_t length;
};

std::vector<Span> RegexAll(const char16_t* pattern, std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString(pattern), parseError, status));
    const icu::UnicodeString input(false, text.data(), static_cast<int32_t>(text.size()));
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(input, status));
    std::vector<Span> spans;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const auto start = static_cast<std::size_t>(matcher->start(status));
        spans.push_back({start, static_cast<std::size_t>(matcher->end(status)) - start});
    }
    return spans;
}

constexpr const char16_t* kTag = u"<[0-9a-zA-Z=# /]*>";
constexpr const char16_t* kRun =
    u"[ ]*[\\u0021-\\u0039\\u003C-\\u0040\\u005B-\\u0060\\u007B-\\u007E]"
    u"[\\u0021-\\u0039\\u003C-\\u0040\\u005B-\\u0060\\u007B-\\u007E ]*[ ]*";
constexpr const char16_t* kTagPlaceholder = u" *\\^+\\+*\\^+ *";

// The former scheme, kept here as the reference the shaping must still agree with.
std::u16string FormerFix(std::u16string_view str) {
    struct Part {
        std::u16string key, value;
    };
    std::vector<Part> tags, runs;
    int k = 1;
    std::u16string text(str);
    const std::u16string source = text;
    for (const Span& m : RegexAll(kTag, source)) {
        const std::u16string_view tag = std::u16string_view(source).substr(m.start, m.length);
        Part part{u" ^^" + std::u16string(k, u'+') + u"^^ ",
                  PersianUtilities::FixBrackets(PersianUtilities::Reverse(tag))};
        text = TextOps::ReplaceAll(text, tag, part.key);
        tags.push_back(std::move(part));
        ++k;
    }
    std::u16string out;
    std::size_t copied = 0;
    for (const Span& m : RegexAll(kRun, text)) {
        const std::u16string_view run = std::u16string_view(text).substr(m.start, m.length);
        if (!RegexAll(kTagPlaceholder, run).empty()) continue;
        const std::size_t lead = run.find_first_not_of(u' ');
        const std::size_t leading = lead == std::u16string_view::npos ? run.size() : lead;
        const std::size_t last = run.find_last_not_of(u' ');
        const std::size_t trailing = last == std::u16string_view::npos ? run.size() : run.size() - 1 - last;
        const std::u16string_view trimmed = run.substr(leading, run.size() - leading - trailing);
        std::u16string digits = PersianUtilities::FixNumbers(trimmed);
        if (trimmed.size() > 1) digits = PersianUtilities::FixBrackets(digits);
        Part part{u" _@" + std::u16string(k, u'-') + u"@_ ",
                  std::u16string(trailing, u' ') + digits + std::u16string(leading, u' ')};
        out.append(text, copied, m.start - copied);
        out += part.key;
        copied = m.start + m.length;
        runs.push_back(std::move(part));
        ++k;
    }
    out.append(text, copied);
    for (char16_t& c : out) {
        if (c == 0x064A) c = 0x06CC;
        else if (c == 0xFEF1) c = 0xFBFC;
    }
    out = PersianFixer::OldFix(out, false, true);
    for (const auto& t : tags) out = TextOps::ReplaceAll(out, t.key, t.value);
    for (const auto& r : runs) out = TextOps::ReplaceAll(out, r.key, r.value);
    std::erase(out, u'\r');
    return out;
}

// Pieces a generated text is made of: Persian letters (joining and not, lam and alefs, Arabic
// yeh), Latin, digits, spaces, brackets, punctuation inside and outside the runs' set, tags
// (repeated ones too) and what looks like a tag but is not, line breaks and carets.
const std::vector<std::u16string>& Pieces() {
    static const std::vector<std::u16string> pieces = {
        u"\u0633", u"\u0644", u"\u0627", u"\u0628", u"\u062F", u"\u0645", u"\u064A", u"\u06CC", u"\u0622",
        u"\u0621", u"\u067E", u"\u06AF", u"\u064E", u"a", u"Z", u"x", u"0", u"7", u"\u06F5", u" ", u" ",
        u"  ", u"(", u")", u"[", u"]", u"{", u"\u00AB", u"\u00BB", u".", u",", u":", u";", u"!", u"?",
        u"%", u"/", u"=", u"#", u"<", u">", u"-", u"^", u"~", u"*", u"\n", u"\r", u"\u060C", u"<b>",
        u"</b>", u"<color=#FF0000>", u"</color>", u"<size=30>", u"</size>", u"<i >", u"<b", u"<<b>>",
        u"<x:y>", u"\U0001F600",
    };
    return pieces;
}

TEST(PersianSetAside, AgreesWithTheFormerSchemeOnGeneratedTexts) {
    std::mt19937 random(20261227);
    const auto& pieces = Pieces();
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    for (int round = 0; round < 4000; ++round) {
        const int length = 1 + round % 40;
        std::u16string text;
        for (int i = 0; i < length; ++i) text += pieces[pick(random)];
        ASSERT_EQ(Escaped(PersianFixer::Fix(text)), Escaped(FormerFix(text))) << "input " << Escaped(text);
    }
}

TEST(PersianSetAside, ManyRunsAndTagsAgreeWithTheFormerScheme) {
    // Far more parts than the placeholder digits of one place hold, tags and runs interleaved.
    std::u16string text;
    for (int i = 0; i < 300; ++i) {
        text += u"\u0633\u0644\u0627\u0645 " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) + u"! ";
        if (i % 7 == 0) text += u"<color=#" + std::u16string(6, static_cast<char16_t>(u'A' + i % 6)) + u">";
        if (i % 11 == 0) text += u"\n";
    }
    EXPECT_EQ(Escaped(PersianFixer::Fix(text)), Escaped(FormerFix(text)));
}

TEST(PersianSetAside, TextThatLooksLikeAPlaceholderStaysAsWritten) {
    // The former scheme replaced these with the parts whose placeholders they resembled.
    struct Case {
        const char* name;
        std::u16string input;
        std::u16string expected;
    };
    const Case cases[] = {
        {"CaretsAfterATag", u"<b>\u0628</b> ^^+^^ \u0628", u"\u0628 ^^+^^ <b/>\u0628<b>"},
        {"UnderscoreAtBeforeARun", u"\u0628 _@--@_ \u0628 7 \u0628", u"\u0628 \u0667 \u0628 _@--@_ \u0628"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Escaped(PersianFixer::Fix(c.input)), Escaped(c.expected)) << c.name;
        EXPECT_NE(Escaped(FormerFix(c.input)), Escaped(c.expected)) << c.name;
    }
}

}  // namespace
