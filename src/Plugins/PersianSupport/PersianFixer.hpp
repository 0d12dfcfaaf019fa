#pragma once
// The shaping entry points.
//
// Fix shapes a text for left-to-right drawing: rich-text tags (<b>, <color=#FF0000>, ...)
// and runs of ASCII punctuation, symbols and digits are set aside behind placeholders that
// read the same backwards, the rest is shaped line by line, and the set-aside parts are put
// back (tags as they are, runs with their digits made Arabic-Indic). Arabic yeh is drawn as
// farsi yeh. The result is one or more lines in visual order.
//
// The OldFix forms shape line by line with the given options, which they store in
// PersianFixerTool for every later call (main thread only).
//
// Texts are UTF-16 code units; Fix and IsAllAscii also take and give UTF-8.

#include <string>
#include <string_view>

namespace Plugins::PersianSupport {

class PersianFixer {
public:
    PersianFixer() = delete;

    static std::u16string Fix(std::u16string_view str);
    static std::string Fix(std::string_view utf8);

    static std::u16string OldFix(std::u16string_view str);
    static std::u16string OldFix(std::u16string_view str, bool showTashkeel, bool useHinduNumbers);
    static std::u16string OldFix(std::u16string_view str, bool showTashkeel, bool combineTashkeel,
                                 bool useHinduNumbers);
    // rtl true: as OldFix(str). rtl false: the words (split at spaces) whose middle letter is a
    // lower-case letter are kept as they are; the words between them are shaped in groups.
    static std::u16string OldFix(std::u16string_view str, bool rtl);

    static bool IsAllAscii(std::u16string_view str);
    static bool IsAllAscii(std::string_view utf8);
};

}  // namespace Plugins::PersianSupport
