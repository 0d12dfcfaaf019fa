#include "Plugins/PersianSupport/PersianFixer.hpp"

#include "Plugins/PersianSupport/CharacterClass.hpp"
#include "Plugins/PersianSupport/PersianFixerTool.hpp"
#include "Plugins/PersianSupport/PersianUtilities.hpp"
#include "Plugins/PersianSupport/TextOps.hpp"
#include "Plugins/PersianSupport/TextPatterns.hpp"
#include "Plugins/PersianSupport/Utf16.hpp"

#include <unicode/uchar.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Plugins::PersianSupport {

namespace {

// The line separator of the platform the client runs on.
constexpr std::u16string_view kNewLine = u"\n";

std::size_t LeadingSpaces(std::u16string_view s) {
    const std::size_t at = s.find_first_not_of(u' ');
    return at == std::u16string_view::npos ? s.size() : at;
}

std::size_t TrailingSpaces(std::u16string_view s) {
    const std::size_t at = s.find_last_not_of(u' ');
    return at == std::u16string_view::npos ? s.size() : s.size() - 1 - at;
}

// What a tag stands behind while the runs are looked for: the runs are found as if every tag
// were this, so a run that touches a tag stays in the text and is shaped with it.
constexpr std::u16string_view kTagMark = u" ^^+^^ ";

// The placeholders the line shaping sees. Each is a space, a frame character, the number of
// its part in hexadecimal digits and the same digits backwards, the frame character and a
// space: the neighbours see spaces, the shaping passes the inner code points (noncharacters,
// of no class) through unchanged, and reversing the line leaves each placeholder as it was.
constexpr char16_t kFrame = 0xFDD0;
constexpr char16_t kHexDigit = 0xFDE0;  // 0xFDE0 + 0..15

void AppendPlaceholder(std::u16string& out, std::size_t index) {
    char16_t digits[2 * sizeof(std::size_t)];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char16_t>(kHexDigit + (index & 0xF));
        index >>= 4;
    } while (index != 0);
    out += u' ';
    out += kFrame;
    for (std::size_t i = 0; i < count; ++i) out += digits[i];
    for (std::size_t i = count; i-- > 0;) out += digits[i];
    out += kFrame;
    out += u' ';
}

// The placeholder at text[at] (its leading space), if one starts there: its part number and
// its length.
bool ReadPlaceholder(std::u16string_view text, std::size_t at, std::size_t& index, std::size_t& length) {
    if (at + 4 > text.size() || text[at] != u' ' || text[at + 1] != kFrame) return false;
    // Looked for no further than the longest placeholder reaches.
    const std::size_t close = text.substr(0, at + 3 + 4 * sizeof(std::size_t)).find(kFrame, at + 2);
    if (close == std::u16string_view::npos || close + 1 >= text.size() || text[close + 1] != u' ') return false;
    const std::u16string_view digits = text.substr(at + 2, close - at - 2);
    const std::size_t half = digits.size() / 2;
    if (digits.empty() || digits.size() % 2 != 0 || half > 2 * sizeof(std::size_t)) return false;
    index = 0;
    for (std::size_t i = 0; i < half; ++i) {
        const char16_t d = digits[i];
        if (d < kHexDigit || d > kHexDigit + 15 || digits[digits.size() - 1 - i] != d) return false;
        index |= static_cast<std::size_t>(d - kHexDigit) << (4 * i);
    }
    length = close + 2 - at;
    return true;
}

}  // namespace

std::u16string PersianFixer::Fix(std::u16string_view str) {
    using TextPatterns::Pattern;
    // The parts set aside: tags (one for every distinct tag text), then runs.
    std::vector<std::u16string> parts;

    // Tags out of the text: marked is the text with every tag as kTagMark.
    std::u16string markedText;
    std::u16string_view marked = str;
    struct TagAt {
        std::size_t at;    // where its mark starts in marked
        std::size_t part;
    };
    std::vector<TagAt> tags;
    if (str.find(u'<') != std::u16string_view::npos) {
        markedText.reserve(str.size() + 16);
        std::unordered_map<std::u16string_view, std::size_t> seen;
        std::size_t copied = 0;
        for (const auto& match : TextPatterns::FindAll(Pattern::RichTextTag, str)) {
            const std::u16string_view tag = str.substr(match.start, match.length);
            auto [it, added] = seen.try_emplace(tag, parts.size());
            if (added) parts.push_back(PersianUtilities::FixBrackets(PersianUtilities::Reverse(tag)));
            markedText.append(str.substr(copied, match.start - copied));
            tags.push_back({markedText.size(), it->second});
            markedText += kTagMark;
            copied = match.start + match.length;
        }
        markedText.append(str.substr(copied));
        marked = markedText;
    }

    // Runs of ASCII punctuation, symbols and digits out of the text, each behind a placeholder;
    // a run that holds a tag (or anything that reads like one) stays, and only its tags are
    // replaced. Every tag mark lies inside such a run, as its characters are run characters.
    std::u16string text;
    text.reserve(marked.size() + 16);
    std::size_t nextTag = 0;
    // Copies marked[from, to) with its tags as placeholders.
    auto copyReplacingTags = [&](std::size_t from, std::size_t to) {
        for (; nextTag < tags.size() && tags[nextTag].at < to; ++nextTag) {
            text.append(marked.substr(from, tags[nextTag].at - from));
            AppendPlaceholder(text, tags[nextTag].part);
            from = tags[nextTag].at + kTagMark.size();
        }
        text.append(marked.substr(from, to - from));
    };
    {
        const std::u16string_view source = marked;
        std::size_t copied = 0;
        for (const auto& match : TextPatterns::FindAll(Pattern::AsciiRun, source)) {
            const std::u16string_view run = source.substr(match.start, match.length);
            if (TextPatterns::Find(Pattern::TagPlaceholder, run)) continue;
            const std::size_t leading = LeadingSpaces(run);
            const std::size_t trailing = TrailingSpaces(run);
            const std::u16string_view trimmed = run.substr(leading, run.size() - leading - trailing);
            std::u16string digits = PersianUtilities::FixNumbers(trimmed);
            if (trimmed.size() > 1) digits = PersianUtilities::FixBrackets(digits);
            copyReplacingTags(copied, match.start);
            AppendPlaceholder(text, parts.size());
            // The placeholder is reversed with the line, so the spaces change sides.
            parts.push_back(std::u16string(trailing, u' ') + digits + std::u16string(leading, u' '));
            copied = match.start + match.length;
        }
        copyReplacingTags(copied, source.size());
    }

    for (char16_t& c : text) {
        if (c == 0x064A) c = 0x06CC;        // Arabic yeh as farsi yeh
        else if (c == 0xFEF1) c = 0xFBFC;   // and its isolated form
    }
    const std::u16string shaped = OldFix(text, false, true);

    // The parts back in one pass.
    std::u16string out;
    out.reserve(shaped.size() + str.size());
    for (std::size_t i = 0; i < shaped.size();) {
        std::size_t index = 0;
        std::size_t length = 0;
        if (shaped[i] == u' ' && ReadPlaceholder(shaped, i, index, length) && index < parts.size()) {
            out += parts[index];
            i += length;
            continue;
        }
        if (shaped[i] != u'\r') out += shaped[i];
        ++i;
    }
    return out;
}

std::string PersianFixer::Fix(std::string_view utf8) { return ToUtf8(Fix(std::u16string_view(ToUtf16(utf8)))); }

std::u16string PersianFixer::OldFix(std::u16string_view str) { return OldFix(str, false, true); }

std::u16string PersianFixer::OldFix(std::u16string_view str, bool showTashkeel, bool useHinduNumbers) {
    PersianFixerTool::ShowTashkeel = showTashkeel;
    PersianFixerTool::UseHinduNumbers = useHinduNumbers;
    if (str.find(kNewLine) != std::u16string_view::npos) {
        const auto lines = TextOps::Split(str, kNewLine);
        if (lines.size() >= 2) {
            std::vector<std::u16string> fixed;
            fixed.reserve(lines.size());
            for (const auto line : lines) fixed.push_back(PersianFixerTool::FixLine(line));
            return TextOps::Join(fixed, kNewLine);
        }
    }
    return PersianFixerTool::FixLine(str);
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
