/*
 * Turns one line of Arabic-script text from reading order into joined letter forms laid out for
 * left-to-right drawing. FixLine takes the diacritics out, maps the letters to isolated forms,
 * picks each joined form from its neighbours, puts the diacritics back if they are shown, and
 * finally reverses the line. The options are static members read during the call, so they must be
 * set beforehand, as PersianFixer::OldFix does for two of them.
 */
#include "Plugins/PersianSupport/PersianFixerTool.hpp"

#include "Plugins/PersianSupport/ArabicTable.hpp"
#include "Plugins/PersianSupport/CharacterClass.hpp"

namespace Plugins::PersianSupport {

namespace {

using namespace CharacterClass;

// The letter codes compared here are isolated presentation forms, which is what FixLine has in its
// letters buffer after the table conversion.
constexpr char16_t kLam = 0xFEDD;
constexpr char16_t kHamza = 0xFE80;
// Stands in the slot of an alef that joined a lam; dropped from the result.
constexpr char16_t kLigatureMarker = 0xFFFF;

constexpr char16_t kFatha = 0x064E;
constexpr char16_t kDamma = 0x064F;
constexpr char16_t kKasra = 0x0650;
constexpr char16_t kShadda = 0x0651;

// The second range is the combined shadda forms that ShaddaLigature produces, so text that already
// contains them has them taken out as well.
bool IsTashkeel(char16_t c) { return (c >= 0x064B && c <= 0x0653) || (c >= 0xFC60 && c <= 0xFC62); }

// The shadda ligature of a shadda and a short vowel, in either order; 0 when they do not combine.
char16_t ShaddaLigature(char16_t previous, char16_t current) {
    // Picks whichever of the two is not the shadda. Two shaddas leave a shadda here, and a pair
    // without one leaves 0; both end in the default case.
    const char16_t vowel = previous == kShadda ? current : current == kShadda ? previous : 0;
    switch (vowel) {
        case kFatha: return 0xFC60;
        case kDamma: return 0xFC61;
        case kKasra: return 0xFC62;
        default: return 0;
    }
}

// Letters that never join the letter after them (isolated forms).
bool IsNonJoining(char16_t c) {
    switch (c) {
        case 0xFE80: case 0xFE81: case 0xFE83: case 0xFE85: case 0xFE87: case 0xFE8D: case 0xFE93:
        case 0xFEA9: case 0xFEAB: case 0xFEAD: case 0xFEAF: case 0xFEED: case 0xFB8A:
            return true;
        default:
            return false;
    }
}

// The lam-alef ligature base for a lam followed by this alef (two below the isolated ligature).
char16_t LamAlefBase(char16_t alef) {
    // FixLine later adds 2 or 3 to the base. For a plain alef, 0xFEF9 + 2 = 0xFEFB is the isolated
    // ligature and 0xFEF9 + 3 = 0xFEFC the one joined to the letter before.
    switch (alef) {
        case 0xFE81: return 0xFEF3;
        case 0xFE83: return 0xFEF5;
        case 0xFE87: return 0xFEF7;
        case 0xFE8D: return 0xFEF9;
        default: return 0;
    }
}

bool IsAngle(char16_t c) { return c == u'<' || c == u'>'; }

// The pending characters were collected from the end of the line backwards, so reversing them
// restores their reading order.
void MoveReversed(std::u16string& pending, std::u16string& result) {
    result.append(pending.rbegin(), pending.rend());
    pending.clear();
}

// Reverses the line for left-to-right drawing, keeping the order inside runs of Latin
// letters, numbers, symbols and punctuation.
std::u16string VisualOrder(const std::u16string& out) {
    // Walks from the last character to the first. Letters go straight to the result, while runs
    // that keep their order wait in pending: for two Arabic letters X, Y followed by 12, pending
    // becomes "21", is flushed as "12" when Y is reached, and the result is 12YX.
    const int n = static_cast<int>(out.size());
    std::u16string result;
    result.reserve(out.size());
    std::u16string pending;
    for (int i = n - 1; i >= 0; --i) {
        const char16_t c = out[i];
        // False for the first and last characters, which keeps the reads of out[i - 1] and out[i +
        // 1] in range.
        const bool inside = i > 0 && i < n - 1;
        if (IsPunctuation(c) && inside && (IsPunctuation(out[i - 1]) || IsPunctuation(out[i + 1]))) {
            switch (c) {
                case u'(': result += u')'; break;
                case u')': result += u'('; break;
                case u'[': result += u']'; break;
                case u']': result += u'['; break;
                default: result += c; break;
            }
        } else if (c == u' ' && inside && IsLetterOrNumber(out[i - 1]) && IsLetterOrNumber(out[i + 1])) {
            // A space between two words of a run stays in the run, so "ab cd" is collected as "dc
            // ba" and comes out as "ab cd".
            pending += c;
        } else if (IsNumber(c) || IsLower(c) || IsUpper(c) || IsSymbol(c) || IsPunctuation(c)) {
            switch (c) {
                case u'(': pending += u')'; break;
                case u')': pending += u'('; break;
                case u'<': pending += u'>'; break;
                case u'>': pending += u'<'; break;
                case u'[': result += u']'; break;
                case u']': result += u'['; break;
                default: pending += c; break;
            }
        } else if (IsSurrogate(c)) {
            // Surrogate halves go through pending so that the second reversal puts the high half
            // before the low one again.
            pending += c;
        } else {
            // The run collected so far follows this letter in reading order, so it must be written
            // before it.
            MoveReversed(pending, result);
            if (c != kLigatureMarker) result += c;
        }
    }
    // A line that begins with such a run ends the loop with characters still pending.
    MoveReversed(pending, result);
    return result;
}

}  // namespace

// Returns the text without diacritics and appends each one with its position in the text as it
// will be after merging. With merging on, letter, shadda, fatha, letter, kasra gives the shadda
// ligature at 1 and the kasra at 4 - 1 = 3.
std::u16string PersianFixerTool::RemoveTashkeel(std::u16string_view str,
                                                std::vector<TashkeelLocation>& tashkeelLocation) {
    std::u16string letters;
    letters.reserve(str.size());
    std::size_t lastIndex = 0;  // index in str of the diacritic recorded last
    int merged = 0;             // combined pairs so far: each takes one position instead of two
    for (std::size_t j = 0; j < str.size(); ++j) {
        const char16_t c = str[j];
        if (!IsTashkeel(c)) {
            letters += c;
            continue;
        }
        // Only marks that are direct neighbours in str merge. The empty check matters because
        // lastIndex starts at 0 and back() needs an element. A ligature does not combine further,
        // so a third mark gets its own entry.
        if (CombineTashkeel && !tashkeelLocation.empty() && lastIndex + 1 == j) {
            TashkeelLocation& last = tashkeelLocation.back();
            if (const char16_t ligature = ShaddaLigature(last.Tashkeel, c)) {
                last.Tashkeel = ligature;
                lastIndex = j;
                ++merged;
                continue;
            }
        }
        tashkeelLocation.push_back({c, static_cast<std::int32_t>(j) - merged});
        lastIndex = j;
    }
    return letters;
}

std::u16string PersianFixerTool::ReturnTashkeel(std::u16string_view letters,
                                                const std::vector<TashkeelLocation>& tashkeelLocation) {
    std::u16string result;
    result.reserve(letters.size() + tashkeelLocation.size());
    // Compares with the growing result, so marks at positions 1 and 2 both follow the first letter
    // in a single pass. This relies on the ascending order in which RemoveTashkeel records them.
    auto placeDue = [&] {
        for (const auto& location : tashkeelLocation)
            if (location.Position == static_cast<std::int32_t>(result.size())) result += location.Tashkeel;
    };
    // Before the first letter too: a line may start with a diacritic.
    placeDue();
    for (const char16_t letter : letters) {
        result += letter;
        placeDue();
    }
    return result;
}

// True means FixLine selects no joined form for the character. Below 0xFE70 just the listed
// isolated forms take part in joining.
bool PersianFixerTool::IsIgnoredCharacter(char16_t ch) {
    if (IsPunctuation(ch) || IsNumber(ch) || IsLower(ch) || IsUpper(ch) || IsSymbol(ch)) return true;
    if (ch >= 0xFE70 && ch <= 0xFEFF) return false;
    switch (ch) {
        case 0xFB56: case 0xFB7A: case 0xFB8A: case 0xFB8E: case 0xFB92: case 0xFBFC:
            return false;
        default:
            return true;
    }
}

bool PersianFixerTool::IsMiddleLetter(std::u16string_view letters, int index) {
    const int n = static_cast<int>(letters.size());
    if (index <= 0 || index >= n - 1) return false;
    const char16_t prev = letters[index - 1], cur = letters[index], next = letters[index + 1];
    return !IsNonJoining(cur)
        && !IsNonJoining(prev) && !IsPunctuation(prev) && prev != u' ' && !IsAngle(prev)
        && next != u'\r' && next != u' ' && next != kHamza
        && !IsNumber(next) && !IsSymbol(next) && !IsPunctuation(next);
}

// Does not look at the next letter, so a letter joined on both sides can pass too; FixLine
// therefore tests IsMiddleLetter first.
bool PersianFixerTool::IsFinishingLetter(std::u16string_view letters, int index) {
    const int n = static_cast<int>(letters.size());
    if (index <= 0 || index >= n) return false;
    const char16_t prev = letters[index - 1], cur = letters[index];
    return !IsNonJoining(prev) && prev != u' ' && !IsPunctuation(prev) && !IsSymbol(prev) && !IsAngle(prev)
        && cur != u' ' && cur != kHamza;
}

// The first letter of a line has no neighbour to check before it, and the last one can never lead,
// so a one-letter line keeps its unjoined form.
bool PersianFixerTool::IsLeadingLetter(std::u16string_view letters, int index) {
    const int n = static_cast<int>(letters.size());
    if (index < 0 || index >= n - 1) return false;
    const char16_t cur = letters[index], next = letters[index + 1];
    if (index > 0) {
        const char16_t prev = letters[index - 1];
        if (!(IsNonJoining(prev) || prev == u' ' || IsAngle(prev) || IsPunctuation(prev))) return false;
    }
    return !IsNonJoining(cur) && cur != u' '
        && next != u' ' && next != kHamza
        && !IsPunctuation(next) && !IsNumber(next) && !IsSymbol(next) && !IsLower(next) && !IsUpper(next);
}

std::u16string PersianFixerTool::FixLine(std::u16string_view str) {
    std::vector<TashkeelLocation> locations;
    const std::u16string line = RemoveTashkeel(str, locations);

    const ArabicTable& table = ArabicTable::ArabicMapper();
    std::u16string letters(line.size(), u'\0');
    for (std::size_t i = 0; i < line.size(); ++i) letters[i] = table.Convert(line[i]);
    // Joined forms are written to out while letters keeps the isolated forms, because the
    // neighbour tests recognise those. A letter that matches no test stays as it was in the input.
    std::u16string out = line;

    const int n = static_cast<int>(line.size());
    for (int i = 0; i < n;) {
        int skip = 0;
        if (i < n - 1 && letters[i] == kLam) {
            if (const char16_t base = LamAlefBase(letters[i + 1])) {
                letters[i] = base;
                // The marker keeps out as long as line, so the recorded diacritic positions still
                // fit. The alef itself stays in letters, where the following letter sees a
                // neighbour that does not join.
                out[i + 1] = kLigatureMarker;
                skip = 1;
            }
        }
        if (!IsIgnoredCharacter(letters[i])) {
            // The joined forms follow the isolated one in a fixed order: for beh, 0xFE8F is
            // isolated, 0xFE90 final, 0xFE91 initial and 0xFE92 medial.
            if (IsMiddleLetter(letters, i))
                out[i] = static_cast<char16_t>(letters[i] + 3);
            else if (IsFinishingLetter(letters, i))
                out[i] = static_cast<char16_t>(letters[i] + 1);
            else if (IsLeadingLetter(letters, i))
                out[i] = static_cast<char16_t>(letters[i] + 2);
        }
        if (UseHinduNumbers) {
            const int j = i + skip;
            // The digit 5 becomes 0x0660 + 5 = 0x0665.
            if (IsAsciiDigit(letters[j])) out[j] = static_cast<char16_t>(0x0660 + (letters[j] - u'0'));
        }
        i += skip + 1;
    }

    // Must come before VisualOrder, since the positions count from the start of the line in
    // reading order. When diacritics are not shown, those taken out are simply dropped.
    if (ShowTashkeel) out = ReturnTashkeel(out, locations);
    return VisualOrder(out);
}

}  // namespace Plugins::PersianSupport
