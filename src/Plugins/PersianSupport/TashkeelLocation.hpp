#pragma once
// A diacritic taken out of a line, and where it stood.

#include <cstdint>

namespace Plugins::PersianSupport {

struct TashkeelLocation {
    char16_t Tashkeel = 0;
    std::int32_t Position = 0;
};

}  // namespace Plugins::PersianSupport
