/*
 * Parses version text into three numbers and orders the results. The constructor first asks
 * HasVersionPattern whether a version occurs anywhere in the text, then cuts the text at its dots
 * and gives the first three pieces to ParseInt32, which is the stricter of the two. A text can
 * thus pass the first test and still fail the second.
 */
#include "Scripts/Services/Version/Version.hpp"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Mafia::Services::Version {

namespace {

constexpr const char* kIntegerFormatError = "Input string was not in a correct format.";
constexpr const char* kIntegerOverflowError = "Value was either too large or too small for an Int32.";

// Whether the text holds "<digits>.<digits>.<digits>" anywhere (\d as the regular expression
// reads it: any decimal digit of Unicode).
bool HasVersionPattern(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // The matcher keeps a reference to this string, so it has to stay a named local that outlives
    // the search.
    const auto input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    auto matcher =
        std::make_unique<icu::RegexMatcher>(icu::UnicodeString(u"(\\d+\\.)(\\d+\\.)(\\d+)"), input, 0, status);
    // An ICU failure counts as no match, so the constructor reports it as an invalid format.
    if (U_FAILURE(status)) return false;
    const bool found = matcher->find(status);
    return U_SUCCESS(status) && found;
}

// The range from \t to \r covers tab, line feed, vertical tab, form feed and carriage return.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A decimal int32 with optional surrounding white space and an optional sign, ASCII digits only.
std::int32_t ParseInt32(std::string_view piece) {
    std::size_t begin = 0;
    std::size_t end = piece.size();
    while (begin < end && IsWhite(piece[begin])) ++begin;
    while (end > begin && IsWhite(piece[end - 1])) --end;
    bool negative = false;
    if (begin < end && (piece[begin] == '+' || piece[begin] == '-')) {
        negative = piece[begin] == '-';
        ++begin;
    }
    // Reached by an empty piece, by white space alone and by a lone sign.
    if (begin == end) throw std::invalid_argument(kIntegerFormatError);
    std::int64_t value = 0;
    bool overflow = false;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = piece[i];
        if (c < '0' || c > '9') throw std::invalid_argument(kIntegerFormatError);
        // Once the value is too large it stops growing, which keeps it well inside 64 bits, but
        // the loop goes on checking characters. So "99999999999x" is reported as a format error,
        // not as an overflow.
        if (!overflow) {
            value = value * 10 + (c - '0');
            // The limit is 2147483648, one above the largest int32, so that "-2147483648" can
            // still be read. Without the minus sign that value is refused by the range test after
            // the loop.
            if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) overflow = true;
        }
    }
    if (negative) value = -value;
    if (overflow || value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min())
        throw std::invalid_argument(kIntegerOverflowError);
    return static_cast<std::int32_t>(value);
}

}  // namespace

Version::Version(std::optional<std::string_view> text) {
    if (!text) throw std::invalid_argument("version");
    if (!HasVersionPattern(*text))
        throw std::invalid_argument("Version string format is invalid. (" + std::string(*text) + ")");

    // The pattern guarantees at least three pieces.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (pieces.size() < 3) {
        const std::size_t dot = text->find('.', start);
        pieces.push_back(text->substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (pieces.size() < 3) throw std::invalid_argument(kIntegerFormatError);
    Major = ParseInt32(pieces[0]);
    Minor = ParseInt32(pieces[1]);
    Patch = ParseInt32(pieces[2]);
}

std::string Version::ToString() const {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Patch);
}

// Compares numbers, not text, so 1.9.0 is less than 1.10.0. For two equal versions both operators
// return true, and Validate relies on this to let an equal version pass.
bool operator<(const Version& left, const Version& right) {
    if (left.Major != right.Major) return left.Major < right.Major;
    if (left.Minor != right.Minor) return left.Minor < right.Minor;
    return left.Patch <= right.Patch;
}

bool operator>(const Version& left, const Version& right) { return right < left; }

}  // namespace Mafia::Services::Version
