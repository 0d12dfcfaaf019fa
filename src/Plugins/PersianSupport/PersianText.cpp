/*
 * Keeps the raw text and derives everything else from it: one UTF-16 conversion feeds the content
 * test, whose result sets the flag, the drawing direction and the choice between shaped and raw
 * text. Refreshing and changing language go through the same setter, and the static functions
 * forward to PersianTextShaping.
 */
#include "Plugins/PersianSupport/PersianText.hpp"

#include "Plugins/PersianSupport/PersianTextShaping.hpp"
#include "Plugins/PersianSupport/Utf16.hpp"

namespace Plugins::PersianSupport {

void PersianText::set_persianText(std::string value) {
    m_PersianText = std::move(value);
    MarkChanged();  // what a reader reads may change while the shaped text stays
    // One conversion serves both the decision and the shaping.
    const std::u16string utf16 = ToUtf16(m_PersianText);
    _convertPersian = PersianTextShaping::AreAllCharactersNumbers(utf16) ||
                      PersianTextShaping::ContainsPersianCharacter(utf16);
    set_isRightToLeftText(_convertPersian);
    // The unshaped branch hands on the original bytes, so they skip the round trip through UTF-16.
    set_text(_convertPersian ? ToUtf8(PersianTextShaping::Fix(utf16)) : m_PersianText);
}

// The by-value parameter copies the member before the setter moves into it.
void PersianText::UpdatePersianText() { set_persianText(m_PersianText); }

void PersianText::SetLanguage(Language /*language*/) { set_persianText(m_PersianText); }

std::string PersianText::Fix(std::string_view t) { return PersianTextShaping::Fix(t); }

std::u16string PersianText::Fix(std::u16string_view t) { return PersianTextShaping::Fix(t); }

bool PersianText::AreAllCharactersNumbers(std::string_view s) { return PersianTextShaping::AreAllCharactersNumbers(s); }

bool PersianText::ContainsPersianCharacter(std::string_view s) { return PersianTextShaping::ContainsPersianCharacter(s); }

}  // namespace Plugins::PersianSupport
