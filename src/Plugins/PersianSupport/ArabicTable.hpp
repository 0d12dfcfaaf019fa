#pragma once
// The letter table: 41 letters and their isolated presentation forms. One instance for the
// process, built on first use (thread-safe) and never changed.

#include "Plugins/PersianSupport/ArabicMapping.hpp"

#include <array>
#include <vector>

namespace Plugins::PersianSupport {

class ArabicTable {
public:
    static const ArabicTable& ArabicMapper();

    // The isolated form of the first row whose From is c; any other character unchanged.
    char16_t Convert(char16_t c) const;

    // The rows in table order.
    const std::vector<ArabicMapping>& mappings() const { return _mappings; }

    ArabicTable(const ArabicTable&) = delete;
    ArabicTable& operator=(const ArabicTable&) = delete;

private:
    ArabicTable();

    std::vector<ArabicMapping> _mappings;
    // Every From lies in U+0600..U+06FF: the answer of Convert for that block, 0 for none.
    std::array<char16_t, 0x100> _arabicBlock{};
};

}  // namespace Plugins::PersianSupport
