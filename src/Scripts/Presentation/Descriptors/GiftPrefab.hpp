#pragma once
// A gift's animated object: the template that a thrown gift is made from. Its `id` is the
// gift's number, by which the gift record finds the gift's image.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Mafia::Presentation::Descriptors {

struct GiftPrefab {
    std::int32_t id = 0;
    std::string name;  // the template's name
};

BOOST_DESCRIBE_STRUCT(GiftPrefab, (), (id, name))

}  // namespace Mafia::Presentation::Descriptors
