/*
 * Supplies the reordering and substitution steps around the per-piece shaping. FixZWNJ normalises
 * line endings, cuts the text into lines and pieces, and passes each piece to the caller's fixer;
 * the other functions each make one pass that returns a new string. Searching and cutting are left
 * to TextOps.
 */
#include "Plugins/PersianSupport/PersianUtilities.hpp"

#include "Plugins/PersianSupport/TextOps.hpp"

#include <unicode/utf16.h>

#include <algorithm>

namespace Plugins::PersianSupport {

std::u16string PersianUtilities::Reverse(std::u16string_view text) {
    std::u16string out;
    out.resize(text.size());
    // Fills the result from its end. For one letter followed by a surrogate pair, the letter goes
    // to index 2 and the pair, as a block, to indexes 0 and 1. An unpaired surrogate moves as a
    // single unit.
    std::size_t write = text.size();
    for (std::size_t i = 0; i < text.size();) {
        const bool pair = i + 1 < text.size() && U16_IS_LEAD(text[i]) && U16_IS_TRAIL(text[i + 1]);
        const std::size_t width = pair ? 2 : 1;
        write -= width;
        std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(i), width, out.begin() + static_cast<std::ptrdiff_t>(write));
        i += width;
    }
    return out;
}

std::u16string PersianUtilities::ReverseBySeparator(std::u16string_view text, std::u16string_view separator) {
    auto pieces = TextOps::Split(text, separator);
    std::reverse(pieces.begin(), pieces.end());
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out.append(separator);
        out.append(pieces[i]);
    }
    return out;
}

std::u16string PersianUtilities::ReplaceWithEachOtherInString(std::u16string_view input, std::u16string_view p1,
                                                              std::u16string_view p2) {
    // An empty p1 would be found at the same place endlessly, and an empty p2 would delete every
    // p1.
    if (p1.empty() || p2.empty()) return std::u16string(input);
    std::u16string out;
    out.reserve(input.size());
    std::size_t start = 0;
    for (std::size_t at = input.find(p1); at != std::u16string_view::npos; at = input.find(p1, start)) {
        // Replaced text goes straight to the output and is not searched again, so nothing is
        // swapped back. Swapping "a" and "b" in "b-a" turns the stretch "b-" into "a-", then adds
        // "b" for the match, giving "a-b".
        out += TextOps::ReplaceAll(input.substr(start, at - start), p2, p1);
        out += p2;
        start = at + p1.size();
    }
    out += TextOps::ReplaceAll(input.substr(start), p2, p1);
    return out;
}

std::u16string PersianUtilities::FixBrackets(std::u16string_view input) {
    // The pairs are single characters and share none, so one pass swapping each bracket for
    // its partner is the same as swapping the pairs one after another.
    std::u16string out(input);
    for (char16_t& c : out) {
        switch (c) {
            case u'<': c = u'>'; break;
            case u'>': c = u'<'; break;
            case u'[': c = u']'; break;
            case u']': c = u'['; break;
            case u'\u00AB': c = u'\u00BB'; break;
            case u'\u00BB': c = u'\u00AB'; break;
            case u'{': c = u'}'; break;
            case u'}': c = u'{'; break;
            case u'(': c = u')'; break;
            case u')': c = u'('; break;
            default: break;
        }
    }
    return out;
}

std::u16string PersianUtilities::FixNumbers(std::u16string_view input) {
    std::u16string out(input);
    // Keeps the digit's offset from zero: '7' becomes U+0660 + 7 = U+0667.
    for (char16_t& c : out)
        if (c >= u'0' && c <= u'9') c = static_cast<char16_t>(0x0660 + (c - u'0'));
    return out;
}

std::u16string PersianUtilities::FixZWNJ(std::u16string_view input, const Fixer& fixer) {
    std::u16string text;
    if (input.find(u'\r') != std::u16string_view::npos) {
        // The two-unit ending must go first; replacing a lone '\r' earlier would turn one "\r\n"
        // into two line breaks.
        text = TextOps::ReplaceAll(input, u"\r\n", u"\n");
        std::replace(text.begin(), text.end(), u'\r', u'\n');
        // The view now points into the local text, which must outlive the loop below.
        input = text;
    }
    const char16_t zwnj[] = {ZeroWidthNonJointSpace, 0};
    std::u16string out;
    out.reserve(input.size() + 8);
    bool firstLine = true;
    for (const std::u16string_view line : TextOps::Split(input, u"\n")) {
        if (!firstLine) out += u'\n';
        firstLine = false;
        const auto pieces = TextOps::Split(line, zwnj);
        // With pieces A and B the line becomes fixer(B) followed by fixer(A); a later reversal of
        // the whole line puts A in front again.
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) out += fixer(*it);
    }
    return out;
}

}  // namespace Plugins::PersianSupport
