#pragma once
// One row of the letter table: a typed letter and its isolated presentation form.

#include <cstdint>

namespace Plugins::PersianSupport {

struct ArabicMapping {
    std::int32_t From = 0;
    std::int32_t To = 0;
};

}  // namespace Plugins::PersianSupport
