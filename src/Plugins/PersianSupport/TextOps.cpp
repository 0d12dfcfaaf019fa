/*
 * Searches from the left and resumes just behind each match, so inserted text is never matched
 * again. Split returns views into the caller's text, which must stay alive and unchanged while the
 * pieces are used; ReplaceAll and Join return strings of their own.
 */
#include "Plugins/PersianSupport/TextOps.hpp"

namespace Plugins::PersianSupport::TextOps {

std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
    if (from.empty()) return std::u16string(text);
    std::u16string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::u16string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separator) {
    std::vector<std::u16string_view> pieces;
    // An empty separator would match without moving forward and the loop would not end.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::u16string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The remainder is added even when empty: "a\n" cut at "\n" gives "a" and "", and an empty
    // text gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::u16string Join(const std::vector<std::u16string>& pieces, std::u16string_view separator) {
    std::u16string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out.append(separator);
        out.append(pieces[i]);
    }
    return out;
}

}  // namespace Plugins::PersianSupport::TextOps
