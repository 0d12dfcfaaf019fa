/*
 * Fixes the integer values of the two languages as 32-bit numbers.
 */
#pragma once

#include <cstdint>

namespace Plugins::PersianSupport {

enum class Language : std::int32_t {
    English = 0,
    Persian = 1,
};

}  // namespace Plugins::PersianSupport
