#pragma once
// A player's look: the numbers of the avatar picture, the crown and the frame, each an `id` of
// the avatar catalogue's lists (Presentation/Descriptors/AvatarDescriptor.hpp). Shared by the
// account state, the REST and hub models and the views; the members are its JSON keys.

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Mafia::Core::Utilities {

struct AvatarDetailsModel {
    std::int32_t avatar = 0;
    std::int32_t crown = 0;
    std::int32_t frame = 0;

    friend bool operator==(const AvatarDetailsModel&, const AvatarDetailsModel&) = default;
};

BOOST_DESCRIBE_STRUCT(AvatarDetailsModel, (), (avatar, crown, frame))

}  // namespace Mafia::Core::Utilities
