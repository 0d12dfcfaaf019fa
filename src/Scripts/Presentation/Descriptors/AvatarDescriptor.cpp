/*
 * Looks up avatars, frames and crowns by id through shared templates, as the lists differ only in
 * their element type. Validate matters to the lookups: a repeated id makes them return null, as an
 * absent one does.
 */
#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"

#include "Scripts/Presentation/Descriptors/DescriptorLists.hpp"

namespace Mafia::Presentation::Descriptors {

namespace {

template <class Part>
const Part* ById(const std::vector<Part>& list, std::int32_t id) {
    return DescriptorLists::FindSingle(list, [id](const Part& part) { return part.id == id; });
}

template <class Part>
std::string UniqueIds(const std::vector<Part>& list, const char* name) {
    return DescriptorLists::CheckUnique(
        list, [](const Part& part) { return part.id; }, name);
}

}  // namespace

const AvatarDescriptor::SinglePart* AvatarDescriptor::FindAvatar(std::int32_t id) const { return ById(avatars, id); }
const AvatarDescriptor::FramePart* AvatarDescriptor::FindFrame(std::int32_t id) const { return ById(frames, id); }
const AvatarDescriptor::SinglePart* AvatarDescriptor::FindCrown(std::int32_t id) const { return ById(crowns, id); }

std::string AvatarDescriptor::Validate() const {
    // All three checks run before the loop starts; the first problem in the order avatars, frames,
    // crowns is returned and later ones go unreported.
    for (std::string problem :
         {UniqueIds(avatars, "avatars"), UniqueIds(frames, "frames"), UniqueIds(crowns, "crowns")})
        if (!problem.empty()) return problem;
    return {};
}

}  // namespace Mafia::Presentation::Descriptors
