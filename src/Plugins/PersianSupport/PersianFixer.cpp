#include "Plugins/PersianSupport/PersianFixer.hpp"

#include "Plugins/PersianSupport/CharacterClass.hpp"
#include "Plugins/PersianSupport/IntExtensions.hpp"
#include "Plugins/PersianSupport/PersianFixerTool.hpp"
#include "Plugins/PersianSupport/PersianUtilities.hpp"
#include "Plugins/PersianSupport/TextOps.hpp"
#include "Plugins/PersianSupport/TextPatterns.hpp"
#include "Plugins/PersianSupport/Utf16.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <vector>

namespace Plugins::PersianSupport {

namespace {

// The line separator of the platform the client runs on.
constexpr std::u16string_view kNewLine = u"\n";

struct Placeholder {
    std::u16string key;
    std::u16string value;
};

std::u16string TagPlaceholder(int k) { return u" ^^" + IntExtensions::ToChar(k, u'+') + u"^^ "; }
std::u16string RunPlaceholder(int k) { return u" _@" + IntExtensions::ToChar(k, u'-') + u"@_ "; }

std::size_t LeadingSpaces(std::u16string_view s) {
    const std::size_t at = s.find_first_not_of(u' ');
    return at == std::u16string_view::npos ? s.size() : at;
}

std::size_t TrailingSpaces(std::u16string_view s) {
    const std::size_t at = s.find_last_not_of(u' ');
    return at == std::u16string_view::npos ? s.size() : s.size() - 1 - at;
}

// Tags out of the text, each (every occurrence of its text) behind one placeholder.
std::u16string SetTagsAside(std::u16string text, int& k, std::vector<Placeholder>& tags) {
    const std::u16string source = text;
    for (const auto& match : TextPatterns::FindAll(TextPatterns::Pattern::RichTextTag, source)) {
        const std::u16string_view tag = std::u16string_view(source).substr(match.start, match.length);
        Placeholder placeholder{TagPlaceholder(k), PersianUtilities::FixBrackets(PersianUtilities::Reverse(tag))};
        text = TextOps::ReplaceAll(text, tag, placeholder.key);
        tags.push_back(std::move(placeholder));
        ++k;
    }
    return text;
}

// Runs of ASCII punctuation, symbols and digits out of the text, each at its place behind one
// placeholder; a run that holds a tag placeholder stays.
std::u16string SetRunsAside(const std::u16string& text, int& k, std::vector<Placeholder>& runs) {
    std::u16string out;
    out.reserve(text.size() + 16);
    std::size_t copied = 0;
    for (const auto& match : TextPatterns::FindAll(TextPatterns::Pattern::AsciiRun, text)) {
        const std::u16string_view run = std::u16string_view(text).substr(match.start, match.length);
        if (TextPatterns::Find(TextPatterns::Pattern::TagPlaceholder, run)) continue;
        const std::size_t leading = LeadingSpaces(run);
        const std::size_t trailing = TrailingSpaces(run);
        const std::u16string_view trimmed = run.substr(leading, run.size() - leading - trailing);
        std::u16string digits = PersianUtilities::FixNumbers(trimmed);
        if (trimmed.size() > 1) digits = PersianUtilities::FixBrackets(digits);
        // The placeholder is reversed with the line, so the spaces change sides.
        Placeholder placeholder{RunPlaceholder(k),
                                std::u16string(trailing, u' ') + digits + std::u16string(leading, u' ')};
        out.append(text, copied, match.start - copied);
        out += placeholder.key;
        copied = match.start + match.length;
        runs.push_back(std::move(placeholder));
        ++k;
    }
    out.append(text, copied);
    return out;
}

}  // namespace

std::u16string PersianFixer::Fix(std::u16string_view str) {
    int k = 1;
    std::vector<Placeholder> tags;
    std::vector<Placeholder> runs;
    std::u16string text = SetTagsAside(std::u16string(str), k, tags);
    text = SetRunsAside(text, k, runs);
    for (char16_t& c : text) {
        if (c == 0x064A) c = 0x06CC;        // Arabic yeh as farsi yeh
        else if (c == 0xFEF1) c = 0xFBFC;   // and its isolated form
    }
    text = OldFix(text, false, true);
    for (const auto& tag : tags) text = TextOps::ReplaceAll(text, tag.key, tag.value);
    for (const auto& run : runs) text = TextOps::ReplaceAll(text, run.key, run.value);
    std::erase(text, u'\r');
    return text;
}

std::string PersianFixer::Fix(std::string_view utf8) { return ToUtf8(Fix(std::u16string_view(ToUtf16(utf8)))); }

std::u16string PersianFixer::OldFix(std::u16string_view str) { return OldFix(str, false, true); }

std::u16string PersianFixer::OldFix(std::u16string_view str, bool showTashkeel, bool useHinduNumbers) {
    PersianFixerTool::ShowTashkeel = showTashkeel;
    PersianFixerTool::UseHinduNumbers = useHinduNumbers;
    std::u16string text(str);
    if (text.find(u'\n') != std::u16string::npos) text = TextOps::ReplaceAll(text, u"\n", kNewLine);
    if (text.find(kNewLine) != std::u16string::npos) {
        const auto lines = TextOps::Split(text, kNewLine);
        if (lines.size() >= 2) {
            std::vector<std::u16string> fixed;
            fixed.reserve(lines.size());
            for (const auto line : lines) fixed.push_back(PersianFixerTool::FixLine(line));
            return TextOps::Join(fixed, kNewLine);
        }
    }
    return PersianFixerTool::FixLine(text);
}

std::u16string PersianFixer::OldFix(std::u16string_view str, bool showTashkeel, bool combineTashkeel,
                                    bool useHinduNumbers) {
    PersianFixerTool::CombineTashkeel = combineTashkeel;
    return OldFix(str, showTashkeel, useHinduNumbers);
}

std::u16string PersianFixer::OldFix(std::u16string_view str, bool rtl) {
    if (rtl) return OldFix(str, false, true);
    std::u16string result;
    std::u16string pending;
    for (const std::u16string_view word : TextOps::Split(str, u" ")) {
        bool latin = false;
        if (!word.empty()) {
            const char16_t middle = word[word.size() / 2];
            latin = CharacterClass::IsLower(static_cast<char16_t>(u_tolower(middle)));
        }
        if (latin) {
            result += OldFix(pending, false, true);
            pending.clear();
            result += word;
            result += u' ';
        } else {
            pending += word;
            pending += u' ';
        }
    }
    result += OldFix(pending, false, true);
    return result;
}

bool PersianFixer::IsAllAscii(std::u16string_view str) {
    return std::all_of(str.begin(), str.end(), [](char16_t c) { return c < 128; });
}

bool PersianFixer::IsAllAscii(std::string_view utf8) {
    return std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

}  // namespace Plugins::PersianSupport
