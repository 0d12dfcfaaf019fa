#pragma once
// The text component through which every visible text is set.
//
// Setting persianText decides by content: a text with a Persian or Arabic character, or
// made of digits only, is shaped (PersianText::Fix) and drawn right to left; any other text
// (Latin, empty, a number with separators such as "1,234") is shown as it is, left to
// right. Only the raw text is kept; the shaped text is made again on every assignment.
//
// Texts are UTF-8 here, as everywhere in the client; the shaping works on UTF-16 inside.

#include "Plugins/PersianSupport/Language.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <string_view>

namespace Plugins::PersianSupport {

class PersianText : public engine::ui::Text {
public:
    // The raw (logical, unshaped) text last assigned.
    const std::string& persianText() const { return m_PersianText; }
    void set_persianText(std::string value);
    // Whether the last assignment was shaped (and the component drawn right to left).
    bool convertPersian() const { return _convertPersian; }

    // A widget's content (typed text) is shaped like any other assignment.
    void SetShownText(const std::string& value) override { set_persianText(value); }

    // Assigns persianText its own value again.
    void UpdatePersianText();
    // The same: conversion stays decided by the content, whatever the language.
    void SetLanguage(Language language);

    // The full shaping for display: logical order, letters in their presentation forms,
    // Arabic-Indic digits, ending with U+200B and a space.
    static std::string Fix(std::string_view t);
    static std::u16string Fix(std::u16string_view t);
    static bool AreAllCharactersNumbers(std::string_view s);
    static bool ContainsPersianCharacter(std::string_view s);

private:
    std::string m_PersianText;
    bool _convertPersian = true;
};

}  // namespace Plugins::PersianSupport
