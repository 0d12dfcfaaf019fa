#pragma once
// A descriptor record asked for an entry it does not hold exactly once.

#include <stdexcept>

namespace Mafia::Presentation::Descriptors {

struct DescriptorLookupError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

}  // namespace Mafia::Presentation::Descriptors
