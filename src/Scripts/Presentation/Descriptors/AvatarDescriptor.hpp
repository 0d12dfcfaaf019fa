#pragma once
// The avatar catalogue: avatar pictures (with their render material), frames (with the level
// number's picture), crowns, and the pictures shown for a number the catalogue lacks and for
// an empty look. The numbers of an AvatarDetailsModel are ids of these lists. Bound by the
// composition as an instance.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Mafia::Presentation::Descriptors {

struct AvatarDescriptor {
    struct SinglePart {
        std::int32_t id = 0;
        std::string sprite;
        std::string material;  // the render material's name; empty for none
        BOOST_DESCRIBE_CLASS(SinglePart, (), (id, sprite, material), (), ())
    };
    struct FramePart {
        std::int32_t id = 0;
        std::string frameSprite;
        std::string numberSprite;
        BOOST_DESCRIBE_CLASS(FramePart, (), (id, frameSprite, numberSprite), (), ())
    };

    std::vector<SinglePart> avatars;
    std::vector<FramePart> frames;
    std::vector<SinglePart> crowns;
    std::string avatarNotSupport;
    std::string frameNotSupport;
    std::string numberNotSupport;
    std::string crownNotSupport;
    std::string emptyFrame;
    std::string empty;

    static constexpr const char* AssetPath = "descriptors/avatars.json";

    // The entry with that id; null unless exactly one has it (callers show the fallbacks).
    const SinglePart* FindAvatar(std::int32_t id) const;
    const FramePart* FindFrame(std::int32_t id) const;
    const SinglePart* FindCrown(std::int32_t id) const;

    // "" when ids are unique within each list, else what is wrong.
    std::string Validate() const;
};

BOOST_DESCRIBE_STRUCT(AvatarDescriptor, (),
                      (avatars, frames, crowns, avatarNotSupport, frameNotSupport, numberNotSupport, crownNotSupport,
                       emptyFrame, empty))

}  // namespace Mafia::Presentation::Descriptors
