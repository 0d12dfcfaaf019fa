#pragma once

#include <string>

namespace Plugins::PersianSupport {

class IntExtensions {
public:
    IntExtensions() = delete;

    // c repeated number times; empty when number is below 1.
    static std::u16string ToChar(int number, char16_t c) {
        return number < 1 ? std::u16string() : std::u16string(static_cast<std::size_t>(number), c);
    }
};

}  // namespace Plugins::PersianSupport
